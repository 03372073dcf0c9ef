/*
 * Holds one row per rider in m_riders and shows those rows both as cards and as a grid list. Rider
 * data comes from MY_WORKER: fillAll rebuilds the rows, update rewrites or appends one, and both
 * leave the work to fillRider, which also replaces the matching grid row. The two views number
 * riders differently, so the rider code is what links them; an index given out by this class is a
 * position in m_riders and holds only until the next fillAll. The radio buttons choose the view
 * that focusedRider and isShown ask.
 */
#include "dispatchmap/order/RiderCards.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/text/Times.h"
#include "orderboard/grid/StatusColors.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

namespace dispatchmap {
namespace {

Grid<CardRider>::Columns riderColumns()
{
    using enum ColumnKind;
    using enum ColumnVisibility;
    return joined<CardRider>(
        {{{{.name = "CTV_DVRY_WK_NAME", .caption = "배송원명", .width = 90}, &CardRider::CTV_DVRY_WK_NAME},
          {{.name = "CTV_DVRY_BIZ_NUM", .caption = "사번", .visibility = Hidden}, &CardRider::CTV_DVRY_BIZ_NUM}},
         workColumns<CardRider>(),
         codeColumns<CardRider>(),
         {{{.name = "CTV_DVRY_LAST_ADDR", .caption = "최근주소", .width = 140, .stretch = true},
           &CardRider::CTV_DVRY_LAST_ADDR},
          {{.name = "CTV_DVRY_WK_BAECHA", .kind = Button, .width = 56}, "배차"},
          {{.name = "CTV_DVRY_BR_CODE", .visibility = Never}, &CardRider::CTV_DVRY_BR_CODE}}});
}

} // namespace

QColor slotColour(const QString& status)
{
    using board::StatusKind;
    if (status == OrderStatus::Dispatched)
        return board::statusColors().of(StatusKind::Dispatched);
    if (status == OrderStatus::Departed)
        return board::statusColors().of(StatusKind::Departed);
    if (status == OrderStatus::Completed)
        return board::statusColors().of(StatusKind::Completed);
    // A default QColor is invalid, so isValid() tells "no colour" from black.
    return {};
}

// The change lists are kept by reference and must outlive this object.
RiderCards::RiderCards(board::ChangeLists& changes, QObject* parent)
    : QObject(parent)
    , chk3001(makeCheckBox("chk3001", "배차", Qt::Checked))
    , chk3003(makeCheckBox("chk3003", "출발", Qt::Checked))
    , chk4001(makeCheckBox("chk4001", "완료"))
    , radBlock(makeRadio("radBlock", "배차판", Qt::Checked))
    , radList(makeRadio("radList", "목록"))
    , cbWkEAddrCnt(makeCombo("cbWkEAddrCnt", {"2", "3", "4", "5", "6", "7", "8", "9"}))
    , m_views(new QStackedWidget)
    , CTV_DVRY_CARD(makeNamed<CardBoard>("CTV_DVRY_CARD", m_riders))
    , CTV_DVRY(makeNamed<Grid<CardRider>>("CTV_DVRY", riderColumns(), GridOptions{.rowHeight = 25}))
    , m_changes(changes)
{
    cbWkEAddrCnt->setCurrentText("3");
    m_views->addWidget(CTV_DVRY_CARD);
    m_views->addWidget(CTV_DVRY);
    CTV_DVRY->setKey([](const CardRider& rider) { return rider.CTV_DVRY_WK_CODE; });
    // The same two keys that proc_wk_filter compares for the cards, attendance and then name.
    CTV_DVRY->sortBy({"CTV_DVRY_ATTEND"}, {"CTV_DVRY_WK_NAME"});
    CTV_DVRY_CARD->slotColour = slotColour;

    // A switch changes both radio buttons, so showViews may run twice for it and has to give the
    // same result each time.
    for (QRadioButton* view : {radBlock, radList})
        connectGuarded(view, &QRadioButton::toggled, this, "radBlockClick", [this] { showViews(); });
    connectGuarded(cbWkEAddrCnt, &QComboBox::currentIndexChanged, this, "cbWkEAddrCntPropertiesChange",
                   [this] { CTV_DVRY_CARD->setSlotCount(cbWkEAddrCnt->currentText().toInt()); });
    for (QCheckBox* box : {chk3001, chk3003, chk4001})
        connectGuarded(box, &QCheckBox::clicked, this, "chk3001Click", [this] { proc_WorkEAddrChange(); });
    connectGuarded(CTV_DVRY_CARD, &CardBoard::cardClicked, this, "CTV_DVRY_CARDCellClick",
                   [this](int index) { emit riderClicked(index); });
    connectGuarded(CTV_DVRY_CARD, &CardBoard::dispatchClicked, this, "CTV_DVRY_CARD_BAECHA_BTNClick",
                   [this](int index) { emit dispatchClicked(m_riders.at(index).CTV_DVRY_WK_CODE); });
    // A grid record number is not an index into m_riders, so the click is translated through the
    // rider code.
    connectGuarded(CTV_DVRY, &GridView::cellClicked, this, "CTV_DVRYCellClick", [this](const GridCell& cell) {
        emit riderClicked(riderIndexOf(CTV_DVRY->record(cell.record).CTV_DVRY_WK_CODE));
    });
    connectGuarded(CTV_DVRY, &GridView::buttonClicked, this, "CTV_DVRY_WK_BAECHAClick", [this](const GridCell& cell) {
        emit dispatchClicked(CTV_DVRY->record(cell.record).CTV_DVRY_WK_CODE);
    });
}

void RiderCards::showViews()
{
    const bool cards = radBlock->isChecked();
    // The focus is kept as a code and set again after the switch. radBlock has already changed by
    // now, so focusedRider asks the view being switched to; focusRider sets both views, which
    // keeps them in step.
    const QString focused = focusedRider() >= 0 ? m_riders.at(focusedRider()).CTV_DVRY_WK_CODE : QString();
    m_views->setCurrentWidget(cards ? static_cast<QWidget*>(CTV_DVRY_CARD) : CTV_DVRY);
    for (QWidget* control : std::initializer_list<QWidget*>{chk3001, chk3003, chk4001, cbWkEAddrCnt})
        control->setVisible(cards);
    if (riderIndexOf(focused) >= 0)
        focusRider(focused);
}

int RiderCards::focusedRider() const
{
    if (radBlock->isChecked())
        return CTV_DVRY_CARD->focusedRider();
    // No focused record gives -1, the same answer as for a code that is not found.
    const CardRider* rider = CTV_DVRY->focusedRecord();
    return rider ? riderIndexOf(rider->CTV_DVRY_WK_CODE) : -1;
}

// An unknown code passes -1 to the cards but leaves the focus of the list where it was.
void RiderCards::focusRider(const QString& code)
{
    const int index = riderIndexOf(code);
    CTV_DVRY_CARD->focusRider(index);
    if (index >= 0)
        CTV_DVRY->focusRecord(CTV_DVRY->indexOf(code));
}

bool RiderCards::isShown(const QString& code) const
{
    // An unknown code has index -1, which is never among the shown cards, since proc_wk_filter
    // puts in only indices from 0 up.
    if (radBlock->isChecked())
        return std::ranges::find(CTV_DVRY_CARD->shown(), riderIndexOf(code)) != CTV_DVRY_CARD->shown().end();
    return CTV_DVRY->isRecordShown(CTV_DVRY->indexOf(code));
}

int RiderCards::riderIndexOf(const QString& code) const
{
    return CTV_DVRY_CARD->indexOf(code);
}

void RiderCards::fillAll()
{
    m_riders.clear();
    m_riders.reserve(MY_WORKER.size());
    std::vector<CardRider> rows;
    // On a refill the grid still has its earlier rows while fillRider runs. The finished rows are
    // copied aside and replace them in one go at the end.
    for (TMyWorker& rider : MY_WORKER) {
        m_riders.emplace_back().CTV_DVRY_WK_CODE = rider.WkCode;
        fillRider(static_cast<int>(m_riders.size()) - 1, rider);
        rows.push_back(m_riders.back());
    }
    CTV_DVRY->setRecords(std::move(rows));
}

void RiderCards::update(const TMyWorker& rider, bool addMissing)
{
    int index = riderIndexOf(rider.WkCode);
    if (index < 0) {
        if (!addMissing)
            return;
        // The row goes into both m_riders and the grid with little more than its code. That is
        // enough for fillRider to find the grid record by code and replace it with the full row.
        m_riders.emplace_back().CTV_DVRY_WK_CODE = rider.WkCode;
        CTV_DVRY->append(m_riders.back());
        index = static_cast<int>(m_riders.size()) - 1;
    }
    fillRider(index, rider);
}

// The rider must be in MY_WORKER, as the result of the find is used without a test, and index must
// be that rider's place in m_riders.
void RiderCards::fillRider(int index, const TMyWorker& rider)
{
    CardRider& row = m_riders.at(index);
    // Assigns only the RiderRow base of the row; the fields that CardRider adds are set one by one
    // below.
    static_cast<RiderRow&>(row) = riderRowOf(rider);
    row.CTV_DVRY_LAST_ADDR =
        rider.WkOrders.size() > 0 ? rider.WkOrders[rider.WkOrders.size() - 1].WkOrderEAddr : QString();
    // Has to come before WkCntMsg is read, so that the row takes the text after the update.
    updateCountsText(*MY_WORKER.find(rider.WkCode), m_changes);
    row.CTV_DVRY_CARD_DVRY_CNT = rider.WkCntMsg;
    proc_SetCardEAddr(row, rider);
    const int record = CTV_DVRY->indexOf(rider.WkCode);
    if (record >= 0)
        CTV_DVRY->replace(record, row);
}

// Fills the nine slots by status, dispatched, then departed, then completed, and within a status
// from the last order back. With orders A dispatched, B departed, C dispatched and the first two
// boxes ticked, the slots are C, A, B and six blanks. Nine is also the highest choice in
// cbWkEAddrCnt, so showing more slots needs no refill.
void RiderCards::proc_SetCardEAddr(CardRider& row, const TMyWorker& rider) const
{
    int slot = 0;
    const auto take = [&](const QString& status) {
        for (int index = rider.WkOrders.size() - 1; index >= 0 && slot < 9; --index) {
            const WorkerOrder& order = rider.WkOrders[index];
            if (order.WkOrderStatusCD != status)
                continue;
            // The time text is left empty for completed orders and for those without a ready date.
            const bool timed = !order.WkOrderReadyChangeDate.isEmpty() && status != OrderStatus::Completed;
            row.addresses.at(slot++) = {timed ? GetPassMin(order.WkOrderReadyChangeDate, ManyMinutes::Plus) : QString(),
                                        order.WkOrderEAddr, status};
        }
    };
    if (chk3001->isChecked())
        take(OrderStatus::Dispatched);
    if (chk3003->isChecked())
        take(OrderStatus::Departed);
    if (chk4001->isChecked())
        take(OrderStatus::Completed);
    // The row is reused, so slots left over from a longer earlier list must be blanked.
    for (; slot < 9; ++slot)
        row.addresses.at(slot) = {};
}

void RiderCards::proc_WorkEAddrChange()
{
    guarded("proc_WorkEAddrChange", [this] {
        for (int index = 0; index < std::ssize(m_riders); ++index) {
            // A rider that is no longer in MY_WORKER keeps the row as it was.
            if (const TMyWorker* rider = MY_WORKER.find(m_riders[index].CTV_DVRY_WK_CODE))
                fillRider(index, *rider);
        }
    });
    // fillRider writes the cards' rows directly in m_riders, so the repaint is asked for here.
    CTV_DVRY_CARD->viewport()->update();
}

// Applies one filter to both views: the grid keeps a copy of it, while the cards get a list of
// accepted indices. That list is a snapshot, so riders that change or are added later are judged
// for the cards at the next call.
void RiderCards::proc_wk_filter(const RiderFilter& filter)
{
    const auto accepts = [filter](const CardRider& row) { return filter.accepts(row); };
    CTV_DVRY->setRecordFilter(accepts);
    std::vector<int> shown;
    for (int index = 0; index < std::ssize(m_riders); ++index) {
        if (accepts(m_riders[index]))
            shown.push_back(index);
    }
    // Riders equal in attendance and name keep their order in m_riders.
    std::ranges::stable_sort(shown, [this](int left, int right) {
        const CardRider& a = m_riders[left];
        const CardRider& b = m_riders[right];
        return std::tie(a.CTV_DVRY_ATTEND, a.CTV_DVRY_WK_NAME) < std::tie(b.CTV_DVRY_ATTEND, b.CTV_DVRY_WK_NAME);
    });
    CTV_DVRY_CARD->setShown(std::move(shown));
}

} // namespace dispatchmap
