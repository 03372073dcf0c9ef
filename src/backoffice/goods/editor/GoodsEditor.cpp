/*
 * Runs the popup that adds or modifies one item, with three pages that are saved separately.
 * openFor sets the key and fills the pages; each page's saveClicked leads to a method here that
 * collects its input and sends it. An empty goods number in the key means a new item, which has
 * only the first page until its basics are saved. Successful saves set m_saved, and closing turns
 * that into a single goodsChanged.
 */
#include "backoffice/goods/editor/GoodsEditor.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Catalogue.h"
#include "backoffice/goods/editor/BasicPage.h"
#include "backoffice/goods/editor/ExtraPage.h"
#include "backoffice/goods/editor/OptionPage.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/uTcpClient.h"
#include "widgets/DisableGuard.h"

#include <QPointer>

using namespace goods;

namespace {

// These are tab indices, so their order must match that of the addTab calls in the constructor.
enum Page { Basics, Options, Extras };

} // namespace

TFRM_PROD_ADMIN_GOODS::TFRM_PROD_ADMIN_GOODS(QWidget* parent)
    : Popup("상품 추가/수정", parent)
    , m_basics(new BasicPage)
    , m_options(new OptionPage)
    , m_extras(new ExtraPage)
{
    setObjectName("FRM_PROD_ADMIN_GOODS");
    addTab(m_pages, "tsGoodsBase", "기본정보", m_basics);
    addTab(m_pages, "tsGoodsOption", "  옵션  ", m_options);
    addTab(m_pages, "tsGoodsExtra", "  추가  ", m_extras);
    QPushButton* btnClose = makeButton("btnClose", "닫기");
    setContent(m_pages, {btnClose});
    resize(520, 568);

    onClick(btnClose, this, &QWidget::close);
    connectGuarded(m_basics, &BasicPage::saveClicked, this, "CS05_02_V01", &TFRM_PROD_ADMIN_GOODS::saveBasics);
    connectGuarded(m_options, &OptionPage::saveClicked, this, "CS05_03_V01", &TFRM_PROD_ADMIN_GOODS::saveOptions);
    connectGuarded(m_extras, &ExtraPage::saveClicked, this, "CS05_04_V01", &TFRM_PROD_ADMIN_GOODS::saveExtras);
}

void TFRM_PROD_ADMIN_GOODS::openFor(const QString& storeCode, const TGOODS_LIST* item)
{
    m_key = {storeCode, item ? QString(item->ST_GOODS_NO) : QString()};
    m_saved = false;
    m_pages->setCurrentIndex(Basics);
    proc_GetMode(item);
    popUp();
}

void TFRM_PROD_ADMIN_GOODS::closeEvent(QCloseEvent* event)
{
    Popup::closeEvent(event);
    // The flag is reset as it is read, so closing again without another save reports nothing.
    if (std::exchange(m_saved, false))
        emit goodsChanged(m_key);
}

void TFRM_PROD_ADMIN_GOODS::proc_GetMode(const TGOODS_LIST* item)
{
    const bool convenienceStore = isConvenienceStore(m_key.storeCode);
    const auto prepare = [&](auto* page) {
        // Only an existing item of a convenience store is locked; a new one can be filled in
        // freely.
        page->setLocked(convenienceStore && item);
        page->setGoods(item);
    };
    showLaterPages(item);
    prepare(m_basics);
    prepare(m_options);
    prepare(m_extras);
    m_extras->setBarcodeShown(convenienceStore);
}

void TFRM_PROD_ADMIN_GOODS::showLaterPages(bool shown)
{
    m_pages->setTabVisible(Options, shown);
    m_pages->setTabVisible(Extras, shown);
}

bool TFRM_PROD_ADMIN_GOODS::saveInfo(const Request& request)
{
    const DisableGuard busy(this);
    const Reply reply = SendRequest(request);
    if (!reply.received) {
        logNoReply(request.id);
    } else if (!reply.ok()) {
        ShowMsgBox(backoffice::refusalText(reply));
    } else {
        // A new item takes its number from the reply. If the key was empty and the reply holds
        // "1024", the next save from any page goes to item 1024 and does not add a second one.
        if (m_key.goodsNo.isEmpty())
            m_key.goodsNo = reply.value;
        m_saved = true;
    }
    return reply.ok();
}

void TFRM_PROD_ADMIN_GOODS::saveBasics()
{
    const auto info = m_basics->checkedInfo();
    if (!info || !saveInfo(basicInfoRequest(m_key, *info)))
        return;

    // The popup may be destroyed while the question is open, so no member is touched before this
    // is checked.
    const QPointer alive(this);
    const bool goOn = askYesNo("상품 기본정보를 저장했습니다\r\n추가 정보를 입력하시겠습니까?");
    if (alive && goOn) {
        showLaterPages(true);
        m_pages->setCurrentIndex(Options);
    } else if (alive) {
        close();
    }
}

void TFRM_PROD_ADMIN_GOODS::saveExtras()
{
    const auto info = m_extras->checkedInfo();
    if (info && saveInfo(extraInfoRequest(m_key, *info)))
        ShowMsgBox("상품 추가정보를 저장하였습니다.");
}

void TFRM_PROD_ADMIN_GOODS::saveOptions()
{
    const std::vector<Option> changes = m_options->checkedChanges();
    if (changes.empty())
        return;

    const QPointer alive(this);
    const DisableGuard busy(this);
    // Copied because the calls below may outlast the popup, and the recount at the end still needs
    // the key.
    const GoodsKey key = m_key;
    const Reply reply = backoffice::sendAndTell(optionsRequest(key, changes));
    if (!alive || !reply.received)
        return;
    if (reply.ok()) {
        m_saved = true;
        // All three pages are refilled from the item returned here, not just the options.
        if (const TGOODS_LIST* item = proc_GetGoodsDetailInfo(key.storeCode, key.goodsNo))
            proc_GetMode(item);
        else if (alive)
            close(); // its rows would be sent as new once more
    }
    // Reached after a refusal as well as after a success, but not when no reply came.
    proc_ChangeGoodsOptCnt(key.goodsNo, Recount::Options);
}
