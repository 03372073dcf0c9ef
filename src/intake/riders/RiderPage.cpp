#include "intake/riders/RiderPage.h"

#include "core/Guard.h"
#include "core/request/ListLoad.h"
#include "core/request/RowGrid.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/form/SearchRow.h"
#include "widgets/Controls.h"

#include <cmath>

namespace intake {
namespace {

const QString NameColumn = "cxGridColumn29";
const QString OrdersColumn = "cxGridColumn30";
const QString SortColumn = "CTV_DVRYColumn4";
const QString DeviceColumn = "CTV_DVRYColumn5";
const QString DispatchColumn = "CTV_DVRYColumn1";
const QString LocationColumn = "CTV_DVRYColumn10";

/// To the nearest 100 m, halves to the even hundred: 1234 m are "1.2Km", 950 m "1Km".
QString distanceOf(const Row& row)
{
    const double hundreds = std::nearbyint(row.toDouble(RiderField::Metres) / 100);
    return QString::number(hundreds / 10) + "Km";
}

CellValue ordersOf(const Row& row)
{
    return row.toInt(RiderField::OrdersInHand);
}

RowGrid::Columns riderColumns(RiderPageOptions options)
{
    using enum RiderField;
    RowGrid::Columns columns{
        {{.name = "CTV_DVRYColumn9", .caption = "가맹점명", .width = 90, .stretch = true, .lines = 2},
         RowField{StoreName}},
        {{.name = "CTV_DVRYColumn6", .caption = "사번", .width = 52, .alignment = Qt::AlignCenter},
         RowField{StaffNumber}},
        {{.name = NameColumn, .caption = "배송원명", .width = 80, .stretch = true, .lines = 2}, RowField{Name}},
        {{.name = "CTV_DVRYColumn3", .caption = "전화번호", .width = 112},
         [](const Row& row) { return FormatTelNo(row.value(Phone)); }},
        {{.name = OrdersColumn, .caption = "운행건수", .kind = ColumnKind::Number, .width = 68}, &ordersOf},
        {{.name = DispatchColumn, .caption = "배차", .kind = ColumnKind::Button, .width = 84}, "즉시배차"},
        {{.name = SortColumn,
          .caption = "운행건수2",
          .kind = ColumnKind::Number,
          .visibility = ColumnVisibility::Never},
         &ordersOf},
        {{.name = DeviceColumn, .caption = "단말기번호", .visibility = ColumnVisibility::Never}, RowField{Phone}},
    };
    if (options.showsLocation) {
        columns.push_back(
            {{.name = LocationColumn, .caption = "위치", .kind = ColumnKind::Button, .width = 72}, &distanceOf});
    }
    return columns;
}

} // namespace

RiderPage::RiderPage(RiderPageOptions options, QWidget* parent)
    : QWidget(parent)
    , CTE_DVLY_SEARCH(makeEdit("CTE_DVLY_SEARCH", {.placeholder = "배송원명/단말기번호", .icon = "search"}))
    , CTV_DVRY(makeNamed<RowGrid>("CTV_DVRY", riderColumns(options), SideListOptions))
{
    CTV_DVRY->sortBy(SortColumn);
    const auto filter = [this] { proc_Rider_Filter(); };
    const auto reload = [this] {
        proc_Rider_List(m_query);
        proc_Rider_Filter();
    };
    fill(this, makeColumn({makeSearchRow(CTE_DVLY_SEARCH, "cxButton26", reload, filter), grow(CTV_DVRY)}));

    connectGuarded(CTV_DVRY, &GridView::buttonClicked, this, "CTV_DVRYCellClick", [this](const GridCell& cell) {
        if (cell.column != CTV_DVRY->columnIndex(LocationColumn))
            return choose(cell.record);
        const Row& rider = CTV_DVRY->record(cell.record);
        emit locationRequested(rider.value(RiderField::Longitude), rider.value(RiderField::Latitude));
    });
    connectGuarded(CTV_DVRY, &GridView::recordActivated, this, "CTV_DVRYCellClick", &RiderPage::choose);
}

void RiderPage::reset()
{
    m_query = {};
    CTV_DVRY->clear();
    CTE_DVLY_SEARCH->clear();
    proc_Rider_Filter();
}

void RiderPage::proc_Rider_List(const RiderQuery& query)
{
    m_query = query;
    Rows riders;
    const Request request = ridersRequest(query);
    const auto collect = [&](const Reply& packet) {
        std::ranges::copy(riderLayout().wholeRows(request.id, packet.rows2), std::back_inserter(riders));
    };
    if (loadPackets(request, collect).answered())
        CTV_DVRY->setRecords(std::move(riders));
}

void RiderPage::proc_Rider_Filter()
{
    const QString text = CTE_DVLY_SEARCH->committedText().trimmed();
    const QString digits = OnlyDigits(text);
    CTV_DVRY->setFilter(digits.isEmpty() ? GridFilter::contains(NameColumn, text)
                                         : GridFilter::contains(DeviceColumn, digits));
}

void RiderPage::choose(int record)
{
    emit riderChosen(CTV_DVRY->record(record)[RiderField::Code]);
}

} // namespace intake
