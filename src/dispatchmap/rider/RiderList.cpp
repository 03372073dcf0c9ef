/*
 * Shows the riders of MY_WORKER as rows of a grid, sorted by attendance and coloured by duty and
 * workload. The whole list is built in one go by proc_AllWorkFirstRead, and single riders are
 * renewed by writeRiderRow; both make the row with riderRowOf. The rider code is the key that ties
 * a row to its rider. Clicks on a row leave as riderClicked, with the mouse button, for the owner
 * to act on.
 */
#include "dispatchmap/rider/RiderList.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "widgets/Controls.h"

#include <QPushButton>

namespace dispatchmap {
namespace {

// The connection and GPS columns are computed from their flags: "Y" gives the filled sign, and any
// other text, an empty one included, counts as no.
Grid<RiderRow>::Columns riderColumns()
{
    using enum ColumnVisibility;
    return joined<RiderRow>(
        {{{{.name = "CTV_DVRY_WK_NAME", .caption = "배송원명", .width = 78, .stretch = true},
           &RiderRow::CTV_DVRY_WK_NAME},
          {{.name = "CTV_DVRY_BR_NAME", .caption = "총판명", .width = 70}, &RiderRow::CTV_DVRY_BR_NAME},
          {{.name = "CTV_DVRY_CONN", .caption = "접속", .width = 40, .alignment = Qt::AlignCenter},
           [](const RiderRow& row) { return row.CTV_DVRY_CONN == u"Y" ? QString("●") : QString("○"); }},
          {{.name = "CTV_DVRY_GPS", .caption = "GPS", .width = 40, .alignment = Qt::AlignCenter},
           [](const RiderRow& row) { return row.CTV_DVRY_GPS == u"Y" ? QString("◎") : QString(); }}},
         workColumns<RiderRow>(),
         {{{.name = "CTV_DVRY_BIZ_NUM", .caption = "사번", .visibility = Hidden}, &RiderRow::CTV_DVRY_BIZ_NUM}},
         codeColumns<RiderRow>(),
         {{{.name = "CTV_DVRY_BR_CODE", .caption = "총판코드", .visibility = Hidden}, &RiderRow::CTV_DVRY_BR_CODE}}});
}

} // namespace

RiderList::RiderList(QObject* parent)
    : QObject(parent)
    , CTV_DVRY(makeNamed<Grid<RiderRow>>("CTV_DVRY", riderColumns(), GridOptions{.rowHeight = 25}))
    , CBT_DVRY_WA1(makeToggle("CBT_DVRY_WA1", "배차", Qt::Checked))
    , CBT_DVRY_WA3(makeToggle("CBT_DVRY_WA3", "출발", Qt::Checked))
    , CBT_DVRY_WA2(makeToggle("CBT_DVRY_WA2", "완료", Qt::Checked))
{
    // holdsRider, writeRiderRow and focusRider all find rows through this key.
    CTV_DVRY->setKey([](const RiderRow& row) { return row.CTV_DVRY_WK_CODE; });
    CTV_DVRY->sortBy("CTV_DVRY_ATTEND");
    CTV_DVRY->setRowStyle([](const RiderRow& row) {
        CellStyle style;
        // Attendance is tested first, so a rider off duty stays grey even with orders in hand. On
        // duty, one order in either of the two states is enough for green: 0 + 1 > 0.
        if (row.CTV_DVRY_ATTEND != Attendance::OnDuty)
            style.background = QColor(192, 192, 192);
        else if (row.CTV_DVRY_STATUS_3001 + row.CTV_DVRY_STATUS_3003 > 0)
            style.background = QColor(149, 237, 110);
        return style;
    });
    // The three order counts carry no action: their buttons stay down.
    for (QPushButton* button : {CBT_DVRY_WA1, CBT_DVRY_WA3, CBT_DVRY_WA2})
        connect(button, &QPushButton::clicked, button, [button] { button->setChecked(true); });
    // Left and right clicks share one signal; the button is what the receiver tells them apart by.
    connectGuarded(CTV_DVRY, &GridView::cellClicked, this, "CTV_DVRYCellClick",
                   [this](const GridCell& cell) { emit riderClicked(CTV_DVRY->record(cell.record), Qt::LeftButton); });
    connectGuarded(CTV_DVRY, &GridView::cellRightClicked, this, "CTV_DVRYCellClick",
                   [this](const GridCell& cell) { emit riderClicked(CTV_DVRY->record(cell.record), Qt::RightButton); });
}

void RiderList::proc_AllWorkFirstRead()
{
    CTV_DVRY->clear();
    std::vector<RiderRow> rows;
    rows.reserve(MY_WORKER.size());
    for (TMyWorker& rider : MY_WORKER) {
        // Written back into the shared array, which is why the loop takes a non-const reference,
        // and done before the row is made from the same rider. writeRiderRow doesn't renew this
        // text, so its caller has to.
        rider.WkCntMsg = countsText(rider);
        rows.push_back(riderRowOf(rider));
    }
    CTV_DVRY->setRecords(std::move(rows));
}

void RiderList::writeRiderRow(const TMyWorker& rider)
{
    // A new rider first gets a row with nothing but the code, and then new and known riders alike
    // are overwritten in full by replace.
    int record = CTV_DVRY->indexOf(rider.WkCode);
    if (record < 0)
        record = CTV_DVRY->append({.CTV_DVRY_WK_CODE = rider.WkCode});
    CTV_DVRY->replace(record, riderRowOf(rider));
}

void RiderList::proc_wk_filter(const RiderFilter& filter)
{
    // The filter is captured by value because the grid keeps using it after this call; a changed
    // filter has to be passed in again.
    CTV_DVRY->setRecordFilter([filter](const RiderRow& row) { return filter.accepts(row); });
}

void RiderList::focusRider(const QString& code)
{
    if (const int record = CTV_DVRY->indexOf(code); record >= 0)
        CTV_DVRY->focusRecord(record);
}

} // namespace dispatchmap
