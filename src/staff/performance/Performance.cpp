/*
 * Describes two lists, the sums of each rider of a branch and the single deliveries of one rider.
 * For each there is a request, a layout that gives the forms of the reply's fields, and the
 * columns that turn a row into cells. The field enumerators tie these together: their values are
 * positions in the row, used by the layout and the columns alike. Small functions make the cell
 * readers, each holding the field it reads.
 */
#include "staff/performance/Performance.h"

#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "staff/common/Person.h"

#include <cmath>

namespace staff {
namespace {

using enum ColumnKind;
using enum ColumnSummary;

constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// The reader returned keeps its own copy of the field and parses the row's text when it is called,
// so the row itself stays as received.
auto number(FieldIndex field)
{
    return [field](const Row& row) { return row.toDouble(field); };
}

// For counts and serial numbers, which are read as 64-bit integers and never pass through a
// floating-point value.
auto whole(FieldIndex field)
{
    return [field](const Row& row) { return row.toInt64(field); };
}

// Gives the phone formatted for reading. A column that needs the phone as received must use
// RowField instead.
auto phone(FieldIndex field)
{
    return [field](const Row& row) { return FormatTelNo(row.value(field)); };
}

/// Makes the summed columns under one band.
struct Band {
    // The serial only completes the column's name: 4 gives "CTV_GRADEColumn4". It says nothing of
    // the column's place in the grid, and it must differ between the bands, since both use the
    // same prefix.
    GridColumn column(int serial, const QString& caption, int width) const
    {
        return {.name = "CTV_GRADEColumn" + QString::number(serial),
                .caption = caption,
                .kind = Amount,
                .width = width,
                .band = {title},
                .summary = Sum};
    }

    GridField<Row> count(int serial, const QString& caption, PerformanceField field) const
    {
        return {column(serial, caption, 66), whole(field)};
    }

    GridField<Row> money(int serial, const QString& caption, PerformanceField field) const
    {
        return {column(serial, caption, 88), number(field)};
    }

    // Turns metres into kilometres with one decimal and takes negative metres as zero. The value
    // is rounded in steps of 100 metres: 1250 becomes 12.5, then 12, then 1.2, while 1350 becomes
    // 13.5, then 14, then 1.4.
    GridField<Row> distance(int serial, PerformanceField metres) const
    {
        GridColumn kilometres = column(serial, "운행거리", 84);
        kilometres.format = ",0.0Km";
        // nearbyint rounds a half to the even digit.
        return {kilometres,
                [metres](const Row& row) { return std::nearbyint(std::max(row.toDouble(metres), 0.0) / 100) / 10; }};
    }

    // The band's caption, which column() puts on each column it makes.
    QString title;
};

} // namespace

/// The rider's name, then the phone, the status and sums.
const RowLayout& performanceLayout()
{
    using enum PerformanceField;
    // Each of the 21 fields is given a form here. The enumerators follow the order of the reply,
    // so inserting one in the middle shifts the fields after it.
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .keyedBy(Code, "Rider")
            .with(FieldForm::FreeText, {Name})
            .with(FieldForm::Code, {Code, EmployeeNumber})
            .with(FieldForm::Phone, {Phone})
            .with(FieldForm::Flag, {Status})
            .with(FieldForm::Number,
                  {Completed, CompletedAmount, Cash, CashAmount, Card, CardAmount, Other, OtherAmount, Fees, Deductions,
                   Metres, ForeignCompleted, ForeignFees, ForeignDeductions, ForeignMetres, Rating});
    return layout;
}

/// The customer's and the stores' names, each between fields of fixed forms; field 12 is the ordering store's code.
const RowLayout& deliveryLayout()
{
    using enum DeliveryField;
    // Count is 15, because the enumerators skip position 12 and go on at 13; that field is named
    // by its number below. DispatchKind and TaxInvoice are given no form. Position is part of the
    // row although the client fills it in.
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Serial, "Order No")
                                        .with(FieldForm::FreeText, {CustomerName, StoreName, OrderingStoreName})
                                        .with(FieldForm::DateTime, {OrderedAt})
                                        .with(FieldForm::Code, {Position, Serial, 12})
                                        .with(FieldForm::Number, {Fee, Commission, Metres, CustomerRating, StoreRating})
                                        .with(FieldForm::Phone, {CustomerPhone});
    return layout;
}

Request performanceRequest(const QString& storeCode, QDate from, QDate to)
{
    // The parameters are told apart by their order alone, so the start of the period must stay
    // before its end.
    return {.id = "CS07_03_V01", .params = {storeCode, "M", formatDate(from), formatDate(to)}};
}

// The names are used outside this function: the filters of PerformancePage refer to columns 2, 3,
// 19 and 20, so a renamed column must be renamed there too. Column 19 is never shown and holds the
// phone as received, for the filter by number, while column 18 shows it formatted. The numbers do
// not follow the order of the list; 14 to 16 stand before 12.
RowGrid::Columns performanceColumns()
{
    using Field = PerformanceField;
    constexpr auto Left = FrozenEdge::Left;
    // Both bands contain columns with the same captions, such as "완료건수" and "배달료", and only the
    // band's title tells them apart.
    const Band own{"내가게실적"};
    const Band foreign{"타가게실적"};
    // clang-format off
    return {
        {{.name = "CTV_GRADEColumn1", .caption = "코드", .width = 64, .frozen = Left, .alignment = Centre},
         RowField{Field::Code}},
        {{.name = "CTV_GRADEColumn2", .caption = "이름", .width = 72, .stretch = true, .frozen = Left},
         RowField{Field::Name}},
        {{.name = "CTV_GRADEColumn3", .caption = "사원번호", .width = 72, .alignment = Centre},
         RowField{Field::EmployeeNumber}},
        {{.name = "CTV_GRADEColumn18", .caption = "인증전화번호", .width = 104, .alignment = Centre}, phone(Field::Phone)},
        {{.name = "CTV_GRADEColumn19", .visibility = ColumnVisibility::Never}, RowField{Field::Phone}},
        {{.name = "CTV_GRADEColumn20", .caption = "상태", .kind = Code, .width = 60, .codes = StatusNames},
         RowField{Field::Status}},
        own.count(4, "완료건수", Field::Completed),
        own.money(5, "완료금액", Field::CompletedAmount),
        own.count(6, "현금건수", Field::Cash),
        own.money(7, "현금금액", Field::CashAmount),
        own.count(8, "카드건수", Field::Card),
        own.money(9, "카드금액", Field::CardAmount),
        own.count(10, "기타건수", Field::Other),
        own.money(11, "기타금액", Field::OtherAmount),
        own.money(14, "배달료", Field::Fees),
        own.money(15, "차감수수료", Field::Deductions),
        own.distance(16, Field::Metres),
        foreign.count(12, "완료건수", Field::ForeignCompleted),
        foreign.money(13, "배달료", Field::ForeignFees),
        foreign.money(23, "차감수수료", Field::ForeignDeductions),
        foreign.distance(21, Field::ForeignMetres),
        {{.name = "CTV_GRADEColumn17", .caption = "평점", .kind = Amount, .width = 52, .summary = Average},
         number(Field::Rating)},
    };
    // clang-format on
}

Request deliveriesRequest(const QString& riderCode, QDate from, QDate to)
{
    // Unlike performanceRequest this asks by rider, so the code must be that of a row from the
    // performance list.
    return {.id = "CS07_05_V01", .params = {riderCode, formatDate(from), formatDate(to)}};
}

// The fee, the commission and the distance are summed. The ratings are shown as the text received,
// although the layout gives them the form of numbers.
RowGrid::Columns deliveryColumns()
{
    using Field = DeliveryField;
    // Cuts off any fraction of a metre and takes negative values as zero: 1234.7 becomes 1234,
    // then 1.234. The three decimals of the cell's format keep the single metre, unlike
    // Band::distance, which rounds to 100 metres; the sum below the column shows one decimal.
    const auto kilometres = [](const Row& row) {
        return std::trunc(std::max(row.toDouble(Field::Metres), 0.0)) / 1000;
    };
    // clang-format off
    return {
        {{.name = "NO", .caption = "순번", .kind = Number, .width = 40}, whole(Field::Position)},
        {{.name = "TIME", .caption = "주문일시", .width = 136, .alignment = Centre}, RowField{Field::OrderedAt}},
        {{.name = "SERIAL", .caption = "일련번호", .kind = Number, .width = 62}, whole(Field::Serial)},
        {{.name = "DISPATCH", .caption = "배차구분", .width = 62, .alignment = Centre}, RowField{Field::DispatchKind}},
        {{.name = "ORDERING_STORE", .caption = "발주가맹점명", .width = 124, .stretch = true},
         RowField{Field::OrderingStoreName}},
        {{.name = "TAX", .caption = "세금계산서발행", .width = 110, .alignment = Centre}, RowField{Field::TaxInvoice}},
        {{.name = "FEE", .caption = "배송료", .kind = Amount, .width = 68, .summary = Sum}, number(Field::Fee)},
        {{.name = "COMMISSION", .caption = "배송 수수료", .kind = Amount, .width = 96, .summary = Sum},
         number(Field::Commission)},
        {{.name = "DISTANCE", .caption = "배달거리", .kind = Number, .format = ",0.000Km", .width = 80, .summary = Sum,
          .summaryFormat = ",0.0Km"}, kilometres},
        {{.name = "CUSTOMER_RATING", .caption = "고객평점", .width = 62, .alignment = Centre},
         RowField{Field::CustomerRating}},
        {{.name = "CUSTOMER", .caption = "고객명", .width = 56}, RowField{Field::CustomerName}},
        {{.name = "PHONE", .caption = "고객 전화번호", .width = 104, .alignment = Centre}, phone(Field::CustomerPhone)},
        {{.name = "STORE_RATING", .caption = "가맹점평점", .width = 74, .alignment = Centre}, RowField{Field::StoreRating}},
        {{.name = "STORE", .caption = "가맹점명", .width = 104, .stretch = true}, RowField{Field::StoreName}},
    };
    // clang-format on
}

} // namespace staff
