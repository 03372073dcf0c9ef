#include "intake/riders/RiderRequests.h"

#include "core/records/User.h"

namespace intake {

const RowLayout& riderLayout()
{
    using enum RiderField;
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .with(FieldForm::FreeText, {Name, StoreName})
            .with(FieldForm::Code, {Code})
            .with(FieldForm::Number, {StaffNumber, OrdersInHand, Metres, Latitude, Longitude})
            .with(FieldForm::Phone, {Phone})
            .keyedBy(Code, "Rider");
    return layout;
}

Request ridersRequest(const RiderQuery& query)
{
    Params params = query.storeCode ? Params{*query.storeCode} : Params{};
    return {.id = "CS01_17_V01",
            .params = params.append({USER_INFO.USER_TYPE_CD, USER_INFO.HD, USER_INFO.BR, "", "", query.orderNo})};
}

} // namespace intake
