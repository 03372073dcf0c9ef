/*
 * Lays out a month of attendance as a grid and keeps its columns in line with the calendar. The
 * columns are made once, for 31 days; showMonth then captions, shows or hides them for the month
 * at hand. dateOf turns a column back into a date, both for the weekend colour and for the page
 * that opens a day. The cell texts are put together from the records, one line each for commute,
 * worked time, confirmed time and pay.
 */
#include "staff/attendance/AttendanceSheet.h"

#include "core/domain/Lookups.h"
#include "core/text/Formats.h"
#include "staff/common/Person.h"
#include "widgets/Theme.h"

namespace staff {
namespace {

constexpr int LinesPerRider = 4;
constexpr int LineHeight = 25;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;
const QString TotalCaption = "합계";

/// Also the name of the day's column.
QString dayCaption(int day)
{
    return QString::asprintf("%02d", day);
}

QColor weekendColor(QDate date)
{
    // Qt numbers Saturday 6 and Sunday 7. An invalid date has weekday 0 and so gets the default
    // colour.
    return date.dayOfWeek() >= Qt::Saturday ? Theme::color(Theme::Color::Danger) : QColor();
}

GridColumn withFourLines(GridColumn column)
{
    column.alignment = Centre;
    column.lines = LinesPerRider;
    column.stacked = true;
    return column;
}

QString dayLines(const WorkDay& day)
{
    // The order must match the four lines of the LABELS column. An empty text still takes up its
    // line, so the lines below it keep their place.
    return QStringList{day.commuteText(), durationText(day.sMin), durationText(day.sFixMin), payText(day.sFixPay)}.join(
        u'\n');
}

QString totalLines(const TAttData& rider)
{
    const MonthTotals totals = rider.totals();
    const auto duration = [](int minutes) { return minutes < 1 ? QString() : durationText(QString::number(minutes)); };
    const QString pay = totals.pay < 1 ? QString() : formatAmount(roundedAmount(totals.pay));
    // The first line is empty because commute times have no sum.
    return QStringList{{}, duration(totals.workedMinutes), duration(totals.confirmedMinutes), pay}.join(u'\n');
}

QString accountLines(const TAttData& rider)
{
    return rider.accountHolder + "\r\n" + GetCodeValue(u"BT", rider.bankCode) + "\r\n"
           + FormatAccountNo(rider.accountNumber);
}

AttendanceSheet::Columns sheetColumns()
{
    constexpr auto Left = FrozenEdge::Left;
    constexpr auto Never = ColumnVisibility::Never;
    // clang-format off
    AttendanceSheet::Columns columns{
        {{.name = "KIND", .caption = "구분", .kind = ColumnKind::Code, .width = 60, .frozen = Left,
          .codes = PersonKind::Names}, &TAttData::sGB},
        {{.name = "NAME", .caption = "성명", .width = 118, .frozen = Left, .alignment = Centre}, &TAttData::name},
        {{.name = "STATUS", .visibility = Never}, &TAttData::status},
        {{.name = "PHONE_DIGITS", .visibility = Never}, &TAttData::phone},
        {{.name = "ENO", .visibility = Never}, &TAttData::employeeNumber},
        {withFourLines({.name = "LABELS", .caption = "내용", .width = 93, .frozen = Left}),
         "출퇴근시간\n근무시간\n확정시간\n확정급여"},
    };
    // clang-format on
    for (int day = 1; day <= MaxDaysInMonth; ++day) {
        // The day is captured by value, as the function is called after the loop has moved on.
        columns.emplace_back(withFourLines({.name = dayCaption(day), .width = 95, .band = {dayCaption(day)}}),
                             [day](const TAttData& rider) { return dayLines(rider.day(day)); });
    }
    columns.emplace_back(withFourLines({.name = "TOTAL", .caption = TotalCaption, .width = 124, .startsGroup = true}),
                         totalLines);
    columns.emplace_back(
        GridColumn{.name = "ACCOUNT", .caption = "입금계좌", .width = 167, .alignment = Centre, .lines = LinesPerRider},
        accountLines);
    return columns;
}

} // namespace

AttendanceSheet::AttendanceSheet()
    : Grid(sheetColumns(), {.rowHeight = LinesPerRider * LineHeight, .sortable = false, .movableColumns = false})
{
    setObjectName("TCG_COMMUTE_BV");
    setKey(&TAttData::sCode);
    setCellStyle(
        [this](const TAttData&, int column, CellStyle& style) { style.foreground = weekendColor(dateOf(column)); });
}

void AttendanceSheet::showMonth(QDate month, std::vector<TAttData> riders)
{
    const Update update(*this);
    // Set before the records, because the cell style asks dateOf, which works from m_month.
    m_month = month;
    for (int day = 1; day <= MaxDaysInMonth; ++day) {
        // The 31st of a month with 30 days is an invalid date. Its column is hidden rather than
        // removed, so the same columns serve the next month.
        const QDate date(month.year(), month.month(), day);
        changeColumn(dayCaption(day), [date](GridColumn& column) {
            column.visibility = date.isValid() ? ColumnVisibility::Shown : ColumnVisibility::Hidden;
            column.caption = date.isValid() ? weekdayLetter(date) : QString();
            column.captionColor = weekendColor(date);
        });
    }
    setRecords(std::move(riders));
}

QDate AttendanceSheet::dateOf(int column) const
{
    // Counts from the column of day 01: if that has index 6, index 20 is the 15th. This needs the
    // day columns side by side and in order, which is why columns are not movable. Columns to the
    // left give a day below 1 and those to the right one above 31, so their date is invalid.
    return {m_month.year(), m_month.month(), column - columnIndex(dayCaption(1)) + 1};
}

void AttendanceSheet::proc_Att_Sum()
{
    double pay = 0;
    // Pays are added unrounded and the sum is rounded once, so it can differ from the sum of the
    // riders' rounded totals.
    for (const int rider : shownRecords())
        pay += record(rider).totals().pay;
    setCaption("TOTAL", TotalCaption + "\r\n(" + formatAmount(roundedAmount(pay)) + ")");
}

} // namespace staff
