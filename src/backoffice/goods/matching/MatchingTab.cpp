/*
 * Shows a store's goods beside the name slots of each ordering app and lets those names be edited
 * in place or through a workbook. Choosing a store loads the table and sets the store code that
 * saving, downloading and uploading then work with. Both ways of saving meet in save(), which
 * sends the table, fetches the server's matches into that same table and gives it to the grid once
 * the stages have run. The grid holds the columns of all apps at once; the radio buttons change
 * only which of them are visible.
 */
#include "backoffice/goods/matching/MatchingTab.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/BulkWork.h"
#include "backoffice/goods/Catalogue.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"
#include "core/text/Times.h"
#include "session/Export.h"
#include "widgets/Layouts.h"

#include <QPointer>

namespace goods {
namespace {

using backoffice::checkStoreChosen;

struct App {
    QString name;
    QString radioName;
    QString columnTag;
};

// An entry's position is its index into MatchedGoods::apps and also the number that its radio
// button passes to func_SetLinkType, so the order must agree with the one in which the slots are
// filled.
const std::array<App, AppCount> Apps{{
    {"배달의 민족", "radGoodsLinkBM", "BM"},
    {"요기요", "radGoodsLinkYGY", "YG"},
    {"배달통", "radGoodsLinkBT", "BT"},
}};

// Takes a slot that counts from zero and names it from one: app 0 with slot 0 gives
// "AMG_GOODS_BM_NM1", app 2 with slot 4 gives "AMG_GOODS_BT_NM5". func_SetLinkType looks the
// columns up by these names, so both places must build them here.
QString slotColumn(int app, int slot)
{
    return QString("AMG_GOODS_%1_NM%2").arg(Apps[app].columnTag).arg(slot + 1);
}

// Gives four columns for the goods and then 3 x 5 = 15 for the slots, of which only the latter are
// marked editable. The band over the goods is a parameter because the download puts a notice
// there.
Grid<MatchedGoods>::Columns matchColumns(const QString& goodsBand)
{
    using enum ColumnKind;
    const QStringList band{goodsBand};
    const CodeTable statuses{{"1", "정상"}, {"2", "정지"}};
    Grid<MatchedGoods>::Columns columns{
        {{.name = "AMG_GOODS_NO", .caption = "상품코드", .band = band}, &MatchedGoods::number},
        {{.name = "AMG_GOODS_NM", .caption = "상품명", .width = 180, .stretch = true, .band = band},
         &MatchedGoods::name},
        {{.name = "AMG_GOODS_PRICE", .caption = "가격", .kind = Amount, .band = band}, &MatchedGoods::price},
        {{.name = "AMG_GOODS_STATUS", .caption = "상태", .kind = Code, .width = 64, .band = band, .codes = statuses},
         &MatchedGoods::status},
    };
    for (int app = 0; app < AppCount; ++app) {
        for (int slot = 0; slot < SlotsPerApp; ++slot) {
            const GridColumn column{.name = slotColumn(app, slot),
                                    .caption = "상품명" + QString::number(slot + 1),
                                    .width = 124,
                                    .stretch = true,
                                    .band = {Apps[app].name},
                                    .editable = true,
                                    .startsGroup = slot == 0};
            // The accessors outlive the loops, so they capture app and slot by value. The setter
            // changes the name alone: a slot whose name is cleared keeps its sequence, and is
            // therefore still sent.
            columns.emplace_back(
                column, [=](const MatchedGoods& goods) { return goods.apps[app][slot].name; },
                [=](MatchedGoods& goods, const CellValue& name) { goods.apps[app][slot].name = name.toText(); });
        }
    }
    return columns;
}

} // namespace

MatchingTab::MatchingTab(Host host)
    : m_host(std::move(host))
    , m_picker(new backoffice::StorePicker(
          {"cbGoodsLinkBR", "cbGoodsLinkST", "edtGoodsLinkSTSearch", "btnGoodsLinkSTSearch", "cxButton3"}))
    , cxGridGoodsLink(
          makeNamed<Grid<MatchedGoods>>("cxGridGoodsLink", matchColumns("KWT"), GridOptions{.movableColumns = false}))
{
    QPushButton* saveButton = makeButton("CBT_LINK_GOODS_SAVE", "저장", Look::Primary, "check-lg");
    QPushButton* downloadButton = makeButton("btnGoodsLinkExcelSave", "엑셀다운", Look::Normal, "download");
    QPushButton* uploadButton = makeButton("cxButton2", "엑셀업로드", Look::Normal, "upload");
    QLayout* commands = makeRow({makeAppChoice(), Stretch{}, downloadButton, uploadButton, saveButton});
    fill(this, makeColumn({makeCard(makeRow({m_picker, Stretch{}})),
                           grow(makeCard(makeColumn({commands, grow(cxGridGoodsLink)})))}));
    // Agrees with the radio button that makeAppChoice() checks at the start, and hides the columns
    // of the other apps.
    func_SetLinkType(0);

    connectGuarded(m_picker, &backoffice::StorePicker::storeChosen, this, "cbGoodsLinkSTPropertiesChange",
                   &MatchingTab::loadStore);
    onClick(saveButton, this, &MatchingTab::saveEdits);
    onClick(downloadButton, this, &MatchingTab::download);
    onClick(uploadButton, this, &MatchingTab::upload);
}

QLayout* MatchingTab::makeAppChoice()
{
    LayoutItems radios;
    for (int app = 0; app < AppCount; ++app) {
        QRadioButton* radio = makeRadio(Apps[app].radioName, Apps[app].name, app == 0 ? Qt::Checked : Qt::Unchecked);
        onClick(radio, this, [this, app] { func_SetLinkType(app); });
        radios << radio;
    }
    return makeRow(radios, 2 * Spacing);
}

void MatchingTab::func_SetLinkType(int shownApp)
{
    // The open cell may lie in a column that is about to be hidden, so its text goes into the
    // record first.
    cxGridGoodsLink->commitEdit();
    for (int app = 0; app < AppCount; ++app) {
        for (int slot = 0; slot < SlotsPerApp; ++slot)
            cxGridGoodsLink->setColumnVisible(slotColumn(app, slot), app == shownApp);
    }
}

void MatchingTab::loadStore()
{
    const TST_LIST* store = loadedStore(m_picker->storeCode());
    if (!store) {
        // An upload would find none of its goods, and report that as saved.
        FSGMP_SELECT_ST_CODE.clear();
        cxGridGoodsLink->clear();
        ShowMsgBox(LAN_NET_FAIL);
        return;
    }
    // Set only once the store is known to be loaded. The other actions test this copy and not the
    // picker, so after a failed load they find no store chosen.
    FSGMP_SELECT_ST_CODE = m_picker->storeCode();
    MatchTable table = proc_LinkGoods_Load(store->GOODS_LIST);
    proc_LinkGoods_Match(table, m_picker->branchCode(), FSGMP_SELECT_ST_CODE);
    cxGridGoodsLink->setRecords(std::move(table));
}

void MatchingTab::saveEdits()
{
    // Without this, the text of a cell that is still being edited would be missing from records().
    cxGridGoodsLink->commitEdit();
    if (checkStoreChosen(FSGMP_SELECT_ST_CODE))
        save(cxGridGoodsLink->records(), OnSuccess::StaySilent);
}

void MatchingTab::download()
{
    if (!checkStoreChosen(FSGMP_SELECT_ST_CODE))
        return;
    cxGridGoodsLink->commitEdit();
    // A separate grid is exported, on which func_SetLinkType has never hidden anything, so the
    // file gets the columns of every app and not just those on screen.
    Grid<MatchedGoods> allApps(matchColumns("KWT( *업로드시 상품명과 가격 상태는 변경되지 않습니다. )"));
    allApps.setRecords(cxGridGoodsLink->records());
    session::exportAndOpen(allApps,
                           m_picker->storeName() + "_주문어플상품매칭_" + GetNowStr(TimeFormat::DateDigits) + ".xlsx",
                           {}, session::FileNaming::Cleaned);
}

void MatchingTab::upload()
{
    // The tab may be destroyed while the file dialog is open. Its members are therefore used again
    // only after this pointer has been tested.
    const QPointer alive(this);
    if (!m_host.func_CheckAccepWindow() || !checkStoreChosen(FSGMP_SELECT_ST_CODE))
        return;
    const auto sheet = askForSheet();
    if (!sheet || !alive)
        return;
    // The sheet's names go into a copy, so the grid keeps its own records if the save does not run
    // through.
    MatchTable table = cxGridGoodsLink->records();
    func_ExcelLinkRead(table, *sheet);
    save(std::move(table), OnSuccess::Tell);
}

void MatchingTab::save(MatchTable table, OnSuccess onSuccess)
{
    // Both codes are read before the stages start, so that sending and fetching concern the same
    // store.
    const QString branchCode = m_picker->branchCode();
    const QString storeCode = FSGMP_SELECT_ST_CODE;
    UploadResult result;
    const auto send = [&] { result = func_LinkGoodsSave(table, storeCode); };
    // When nothing was saved the fetch is skipped, and the table returns to the grid with the
    // names as they were entered.
    const auto fetch = [&] {
        if (result.saved > 0)
            proc_LinkGoods_Match(table, branchCode, storeCode);
    };
    // On a false result neither the grid nor the messages are touched.
    if (!runStages(this, {send, fetch}))
        return;

    cxGridGoodsLink->setRecords(std::move(table));
    if (result.messages.isEmpty() && onSuccess == OnSuccess::Tell)
        result.messages << LAN_SAVED;
    backoffice::showMessages(result.messages);
}

} // namespace goods
