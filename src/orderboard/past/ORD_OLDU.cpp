/*
 * Searches the orders of a past period on the server and lists them in a grid. A search replaces
 * the records, while the filter panel only decides which of them are shown, without a new request.
 * Each change of records or filter ends in proc_Chk_Cnt(), because the counters and the payment
 * text are taken from the shown rows. Replies already at hand and replies still arriving go
 * through the same showOrders().
 */
#include "orderboard/past/ORD_OLDU.h"

#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/Rights.h"
#include "core/fillers/GridHelpers.h"
#include "core/request/RequestLog.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "orderboard/actions/MenuRules.h"
#include "orderboard/actions/RiderLimits.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/grid/OrderStyles.h"
#include "orderboard/order/OrderTally.h"
#include "orderboard/panels/StatusStrip.h"
#include "orderboard/past/PastColumns.h"
#include "orderboard/past/PastFilterPanel.h"
#include "orderboard/past/PastPeriod.h"
#include "orderboard/sync/Requests.h"
#include "session/Export.h"
#include "widgets/DisableGuard.h"

#include <QMenu>

using namespace board;

TFRM_ORD_OLD::TFRM_ORD_OLD()
    : m_period(new PastPeriod)
    , CBT_SEARCH(makeButton("CBT_SEARCH", "검색", Look::Primary, "search"))
    , btnOrdOldExcelSave(makeButton("btnOrdOldExcelSave", "엑셀다운", Look::Normal, "download"))
    , m_filters(new PastFilterPanel)
    , CTV_MAIN(new OrderGrid("CTV_MAIN", pastColumns(), "MAIN_GIRD"))
    , PPM_LIST(makeNamed<QMenu>("PPM_LIST", this))
    , FRM_ORD_WORK_LIMIT(new TFRM_ORD_WORK_LIMIT(this))
{
    setObjectName("FRM_ORD_OLD");
    setWindowTitle("과거오더내역");
    fill(this, makePage(windowTitle(), makeColumn({m_filters, grow(makeCard(CTV_MAIN))}),
                        {m_period, CBT_SEARCH, btnOrdOldExcelSave}));
    btnOrdOldExcelSave->setEnabled(CheckAuthGrade(2));
    CTV_MAIN->setRowStyle([](const OrderRecord& record) { return statusStyleOf(record.order); });
    connectGrid();
    // Gives the grid its filter and the counters their first values before any search.
    proc_Filter();

    onClick(CBT_SEARCH, this, &TFRM_ORD_OLD::proc_CS01_01_V01);
    onClick(btnOrdOldExcelSave, this, &TFRM_ORD_OLD::btnOrdOldExcelSaveClick);
    // Choosing a preset period searches at once, whereas a changed filter only sifts the rows
    // already loaded.
    connectGuarded(m_period, &PastPeriod::presetChosen, this, "proc_CS01_01_V01", &TFRM_ORD_OLD::proc_CS01_01_V01);
    connectGuarded(m_filters, &PastFilterPanel::changed, this, "proc_Filter", &TFRM_ORD_OLD::proc_Filter);
}

// The child widgets are deleted by the base class, after this class's own part is gone. A
// changed() sent then would run proc_Filter() on a half-destroyed object, so the connections are
// cut here.
TFRM_ORD_OLD::~TFRM_ORD_OLD()
{
    // A search edit reports losing the focus as it goes.
    m_filters->disconnect(this);
}

ListOutcome TFRM_ORD_OLD::showOrders(const Replies& replies)
{
    // Wraps the finished replies as a load, so that they take the same path as a running request.
    return showOrders([&](const PacketReader& read) { return readPackets(OrdersRequestId, replies, read); });
}

ListOutcome TFRM_ORD_OLD::showOrders(const OrdersLoad& load)
{
    // Only the rows are kept while the reply comes, so that one without end holds no more than its bound lets it.
    Rows rows;
    const ListOutcome outcome =
        load([&](const Reply& packet) { rows.insert(rows.end(), packet.rows.begin(), packet.rows.end()); });
    // Without an answer the old rows, their sort and the counters stay as they were.
    if (outcome.answered()) {
        std::vector<OrderRecord> records;
        records.reserve(rows.size());
        // The exchange hands the rows over and leaves the local list empty; it must not be read
        // after this.
        readEachRow(OrdersRequestId, std::exchange(rows, {}), [&](const Row& row) { records.push_back({Order(row)}); });
        // The old records go first, so proc_Filter() sets the filter on an empty grid and does not
        // sift rows about to be dropped. The new ones then come in under the current filter, and
        // they need a count of their own, since the one inside proc_Filter() ran before they were
        // there.
        CTV_MAIN->clear();
        CTV_MAIN->clearSort();
        proc_Filter();
        CTV_MAIN->setRecords(std::move(records));
        proc_Chk_Cnt();
    }
    return outcome;
}

std::optional<board::Order> TFRM_ORD_OLD::selectedOrder() const
{
    return CTV_MAIN->focusedOrder();
}

void TFRM_ORD_OLD::showEvent(QShowEvent*)
{
    // Done at each showing, not just once, because the font size and the layout may have changed
    // while the page was hidden.
    SetGridFontSize(CTV_MAIN);
    proc_Load_Grid();
}

void TFRM_ORD_OLD::proc_Load_Grid()
{
    CTV_MAIN->proc_Load_Grid();
}

void TFRM_ORD_OLD::connectGrid()
{
    connect(CTV_MAIN, &GridView::columnMoved, this, &TFRM_ORD_OLD::columnMoved);
    connectGuarded(CTV_MAIN, &GridView::cellDoubleClicked, this, "CTV_MAINCellDblClick", [this](const GridCell& cell) {
        // An order for which openingOf() yields nothing ignores the double click.
        if (const auto opening = openingOf(CTV_MAIN->record(cell.record).order))
            emit modifyRequested(*opening);
    });
    connectGuarded(CTV_MAIN, &GridView::cellRightClicked, this, "CTV_MAINCellClick",
                   [this](const GridCell& cell, const QPoint& position) {
                       // The order is copied, not remembered by its row: popup() returns at once,
                       // and the records may have been replaced by the time an entry is chosen.
                       m_clicked = CTV_MAIN->record(cell.record).order;
                       if (hasRestrictableRider(*m_clicked))
                           PPM_LIST->popup(position);
                   });
    // A disabled entry that serves as a heading.
    PPM_LIST->addAction("---- 기타업무 -----------")->setEnabled(false);
    // value() would throw if no order had been clicked, but the menu is opened only after
    // m_clicked is set.
    connectGuarded(PPM_LIST->addAction("배송원배차제한"), &QAction::triggered, this, "NEtcDvryRSTRClick",
                   [this] { FRM_ORD_WORK_LIMIT->openFor(m_clicked.value()); });
}

void TFRM_ORD_OLD::proc_CS01_01_V01()
{
    // A period that fails the check ends the search before anything is sent.
    if (!m_period->checkLength())
        return;
    const DisableGuard noSearch(CBT_SEARCH);
    const Request request = pastOrdersRequest(m_filters->branch(), m_period->from(), m_period->to());
    const ListOutcome outcome = showOrders([&](const PacketReader& read) { return loadEachPacket(request, read); });
    if (!outcome.answered())
        logNoReply(request.id);
    // An answer can break off: the rows that came are then listed already, and the message tells
    // that the list is not whole. With no answer at all the failure is logged above and reported
    // as a network error.
    if (!outcome.complete())
        ShowMsgBox(outcome.answered() ? LAN_FAILED + "\r\n" + outcome.message : LAN_NET_FAIL);
}

void TFRM_ORD_OLD::proc_Filter()
{
    // The grid keeps its own copy of the filter, so a later change in the panel has no effect
    // until this runs again.
    CTV_MAIN->setRecordFilter(
        [filter = m_filters->chosenFilter()](const OrderRecord& record) { return filter.accepts(record.order); });
    proc_Chk_Cnt();
}

void TFRM_ORD_OLD::proc_Chk_Cnt()
{
    // Only shown records count. With 10 orders loaded and 4 passing the filter, the tally is made
    // of those 4.
    OrderTally tally;
    for (const int record : CTV_MAIN->shownRecords()) {
        const Order& order = CTV_MAIN->record(record).order;
        tally.count(order, 1, pastPayCategory(order));
    }
    m_filters->statuses().showCounts(tally);
    CTV_MAIN->setPaymentText(tally.paymentText());
}

void TFRM_ORD_OLD::btnOrdOldExcelSaveClick()
{
    session::exportAndOpen(*CTV_MAIN, formatDate(m_period->from()) + "_" + formatDate(m_period->to()) + "내역.xlsx");
}
