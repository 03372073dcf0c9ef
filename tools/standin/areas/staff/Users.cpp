#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

// The administration of an organisation's users.

namespace standin {
namespace {

struct UserMemos {
    QHash<QString, QString> byId;
};

Row userRow(Agency& agency, const User& user, const QString& password)
{
    return {user.code,       user.status,     user.serial, password,
            user.name,       user.typeCode(), user.phone,  "",
            user.headOffice, user.branch,     "",          agency.state<UserMemos>().byId.value(user.code)};
}

User& userWithSerial(Agency& agency, qint64 serial)
{
    const auto found = std::ranges::find(agency.users, serial, &User::serial);
    if (found == agency.users.end())
        throw Refusal{"사용자를 찾을 수 없습니다."};
    return *found;
}

Reply users(Agency& agency, const Request& request)
{
    const auto [organisation, typeCode] = request.first<2>();
    Rows rows;
    for (const User& user : agency.users) {
        const QString& owner = user.kind == UserKind::HeadOffice ? user.headOffice : user.branch;
        if (owner == organisation && user.typeCode().left(1) == typeCode.left(1) && user.status != Status::Deleted)
            rows << userRow(agency, user, {});
    }
    return {.rows1 = rows};
}

Reply oneUser(Agency& agency, const Request& request)
{
    const User& user = userWithSerial(agency, request.number(0));
    return {.rows1 = {userRow(agency, user, user.password)}};
}

Reply checkId(Agency& agency, const Request& request)
{
    if (agency.users.find(request.text(0)))
        throw Refusal{"이미 사용 중인 아이디입니다."};
    return {.message = "사용할 수 있는 아이디입니다."};
}

Reply saveUser(Agency& agency, const Request& request)
{
    const auto [id, status, serial, password, name, typeCode, author, phone, memo, headOffice, branch] =
        request.first<11>();
    if (serial.isEmpty()) {
        checkId(agency, request);
        agency.users.add(
            {.code = id, .serial = int(agency.users.size()) + 1, .headOffice = headOffice, .branch = branch});
    }
    User& user = serial.isEmpty() ? agency.users.at(id) : userWithSerial(agency, serial.toInt());
    user.password = password;
    user.name = name;
    user.kind = UserKind(typeCode.toInt() / 1000);
    user.grade = typeCode.toInt() % 1000;
    user.phone = phone;
    user.status = Status(status.toInt());
    agency.state<UserMemos>().byId[user.code] = memo;
    return {};
}

const AreaRegistration registration({
    .requests = {{"CS07_24_V01", {fields(2), users}},
                 {"CS07_25_V01", {fields(1), oneUser}},
                 {"CS07_26_V01", {fields(1), checkId}},
                 {"CS07_27_V01", {fields(12), saveUser}}},
});

} // namespace
} // namespace standin
