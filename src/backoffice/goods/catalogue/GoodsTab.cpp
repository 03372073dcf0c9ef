#include "backoffice/goods/catalogue/GoodsTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/BulkWork.h"
#include "backoffice/goods/Catalogue.h"
#include "backoffice/goods/editor/AddOnPopup.h"
#include "backoffice/goods/editor/GoodsEditor.h"
#include "backoffice/goods/sheets/GoodsSheet.h"
#include "backoffice/goods/sheets/OptionSheet.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"
#include "core/text/Times.h"
#include "session/Export.h"
#include "session/StoreDetails.h"
#include "widgets/EventHook.h"

#include <QPointer>

namespace goods {
namespace {

using backoffice::checkStoreChosen;
using backoffice::StorePicker;
using backoffice::WordSearch;

const QString EditorBusy = "상품을 추가, 수정중 입니다.";
const QString UploadQuestion = " 가맹점으로 업로드를 계속 진행하시겠습니까?";

} // namespace

GoodsTab::GoodsTab(Host host)
    : m_host(std::move(host))
    , m_picker(
          new StorePicker({"CCB_GOODS_BR", "CCB_GOODS_ST", "edtGoodsSTSearch", "btnGoodsSTSearch", "btnGoodsSearch"}))
    , m_search(new WordSearch("edtGoodsNmSearch", "btnGoodsNmSearch", cxGridProductGoods, "GDS_GOODS_NAME",
                              WordSearch::OnEnter::Nothing))
{
    QLabel* selectionLabel = makeLabel("selectionLabel", "선택상품", Look::Muted);
    QLabel* searchLabel = makeLabel("goodsSearchLabel", "검색상품", Look::Muted);
    QPushButton* modifyButton = makeButton("btnGoodsGoodsMod", "수정", Look::Normal, "pencil");
    QPushButton* exportButton = makeButton("btnGoodsExcelSave", "엑셀다운", Look::Normal, "download");
    QPushButton* btnZelOnlyExcepUp = makeButton("btnZelOnlyExcepUp", "추가/옵션\n전체삭제후\n업로드", Look::Danger);
    QPushButton* btnZelOnlyExcepLayer = makeButton("btnZelOnlyExcepLayer", "추가/옵션\n다운로드");
    for (QPushButton* button : {exportButton, btnExcelAddGoods, btnZelOnlyExcepUp, btnZelOnlyExcepLayer})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_adminButtons = makePanel({}, makeRow({btnZelOnlyExcepLayer, btnZelOnlyExcepUp}));

    QLayout* commands =
        makeRow({selectionLabel, withWidth(CLB_GOODS_SELECT_GRPNM, 208), btnGoodsGoodsAdd, modifyButton,
                 btnGoodsAddGoodsAdmin, Stretch{}, m_adminButtons, searchLabel, withWidth(m_search, 240)});
    fill(this, makeColumn({makeCard(makeRow({m_picker, Stretch{}, exportButton, btnExcelAddGoods})),
                           grow(makeCard(makeColumn({commands, grow(cxGridProductGoods)})))}));
    m_adminButtons->hide();
    enableForStore();

    m_picker->setChangeCheck([this] { return checkEditorClosed("상품 입력 창이 열려있어 변경할 수 없습니다."); });
    connectGuarded(m_picker, &StorePicker::storeChosen, this, "CCB_GOODS_STPropertiesChange", &GoodsTab::loadStore);
    connect(cxGridProductGoods, &GridView::focusedRecordChanged, this, &GoodsTab::showSelection);
    connect(cxGridProductGoods, &GridView::cellDoubleClicked, modifyButton, &QPushButton::click);
    connect(cxGridProductGoods, &GridView::recordActivated, modifyButton, &QPushButton::click);
    onClick(btnGoodsGoodsAdd, this, &GoodsTab::addGoods);
    onClick(modifyButton, this, &GoodsTab::modifyGoods);
    onClick(btnGoodsAddGoodsAdmin, this, &GoodsTab::editAddOns);
    onClick(exportButton, this, &GoodsTab::exportGoods);
    onClick(btnExcelAddGoods, this, &GoodsTab::uploadGoods);
    onClick(btnZelOnlyExcepLayer, this, &GoodsTab::downloadOptions);
    onClick(btnZelOnlyExcepUp, this, &GoodsTab::uploadOptions);

    watchLabel(selectionLabel, HiddenMode::Label::Selection);
    watchLabel(m_picker->branchLabel(), HiddenMode::Label::Branch);
    watchLabel(searchLabel, HiddenMode::Label::GoodsSearch);
    watchLabel(m_picker->searchLabel(), HiddenMode::Label::StoreSearch);
}

void GoodsTab::watchLabel(QLabel* label, HiddenMode::Label meaning)
{
    onEvent(label, QEvent::MouseButtonDblClick, [this, meaning] {
        if (!m_hiddenMode.enter(meaning))
            return;
        m_adminButtons->show();
        // The box waits until the label has finished with its event.
        QMetaObject::invokeMethod(
            this, [] { ShowMsgBox("관리자 특수버튼생성"); }, Qt::QueuedConnection);
    });
}

void GoodsTab::enableForStore()
{
    for (QPushButton* button : {btnGoodsGoodsAdd, btnGoodsAddGoodsAdmin, btnExcelAddGoods})
        button->setDisabled(isConvenienceStore(m_picker->storeCode()));
}

void GoodsTab::loadStore()
{
    enableForStore();
    m_search->restart();
    cxGridProductGoods->clear();
    if (const TST_LIST* store = loadedStore(m_picker->storeCode()))
        cxGridProductGoods->proc_Load_Goods(store->GOODS_LIST);
}

void GoodsTab::showSelection()
{
    const GoodsRow* row = cxGridProductGoods->focusedRecord();
    CLB_GOODS_SELECT_GRPNM->setText(row ? row->name : QString());
}

void GoodsTab::proc_GoodsInfoChangeAfter(const GoodsKey& key)
{
    const TGOODS_LIST* item = key.goodsNo.isEmpty() ? nullptr : proc_GetGoodsDetailInfo(key.storeCode, key.goodsNo);
    // The add-on popup stays open across a change of store.
    if (item && key.storeCode == m_picker->storeCode()) {
        cxGridProductGoods->proc_SetGoodsRow(*item);
        showSelection();
    }
}

bool GoodsTab::checkEditorClosed(const QString& refusal) const
{
    const bool open = FRM_PROD_ADMIN_GOODS && FRM_PROD_ADMIN_GOODS->isVisible();
    if (open)
        ShowMsgBox(refusal);
    return !open;
}

TFRM_PROD_ADMIN_GOODS& GoodsTab::editor()
{
    if (!FRM_PROD_ADMIN_GOODS) {
        FRM_PROD_ADMIN_GOODS = new TFRM_PROD_ADMIN_GOODS(this);
        connectGuarded(FRM_PROD_ADMIN_GOODS, &TFRM_PROD_ADMIN_GOODS::goodsChanged, this, "proc_GoodsInfoChangeAfter",
                       &GoodsTab::proc_GoodsInfoChangeAfter);
    }
    return *FRM_PROD_ADMIN_GOODS;
}

void GoodsTab::addGoods()
{
    if (checkEditorClosed(EditorBusy) && checkStoreChosen(m_picker->storeCode()))
        editor().openFor(m_picker->storeCode(), nullptr);
}

void GoodsTab::modifyGoods()
{
    const GoodsRow* row = cxGridProductGoods->focusedRecord();
    if (!row) {
        ShowMsgBox("선택된 상품이 없어 정보를 수정할 수 없습니다.");
        return;
    }
    const GoodsKey key{m_picker->storeCode(), row->number};
    if (!checkEditorClosed(EditorBusy))
        return;
    if (const TGOODS_LIST* item = proc_GetGoodsDetailInfo(key.storeCode, key.goodsNo))
        editor().openFor(key.storeCode, item);
    else
        ShowMsgBox(LAN_NET_FAIL);
}

void GoodsTab::editAddOns()
{
    const GoodsRow* row = cxGridProductGoods->focusedRecord();
    if (!row || (FRM_PROD_ADMIN_ADDGOODS && FRM_PROD_ADMIN_ADDGOODS->isVisible())) {
        ShowMsgBox(row ? "추가상품을 구성중 입니다." : "상품을 선택해야 합니다.");
        return;
    }
    if (!FRM_PROD_ADMIN_ADDGOODS) {
        FRM_PROD_ADMIN_ADDGOODS = new TFRM_PROD_ADMIN_ADDGOODS(this);
        connectGuarded(FRM_PROD_ADMIN_ADDGOODS, &TFRM_PROD_ADMIN_ADDGOODS::goodsChanged, this,
                       "proc_GoodsInfoChangeAfter", &GoodsTab::proc_GoodsInfoChangeAfter);
    }
    FRM_PROD_ADMIN_ADDGOODS->proc_AddGoodsList({m_picker->storeCode(), row->number});
    FRM_PROD_ADMIN_ADDGOODS->popUp();
}

void GoodsTab::exportGoods()
{
    using enum GoodsGrid::GoodsNumbers;
    if (checkStoreChosen(m_picker->storeCode())) {
        cxGridProductGoods->exportRows(m_picker->storeName() + "_상품_" + GetNowStr(TimeFormat::DateDigits) + ".xlsx",
                                       m_adminButtons->isHidden() ? Omit : Include);
    }
}

void GoodsTab::downloadOptions()
{
    const QString storeCode = m_picker->storeCode();
    if (!checkStoreChosen(storeCode))
        return;
    session::saveAndOpen(m_picker->storeName() + "_옵션추가상품.xlsx", session::FileNaming::Cleaned,
                         [&](const QString& path) {
                             // An empty sheet, uploaded again, would wipe the store's options.
                             const TST_LIST* store = loadedStore(storeCode);
                             if (!store)
                                 throw std::runtime_error(LAN_NET_FAIL.toStdString());
                             writeOptionSheet(store->GOODS_LIST, path);
                         });
}

void GoodsTab::uploadGoods()
{
    const QPointer alive(this);
    const auto result = runUpload(func_ExcelGoodsUpload, {UploadQuestion});
    if (!result || result->saved == 0)
        return;
    m_host.proc_ReInitialization();
    if (alive)
        m_picker->reload();
}

void GoodsTab::uploadOptions()
{
    if (!runUpload(func_ExcelOptAddUpload,
                   {UploadQuestion, " 기존 저장되어있는 옵션상품 및 추가상품은 삭제됩니다. 동의하십니까?"}))
        return;
    // The old options are gone even when no row was saved.
    session::proc_Goods2(m_picker->storeCode(), session::Fetch::Anew);
    m_picker->reload();
}

std::optional<UploadResult> GoodsTab::runUpload(Upload upload, const QStringList& questions)
{
    const QPointer alive(this);
    const QString storeCode = m_picker->storeCode();
    const auto agreed = [name = m_picker->storeName()](const QString& question) { return askYesNo(name + question); };
    if (!m_host.func_CheckAccepWindow() || !checkStoreChosen(storeCode) || !std::ranges::all_of(questions, agreed))
        return std::nullopt;

    const auto sheet = askForSheet();
    UploadResult result;
    if (!sheet || !alive || !runStages(this, {[&] { result = upload(storeCode, *sheet); }}))
        return std::nullopt;
    backoffice::showMessages(result.messages);
    return alive ? std::optional(result) : std::nullopt;
}

} // namespace goods
