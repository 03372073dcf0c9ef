#include "standin/agency/Agency.h"
#include "standin/frame/Area.h"

#include <QSet>

// The login, and the registration of a user's phone and PC by a texted code.

namespace standin {
namespace {

/// The stand-in sends no texts: this is the code of every one.
constexpr auto TextedCode = "12345";
constexpr auto AllServices = "1001,1002,1003";

struct PendingCodes {
    QSet<QString> tickets;
};

Row sessionRow(Agency& agency, const User& user, const QString& machine)
{
    const HeadOffice& office = agency.headOffices.at(user.headOffice);
    const Branch* branch = agency.branches.find(user.branch);
    const Account& account = agency.accounts.at(user.kind == UserKind::Branch ? user.branch : user.headOffice);
    return sparseRow(20, {{0, user.serial},
                          {1, user.name},
                          {2, user.typeCode()},
                          {3, user.headOffice},
                          {4, user.branch},
                          {6, user.serial}, // the device's serial number
                          {7, branch ? branch->name : office.name},
                          {8, account.balance},
                          {9, user.phone},
                          {10, compactTime(agency.now())},
                          {11, account.bankCode},
                          {12, account.bankAccount},
                          {13, true}, // has a PIN
                          {14, branch ? branch->group : QString()},
                          {15, true}, // manages deliveries
                          {16, !user.phone.isEmpty()},
                          {17, !user.pcs || user.pcs->contains(machine)},
                          {18, branch ? branch->status : office.status},
                          {19, AllServices}});
}

Reply logIn(Agency& agency, const Request& request)
{
    const auto [id, password, machine] = request.first<3>();
    const User* user = agency.users.find(id);
    if (!user || user->password != password)
        throw Refusal{"아이디 또는 비밀번호가 올바르지 않습니다."};
    if (user->status != Status::Active)
        throw Refusal{"사용이 정지된 아이디입니다."};
    return {.rows1 = {sessionRow(agency, *user, machine)}};
}

Reply sendCode(Agency& agency, const Request&)
{
    const QString ticket = agency.newNumber();
    agency.state<PendingCodes>().tickets << ticket;
    return {.message = QString("인증번호를 전송했습니다. (시연용 인증번호: %1)").arg(TextedCode),
            .rows1 = {Row{ticket}}};
}

/// The user whom a registration names, if it brings the right code for a pending ticket.
User& verifiedUser(Agency& agency, const Request& request)
{
    const auto [ticket, code, userType, userCode, id] = request.first<5>();
    if (code != TextedCode || !agency.state<PendingCodes>().tickets.remove(ticket))
        throw Refusal{QString("인증번호가 일치하지 않습니다. (시연용 인증번호: %1)").arg(TextedCode)};
    return agency.users.at(id);
}

Reply registerPhone(Agency& agency, const Request& request)
{
    verifiedUser(agency, request).phone = request.text(5);
    return {};
}

Reply registerPc(Agency& agency, const Request& request)
{
    if (User& user = verifiedUser(agency, request); user.pcs)
        user.pcs->append(request.text(5));
    return {};
}

const AreaRegistration registration({
    .requests = {{"LN02_01_V01", {fields(11), logIn}},
                 {"LN00_03_V01", {fields(5), sendCode}},
                 {"LN00_04_V01", {fields(6), registerPhone}},
                 {"LN00_05_V01", {fields(8), registerPc}}},
});

} // namespace
} // namespace standin
