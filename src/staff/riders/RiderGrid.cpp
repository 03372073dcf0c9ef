/*
 * Defines the lines of the rider list and the columns that show them. A line keeps the row as
 * received and, beside it, the values that change on screen: the tick, the average and the grade.
 * The grade column edits the line's grade, while savedGrade works out the grade from the average;
 * a difference between the two is a change not yet saved. setAverage brings them together again,
 * at first loading and after a saved change.
 */
#include "staff/riders/RiderGrid.h"

#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "session/CodeTables.h"
#include "staff/common/Controls.h"
#include "staff/common/Person.h"

namespace staff {
namespace {

using Field = RiderField;

// Makes a reader that shows one field as received, for columns whose text or code needs no
// conversion here.
auto text(Field field)
{
    return [field](const ListedRider& rider) { return rider.row.view(field); };
}

// For display only; the hidden column PHONE_DIGITS gives the same field without the formatting.
QString phone(const ListedRider& rider)
{
    return FormatTelNo(rider.row.value(Field::Phone));
}

// Splits eight digits into a start and an end: "09001800" gives "0900" and "1800", each formatted
// and joined by " ~ ". An empty field stays empty, so that the cell does not show a lone " ~ ".
QString workHours(const ListedRider& rider)
{
    const QString digits = rider.row.value(Field::WorkHours);
    return digits.isEmpty() ? digits : FormatHhmm(digits.left(4)) + " ~ " + FormatHhmm(digits.mid(4, 4));
}

QString hiredOn(const ListedRider& rider)
{
    // Blanks around the value are cut off first, so that they do not shift the digits being
    // formatted.
    return FormatDateTimeStr(rider.row.value(Field::HiredOn).trimmed());
}

const char* onFile(bool registered)
{
    return registered ? "등록" : "미등록";
}

// For fields that hold a number of documents: 0 shows "미등록", while 1 or 3 shows "등록".
auto documents(Field count)
{
    return [count](const ListedRider& rider) { return onFile(rider.row.toInt(count) >= 1); };
}

// The tick and the grade are bound to members of ListedRider, so an edit in the grid lands in the
// line itself, where RidersPage reads it. The other columns are computed from the row or the
// average and cannot be edited. The name GPV_CHK is also used by RidersPage to link its check box,
// so the two must agree.
RiderGrid::Columns riderColumns()
{
    using enum ColumnKind;
    const Qt::Alignment centre = Qt::AlignHCenter;
    // The codes are the letters that func_GetAverageValToGrade returns, so each saved grade has a
    // caption here.
    const CodeTable grades{{"A", "A등급"}, {"B", "B등급"}, {"C", "C등급"}, {"D", "D등급"}, {"E", "E등급"}};
    const auto cash = [](const ListedRider& rider) { return rider.row.toDouble(Field::Cash); };
    // This field is not a count like those of the documents: whatever text it holds means that
    // there is a photo.
    const auto photo = [](const ListedRider& rider) { return onFile(!rider.row.view(Field::Photo).isEmpty()); };
    // clang-format off
    return {
        {{.name = "GPV_CHK", .kind = Check, .width = 30, .frozen = FrozenEdge::Left, .editable = true},
         &ListedRider::ticked},
        {{.name = "KIND", .caption = "구분", .kind = Code, .width = 54, .codes = PersonKind::Names}, text(Field::Kind)},
        {{.name = "ST_NAME", .caption = "가맹점명", .width = 112, .stretch = true}, text(Field::StoreName)},
        {{.name = "ENO", .caption = "사번", .width = 64, .alignment = centre}, text(Field::EmployeeNumber)},
        {{.name = "CPV_WK_CODE", .caption = "코드", .width = 64, .alignment = centre}, text(Field::Code)},
        {{.name = "ID", .caption = "아이디", .width = 72, .stretch = true}, text(Field::LoginId)},
        {{.name = "NAME", .caption = "이름", .width = 64, .stretch = true}, text(Field::Name)},
        {{.name = "PHONE", .caption = "인증전화번호", .width = 104, .alignment = centre}, phone},
        {{.name = "STATUS", .caption = "상태", .kind = Code, .width = 60, .codes = StatusNames}, text(Field::Status)},
        {{.name = "CASH", .caption = "캐쉬", .kind = Amount, .width = 84, .summary = ColumnSummary::Sum}, cash},
        {{.name = "ATTEND", .caption = "출퇴근", .kind = Code, .width = 54, .codes = session::CCB_WA},
         text(Field::Attendance)},
        {{.name = "HOURS", .caption = "근무시간", .width = 96, .alignment = centre}, workHours},
        {{.name = "HIRED", .caption = "입사일", .width = 84, .alignment = centre}, hiredOn},
        {{.name = "PHOTO", .caption = "사진", .width = 52, .alignment = centre}, photo},
        {{.name = "CONTRACT", .caption = "계약서", .width = 52, .alignment = centre}, documents(Field::Contracts)},
        {{.name = "CONSENT", .caption = "부모동의서", .width = 74, .alignment = centre}, documents(Field::Consents)},
        {{.name = "PHONE_DIGITS", .visibility = ColumnVisibility::Never}, text(Field::Phone)},
        {{.name = "CPV_WK_GRP_NAME", .caption = "차감그룹명", .width = 100, .stretch = true}, text(Field::DeductionGroup)},
        {{.name = "CPV_GRADE_AVG", .caption = "평점", .kind = Number, .format = "0.0", .width = 44,
          .frozen = FrozenEdge::Right}, &ListedRider::average},
        {{.name = "CPV_GRADE", .caption = "등급", .kind = Code, .width = 76, .frozen = FrozenEdge::Right,
          .editable = true, .codes = grades}, &ListedRider::grade},
        {{.name = "CPV_GRADE_CHG", .caption = "등급변경", .kind = Button, .width = 68, .frozen = FrozenEdge::Right}, "변경"},
    };
    // clang-format on
}

} // namespace

ListedRider::ListedRider(Row fields)
    : row(std::move(fields))
{
    // Read from the member, since the parameter has already been moved from.
    setAverage(row.toDouble(Field::Rating));
}

// The average is set first because savedGrade computes from it: 4.2 gives the grade "B". A grade
// the user has chosen but not saved is overwritten.
void ListedRider::setAverage(double newAverage)
{
    average = newAverage;
    grade = savedGrade();
}

RiderGrid* makeRiderGrid()
{
    auto* grid = makeNamed<RiderGrid>("CTV_PEOPLE_VIEW", riderColumns(), FixedGrid);
    // The key lets RidersPage find a line again by its rider code once the server has answered a
    // change of grade.
    grid->setKey(&ListedRider::code);
    return grid;
}

} // namespace staff
