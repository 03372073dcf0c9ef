/*
 * Defines how the branch line and the hub list differ, as two ParcelList objects filled with
 * functions and field positions. ParcelGrid takes from them the request, the row key, the stamp
 * and the area test; ParcelMenu reads the status field. The requests and area tests read USER_INFO
 * at each call, so they follow its current values. parcelGroups() sets the order of buttons and
 * counters for both lists.
 */
#include "orderboard/sameday/ParcelLists.h"

#include "core/Codes.h"
#include "core/records/User.h"

#include <algorithm>

namespace board {
namespace {

// Positions in a branch line row, counted from 0. Unnumbered names follow on, so Type is 4 and
// Status 5; a name inserted there shifts those after it, up to the next number. FieldCount is one
// past the last field, 85.
enum class LineField {
    Number,
    DailySerial = 3,
    Type,
    Status,
    Group = 29,
    Branch = 36,
    RiderBranch = 40,
    ManagingBranch = 52,
    ModifiedAt = 68,
    HubHeadOffice = 81,
    HubBranch = 83,
    FieldCount = 86,
};

enum class HubField { Number, LegNumber, Status, ModifiedAt = 10, Memo = 19, Start = 21, End, FieldCount = 26 };

/// The addresses, the memo, the names and the goods, and the fixed forms around them. The fields of the order row
/// that this row shares are read the same way.
RowLayout branchLineLayout()
{
    return RowLayout(static_cast<int>(LineField::FieldCount))
        .with(FieldForm::FreeText, {11, 22, 23, 31, 32, 37, 38, 55, 65, 66, 84, 85})
        .with(FieldForm::Code,
              {0, 17, 27, 29, 36, 40, 41, 44, 46, 48, 51, 52, 53, 54, 56, 64, 67, 70, 71, 73, 76, 78, 81, 83})
        .with(FieldForm::CommonCode, {4, 5, 18, 25, 33})
        .with(FieldForm::Number, {3, 10, 12, 13, 14, 15, 16, 19, 24, 30, 34, 35, 45, 47, 49, 57, 58, 60, 61})
        .with(FieldForm::Flag, {63})
        .with(FieldForm::Phone, {9, 21, 26, 62, 69, 75, 80})
        .with(FieldForm::DateTime, {6, 7, 8, 42, 43, 68})
        // A name or a phone comes only with the code of what it names.
        .filledOnlyWith(41, {23, 26})
        .filledOnlyWith(56, {20, 21})
        .filledOnlyWith(71, {72})
        .filledOnlyWith(73, {74, 75})
        .filledOnlyWith(76, {77})
        .filledOnlyWith(78, {79, 80})
        .filledOnlyWith(81, {82})
        .filledOnlyWith(83, {84});
}

RowLayout hubLayout()
{
    return RowLayout(static_cast<int>(HubField::FieldCount))
        .with(FieldForm::FreeText, {HubField::Memo})
        .with(FieldForm::Code, {0, 1, 6, 8, 11, 15, 20, 21, 22})
        .with(FieldForm::CommonCode, {2, 25})
        .with(FieldForm::Number, {3, 13, 14, 16, 17})
        .with(FieldForm::Phone, {18})
        .with(FieldForm::DateTime, {4, 5, 9, 10, 12});
}

/// The parcels of a day are a share of its orders, whose full load at 80,000 is some 70 MiB in packets of 2.6 MiB and
/// whose rows hold some 118 MiB; a parcel's row has fewer fields than an order's. Held whole until it is shown, the
/// reply may hold as much as the rows of half that day.
constexpr ReplyBounds ParcelBounds{.packet = 8 << 20, .whole = 64 << 20, .held = 64 << 20};

// The two lists differ in the fifth parameter: branchLineRequest() passes the line kinds, the hub
// list the user's BR_ST_CODE. The sync key follows it, and is empty until a first load has
// completed.
Request listRequest(const QString& id, const QString& callType, const Param& selection, const QString& syncKey)
{
    const TUSER_INFO& user = USER_INFO;
    return {.id = id,
            .callType = callType,
            .params = {user.ID, user.userType(), user.HD, user.BR, selection, syncKey, "1", "", ""},
            .bounds = ParcelBounds};
}

OrderOpening parcelOpening(const QString& number, const QString& status, const QString& dailySerial)
{
    return {.orderNumber = number, .status = status, .dailySerial = dailySerial, .orderType = OrderType::SameDay};
}

std::optional<Request> branchLineRequest(const QString& syncKey)
{
    // Adds up the kinds the user takes part in: normal alone gives 1, jisun alone 2, both 3. With
    // 0 there is no request, and ParcelGrid::load() returns without sending.
    const int kinds = (USER_INFO.SAMEDAY_NORMAL_TYPE == 1 ? 1 : 0) + (USER_INFO.SAMEDAY_JISUN_TYPE == 1 ? 2 : 0);
    return kinds == 0 ? std::nullopt : std::optional(listRequest("CS01_32_V01", "ADM7", kinds, syncKey));
}

// A head office matches by the hub's head office alone. A branch matches if it is any of four
// branches in the row or if the row has its group. For other user types the area rules out no
// parcel.
bool isOnOwnLine(const Row& row)
{
    using enum LineField;
    if (USER_INFO.userType() == UserType::HeadOffice)
        return row.view(HubHeadOffice) == USER_INFO.HD;
    if (USER_INFO.userType() != UserType::Branch)
        return true;
    const auto isOwn = [&](LineField field) { return row.view(field) == USER_INFO.BR; };
    return std::ranges::any_of(std::array{HubBranch, Branch, RiderBranch, ManagingBranch}, isOwn)
           || row.view(Group) == USER_INFO.ST_DVRY_TYPE_CD;
}

// The jisun setting limits every user type, the normal one branches only. A head office with just
// the normal setting thus sees parcels outside its area, though they are not counted.
bool isLimitedToOwnLine()
{
    return USER_INFO.SAMEDAY_JISUN_TYPE == 1
           || (USER_INFO.SAMEDAY_NORMAL_TYPE == 1 && USER_INFO.userType() == UserType::Branch);
}

std::optional<OrderOpening> branchLineOpening(const Row& row)
{
    using enum LineField;
    if (row.view(Type) != OrderType::SameDay)
        return std::nullopt;
    return parcelOpening(row.value(Number), row.value(Status), QString::number(row.toInt(DailySerial)));
}

// A leg belongs to both hubs, the one it starts from and the one it ends at.
bool touchesOwnHub(const Row& row)
{
    return row.view(HubField::Start) == USER_INFO.BR_ST_CODE || row.view(HubField::End) == USER_INFO.BR_ST_CODE;
}

} // namespace

const QList<ParcelGroup>& parcelGroups()
{
    using namespace OrderStatus;
    static const QList<ParcelGroup> groups{
        {"Reg", "접수", {Received}},     {"Ready", "요청", {Requested}},    {"Pick", "배차", {Dispatched}},
        {"Start", "출발", {Departed}},   {"Complete", "완료", {Completed}}, {"Wait", "대기", {Waiting, WaitingAlt}},
        {"Cancel", "취소", {Cancelled}}, {"Q", "문의", {Inquiry}},          {"6101", "요청", {"6101"}},
        {"6201", "배차", {"6201"}},      {"6203", "출발", {"6203"}},        {"6301", "하차", {"6301"}},
        {"7101", "요청", {"7101"}},      {"7201", "배차", {"7201"}},        {"7203", "출발", {"7203"}},
        {"7301", "하차", {"7301"}},
    };
    return groups;
}

// Adds 1 to the index because slot 0 of the counts is the total: 6101 stands at index 8 and gives
// 9. A status listed in two groups would count in the first only.
int ProcSameDayGroup(QStringView status)
{
    for (int index = 0; index < parcelGroups().size(); ++index) {
        if (parcelGroups()[index].statuses.contains(status))
            return index + 1;
    }
    return 0;
}

// ParcelMenu tells the lists apart by this object's address, so a copy of it would be taken for
// the hub list.
const ParcelList BranchLineList{
    .layout = branchLineLayout(),
    .statusField = static_cast<int>(LineField::Status),
    .stampField = static_cast<int>(LineField::ModifiedAt),
    .request = branchLineRequest,
    .keyOf = [](const Row& row) { return row.value(LineField::Number); },
    .isInArea = isOnOwnLine,
    .limitedToArea = isLimitedToOwnLine,
    .openingOf = branchLineOpening,
};

const ParcelList HubList{
    .layout = hubLayout(),
    .statusField = static_cast<int>(HubField::Status),
    .stampField = static_cast<int>(HubField::ModifiedAt),
    .request =
        [](const QString& key) { return std::optional(listRequest("CS01_43_V01", "ADM8", USER_INFO.BR_ST_CODE, key)); },
    .keyOf = [](const Row& row) -> QString {
        // Legs of one order share its number, so the leg number keeps their rows apart.
        return row.value(HubField::Number) + u'_' + row.value(HubField::LegNumber);
    },
    .isInArea = touchesOwnHub,
    .limitedToArea = [] { return USER_INFO.SAMEDAY_GANSUN_TYPE == 1; },
    .openingOf =
        [](const Row& row) {
            return std::optional(parcelOpening(row.value(HubField::Number), row.value(HubField::Status), {}));
        },
};

} // namespace board
