/*
 * Describes the six statistics tabs as data: columns, footers, grouping and filter, which the tab
 * and the grid then carry out. Small helpers make single columns, table() joins them in the order
 * of the reply's fields, and rowLayoutOf derives from the same list how a reply row is read.
 * Ratios, group lines, totals, sorting, grouping and filters all point at columns by their
 * position from 0, so inserting or moving a column means renumbering them, and the reply must
 * change with it.
 */
#include "backoffice/statistics/Views.h"

#include <algorithm>
#include <cmath>

namespace statistics {
namespace {

using Columns = std::vector<GridColumn>;

const QString PlatformTaxed = "배달대행료\n(플랫폼사 세무처리)";
const QString SelfInvoiced = "배달대행료\n(자체발행)";
const QStringList ManagementFees{"월정액", "초과건당", "선분할", "일차감"};

// Sets no kind, so rowLayoutOf reads the field as free text.
GridColumn label(const QString& caption, int width, const QStringList& band = {})
{
    return {.caption = caption, .width = width, .band = band, .frozen = FrozenEdge::Left};
}

// Makes the footer count the rows, for a text column that has nothing to add up.
GridColumn counted(GridColumn column)
{
    column.summary = ColumnSummary::Count;
    column.summaryFormat = "전체: ,0";
    return column;
}

// The sum is more than a footer: ratios take their part and whole from it, so a column used in a
// ratio must keep it.
GridColumn amount(const QString& caption, const QStringList& band = {})
{
    return {.caption = caption,
            .kind = ColumnKind::Amount,
            .width = 100,
            .stretch = true,
            .band = band,
            .summary = ColumnSummary::Sum};
}

// Differs from amount() in width alone, so counts are summed and read as numbers as well.
GridColumn count(const QString& caption, const QStringList& band = {})
{
    GridColumn column = amount(caption, band);
    column.width = 72;
    return column;
}

// Has no summary, since percentages of single rows cannot be added up. The footer comes from a
// Ratio that names this column.
GridColumn percent(const QStringList& band, const QString& caption = "%")
{
    return {
        .caption = caption, .kind = ColumnKind::Number, .format = ",0.0#", .width = 68, .stretch = true, .band = band};
}

GridColumn frozen(GridColumn column, FrozenEdge edge = FrozenEdge::Left)
{
    column.frozen = edge;
    return column;
}

Columns under(const QString& band, const QStringList& captions, decltype(amount) make = amount)
{
    Columns columns;
    for (const QString& caption : captions)
        columns.push_back(make(caption, {band}));
    return columns;
}

// The percentage follows directly on its count, which is why the ratios pair a position n with n +
// 1.
Columns share(const QStringList& band)
{
    return {count("건수", band), percent(band)};
}

Columns shareWithFee(const QStringList& band)
{
    return {count("건수", band), percent(band), amount("수수료", band)};
}

/// Joins the groups, with a strong line in front of the columns at the given positions.
Columns table(const std::vector<Columns>& groups, const QList<int>& groupStarts)
{
    Columns columns;
    for (const Columns& group : groups)
        columns.insert(columns.end(), group.begin(), group.end());
    // Positions count across the joined columns, not within a group, and must lie inside them,
    // since the index is not checked.
    for (const int position : groupStarts)
        columns[position].startsGroup = true;
    return columns;
}

// A ratio reads as column, part, whole. {5, 4, {1}} divides column 4 by all completed orders. Two
// add their own part to the whole: {20, 19, {19, 1}} sets the cancelled against cancelled plus
// completed, so sums of 5 and 95 give "5.0%". {11, 10, {10, 4}} does the same for the orders the
// own group carried out.
View periodView()
{
    return {.subject = Subject::Period,
            .name = "Period",
            .caption = "기간별 통계",
            .targets = Targets::AllAndBranches,
            .monthLimit = 6,
            .columns = table({{label("일자", 100), count("전체\n완료 건수"), amount("전체\n수수료 합계"),
                               count("전체\n발주 건수", {"내그룹발주"})},
                              shareWithFee({"내그룹발주", "내그룹수행"}),
                              shareWithFee({"내그룹발주", "공유그룹 수행"}),
                              shareWithFee({"공유그룹 발주", "내 그룹 수행"}),
                              share({"선결제"}),
                              share({"현금"}),
                              share({"카드"}),
                              share({"취소"})},
                             {1, 2, 3, 4, 7, 10, 13, 15, 17, 19}),
            .ratios = {{5, 4, {1}},
                       {8, 7, {1}},
                       {11, 10, {10, 4}},
                       {14, 13, {1}},
                       {16, 15, {1}},
                       {18, 17, {1}},
                       {20, 19, {19, 1}}},
            .totalColumn = 1,
            .grouping = {0, "총판명"}};
}

/// Each branch's orders, spread over the bands.
View spreadView(Subject subject, const QString& name, const QString& caption, const QStringList& bands)
{
    View view{.subject = subject,
              .name = name,
              .caption = caption,
              .targets = Targets::AllAndBranches,
              .columns = {label("총판명", 157), frozen(count("전체\n(건수)"))},
              .totalColumn = 1};
    // The position is taken before the pair is added: the first band gets columns 2 and 3, the
    // second 4 and 5 with the ratio {5, 4, {1}}. The first band has no line in front of it.
    for (const QString& band : bands) {
        const int position = int(view.columns.size());
        view.columns.insert(view.columns.end(), {count("건수", {band}), percent({band})});
        view.columns[position].startsGroup = band != bands.first();
        view.ratios.push_back({position + 1, position, {view.totalColumn}});
    }
    return view;
}

QStringList hourBands()
{
    QStringList bands;
    // The day runs from 9 to 9: hour 23 gives "23~24", 24 wraps to "00~01", and 32 ends the list
    // with "08~09". The reply's fields must come in this order.
    for (int hour = 9; hour < 9 + 24; ++hour)
        bands << QString::asprintf("%02d~%02d", hour % 24, hour % 24 + 1);
    return bands;
}

View accountView()
{
    // Never shown, but it takes up field 0 of the reply. Without it each later column would read
    // its neighbour's field, and the grouping column would no longer be 1.
    const GridColumn level{.caption = "총판/제휴본사 구분", .visibility = ColumnVisibility::Never};
    GridColumn profit = frozen(amount("영업\n이익"));
    // Replaces the sum that amount() sets, so this footer shows an average.
    profit.summary = ColumnSummary::Average;
    return {.subject = Subject::Account,
            .name = "Account",
            .caption = "기간별 정산 통계",
            .targets = Targets::Everyone,
            .monthLimit = 6,
            .columns = table({{level, label("일자", 100), profit},
                              under(PlatformTaxed, {"전체", "수수료", "배송원"}),
                              under(SelfInvoiced, {"전체", "수수료", "배송원"}),
                              {amount("건당관리비\n수발주정산")},
                              under("배송관리비", ManagementFees),
                              {amount("배달플랫폼\n사용료")},
                              under("영업 수수료", {"KWT 플랫폼", "베스토샵플랫폼", "온라인 플랫폼", "배달 플랫폼"}),
                              {amount("일비\n리스비")}},
                             {6, 9, 10, 14, 15, 19}),
            .grouping = {1, "대상명"}};
}

// The count under each invoicing band stands apart from its amounts only to be narrower; the
// shared band caption keeps them under one heading. The balance is frozen at the right edge, so it
// stays in sight while the rest scrolls.
View riderView()
{
    const QStringList rider{"배송원"};
    return {.subject = Subject::Rider,
            .name = "Dvry",
            .caption = "배송원별 통계",
            .columns = table(
                {{label("사번", 64, rider), label("배송원코드", 88, rider), counted(label("배송원명", 96, rider))},
                 {count("전체\n(건수)"), count("건수", {PlatformTaxed})},
                 under(PlatformTaxed, {"대행료", "수수료", "소득"}),
                 {count("건수", {SelfInvoiced})},
                 under(SelfInvoiced, {"대행료", "수수료", "원천세", "소득"}),
                 under("렌탈", {"리스비", "가불", "미수금", "기타"}),
                 {frozen(amount("미차감 잔액\n(현재)"), FrozenEdge::Right)}},
                {4, 8, 13}),
            .sortColumn = 2,
            .filter = {"배송원 명/사번/코드", {0, 1, 2}}};
}

// The card share's footer is worked out from the sums of columns 8 and 7, as adding the rows'
// percentages would mean nothing.
View storeView()
{
    return {.subject = Subject::Store,
            .name = "Store",
            .caption = "가맹점별 통계",
            .columns = table({{counted(label("가맹점명", 180))},
                              under("주문건수", {"전체", "완료", "취소", "선 결제", "현금", "카드"}, count),
                              under("주문금액", {"주문금액", "카드금액"}),
                              {percent({"주문금액"}, "카드비율"), amount("건당단가", {"주문금액"})},
                              under("배달대행건수", {"완료", "내그룹", "공유그룹"}, count),
                              under("배달대행료", {"세금계산서\n(플랫폼사)", "현금영수증\n(플랫폼사)", "자체발행"}),
                              under("배송 관리비", ManagementFees)},
                             {7, 11, 14, 17}),
            .ratios = {{9, 8, {7}}},
            .filter = {"가맹점 명", {0}}};
}

} // namespace

std::vector<View> allViews()
{
    // The page adds its tabs in this order.
    return {periodView(),
            spreadView(Subject::Weekday, "Week", "요일별 통계", {"일", "월", "화", "수", "목", "금", "토"}),
            spreadView(Subject::Hour, "Time", "시간대별 통계", hourBands()),
            accountView(),
            riderView(),
            storeView()};
}

RowLayout rowLayoutOf(const View& view)
{
    RowLayout layout(std::ssize(view.columns));
    layout.keyedBy(0, view.columns.front().caption).mayGoOn();
    for (qsizetype field = 0; field < std::ssize(view.columns); ++field) {
        const ColumnKind kind = view.columns[field].kind;
        // Percentages are of kind Number, so they are held to the number form like the amounts.
        const bool figure = kind == ColumnKind::Number || kind == ColumnKind::Amount;
        layout.with(figure ? FieldForm::Number : FieldForm::FreeText, {field});
    }
    return layout;
}

QString ratioText(long double part, long double whole)
{
    // Written as negations so that NaN, which fails any comparison, gives "0%" too.
    if (!(part > 0) || !(whole > 0))
        return "0%";
    // Multiplying before dividing keeps the tenths: 2 of 3 gives 666, then 66 and 6, so "66.6%"
    // and not 66.7.
    const long double tenths = std::floor(part * 1000 / whole);
    if (!std::isfinite(tenths))
        return "0%";
    const long double percent = std::floor(tenths / 10);
    const int tenth = static_cast<int>(tenths - percent * 10);
    // Beyond 64 bits only a part many times its whole, as no day's figures have.
    const QString whole64 = percent < 0x1p63L ? QString::number(static_cast<qint64>(percent))
                                              : QString::number(static_cast<double>(percent), 'f', 0);
    // For very large values the subtraction above can lose its last digits, so the tenth is held
    // to a single digit.
    return QString("%1.%2%").arg(whole64).arg(std::clamp(tenth, 0, 9));
}

} // namespace statistics
