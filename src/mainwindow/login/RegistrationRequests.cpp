#include "mainwindow/login/RegistrationRequests.h"

#include "core/records/User.h"

namespace shell {
namespace {

Request registration(const QString& id, const Params& params)
{
    return {.id = id, .callType = "SLG1", .params = params};
}

Params userParams()
{
    return {USER_INFO.userType(), USER_INFO.USER_CODE, USER_INFO.ID};
}

Params answerParams(const TypedCode& code)
{
    return Params{code.ticket, code.digits}.append(userParams());
}

} // namespace

Request phoneCodeRequest(const QString& phoneDigits)
{
    return registration("LN00_03_V01", userParams().append({"1", phoneDigits}));
}

Request pcCodeRequest()
{
    return registration("LN00_03_V01", userParams().append({"2", "1"}));
}

Request phoneRegistrationRequest(const TypedCode& code, const QString& phoneDigits)
{
    return registration("LN00_04_V01", answerParams(code).append({phoneDigits}));
}

Request pcRegistrationRequest(const TypedCode& code, const QString& pcName)
{
    return registration("LN00_05_V01", answerParams(code).append({USER_INFO.MC, "P", pcName}));
}

} // namespace shell
