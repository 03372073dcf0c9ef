#include "orderboard/sync/Requests.h"

#include "core/records/User.h"
#include "core/request/RowLayout.h"

namespace board {
namespace {

/// A full load of a day of 80,000 orders is some 70 MiB, in packets of 2.6 MiB, and its rows hold some 118 MiB (the
/// board benchmark). A poll's reply is held whole, and a full load builds its orders as the rows come, so a reply that
/// never ends may hold a little more than that day and no more.
constexpr ReplyBounds DayBounds{.packet = 8 << 20, .whole = 96 << 20, .held = 128 << 20};

Request todayRequest(const QString& syncKey, const char* cashFlag)
{
    const TUSER_INFO& user = USER_INFO;
    return {.id = OrdersRequestId,
            .callType = "ADM5",
            .params = {user.ID, user.USER_TYPE_CD, user.HD, user.BR, user.ST, user.MULTI_TYPE, syncKey, "1", "", "",
                       cashFlag},
            .bounds = DayBounds};
}

} // namespace

Request ordersRequest(const QString& syncKey)
{
    return todayRequest(syncKey, "N");
}

Request cashRequest(const QString& syncKey)
{
    return todayRequest(syncKey, "C");
}

const RowLayout& riderLayout()
{
    using enum RiderField;
    static const RowLayout layout = RowLayout(static_cast<int>(FieldCount))
                                        .keyedBy(Code, "Rider")
                                        .with(FieldForm::FreeText, {Name})
                                        .with(FieldForm::Code, {Code, HeadOffice, Branch, Store, BusinessNumber})
                                        .with(FieldForm::CommonCode, {AttendanceCode})
                                        .with(FieldForm::Flag, {Status, UsesGps, IsConnected})
                                        .with(FieldForm::Number, {Cash, Latitude, Longitude, GpsAccuracy,
                                                                  DispatchedCount, DepartedCount, CompletedCount})
                                        .with(FieldForm::Phone, {Phone});
    return layout;
}

Request ridersRequest(const QString& syncKey)
{
    const TUSER_INFO& user = USER_INFO;
    return {.id = RidersRequestId,
            .callType = "SWK2",
            .params = {user.ID, user.userType(), user.HD, user.BR, user.ST, "Y", syncKey}};
}

} // namespace board
