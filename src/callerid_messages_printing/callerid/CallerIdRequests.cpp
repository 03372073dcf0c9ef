#include "callerid_messages_printing/callerid/CallerIdRequests.h"

#include "core/records/User.h"
#include "core/request/RowLayout.h"

namespace callerid {

Request riderCallInfoRequest(const QString& riderCode)
{
    return {.id = "CS07_38_V01",
            .callType = "ADM3",
            .params = {USER_INFO.USER_TYPE_CD, riderCode, USER_INFO.HD, USER_INFO.BR, USER_INFO.ST}};
}

const RowLayout& riderCallLayout()
{
    using enum RiderCallField;
    static const RowLayout layout = RowLayout(static_cast<int>(Phone) + 1)
                                        .keyedBy(Code, "Rider")
                                        .with(FieldForm::Code, {Code})
                                        .with(FieldForm::FreeText, {Name, BranchName})
                                        .with(FieldForm::Phone, {Phone});
    return layout;
}

} // namespace callerid
