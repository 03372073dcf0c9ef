#include "intake/history/HistoryRequests.h"

#include "core/Codes.h"
#include "core/records/User.h"

namespace intake {

/// The description between the user's kind and the phone; the user ids may be any text.
const RowLayout& eventLayout()
{
    using enum EventField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Time, "Time")
                                        .with(FieldForm::FreeText, {Description})
                                        .with(FieldForm::DateTime, {Time})
                                        .with(FieldForm::Code, {Status, UserKind})
                                        .with(FieldForm::Phone, {Phone});
    return layout;
}

Request historyRequest(const HistoryQuery& query)
{
    if (query.orderType == OrderType::SameDay)
        return {.id = "CS01_36_V01", .params = {query.orderNo, USER_INFO.ID}};
    return {.id = "CS01_16_V01", .params = {query.orderNo, USER_INFO.ID, query.source}};
}

} // namespace intake
