#include "staff/users/Users.h"

#include "core/records/User.h"
#include "core/text/Strings.h"
#include "platform/Cp949.h"

namespace staff {
namespace {

constexpr int MasterLevel = 0;

int levelOf(const QString& kind)
{
    return toInt(kind.mid(1, 3), 10);
}

QString objectionToRegistration(const UserAccount& user, const QString& checkedId)
{
    if (user.id.size() < 4)
        return "사용자 ID는 4자 이상입니다.";
    if (checkedId.isEmpty())
        return "사용자 ID를 중복확인 해주세요.";
    if (checkedId != user.id)
        return "중복 확인 후에 사용자ID를 변경하였습니다.\r\n다시 중복확인 해주세요.";
    if (levelOf(user.kind) == MasterLevel)
        return "마스터 사용자는 등록할 수 없습니다.";
    return {};
}

QString objectionToRights(const UserAccount& user)
{
    const int ownLevel = levelOf(USER_INFO.USER_TYPE_CD);
    const bool ownRecord = user.id == USER_INFO.ID;
    if (ownLevel == MasterLevel)
        return ownRecord == (levelOf(user.kind) == MasterLevel) ? ""
                                                                : "마스터 사용자는 사용자 구분을 수정할 수 없습니다.";
    if (!ownRecord)
        return "자신의 아이디만 수정 가능합니다.";
    return levelOf(user.kind) == ownLevel ? "" : "사용자 구분을 수정할 수 없습니다.";
}

QString objectionToFields(const UserAccount& user)
{
    using platform::cp949Length;
    if (cp949Length(user.password) < 4 || cp949Length(user.password) > 20)
        return "사용자 비밀번호는 4~20자리 입니다.";
    if (user.password.contains(u' '))
        return "비밀번호에 공백입력을 할 수 없습니다.";
    if (user.phone.size() > 15)
        return "전화번호는 최대 15자리 입니다.";
    if (cp949Length(user.name) > 32)
        return "사용자명은 최대 32자리 입니다.";
    if (cp949Length(user.memo) > 200)
        return "메모는 최대 200자리 입니다.";
    return {};
}

} // namespace

const RowLayout& userLayout()
{
    using enum UserField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Serial, "User")
                                        .mayEndAfter({static_cast<int>(Store), static_cast<int>(Memo)})
                                        .with(FieldForm::FreeText, {Name, Memo})
                                        .with(FieldForm::Code, {Id, Kind, HeadOffice, Branch, Store})
                                        .with(FieldForm::Number, {Serial})
                                        .with(FieldForm::Flag, {Status})
                                        .with(FieldForm::Phone, {Phone});
    return layout;
}

Request usersRequest()
{
    return {.id = "CS07_24_V01", .params = {USER_INFO.USER_CODE, USER_INFO.USER_TYPE_CD}};
}

Request userRequest(const QString& serial)
{
    return {.id = "CS07_25_V01", .params = {serial}};
}

Request idCheckRequest(const QString& id)
{
    return {.id = "CS07_26_V01", .params = {id}};
}

Request saveRequest(const UserAccount& user)
{
    return {.id = "CS07_27_V01",
            .params = {user.id, user.status, user.serial, user.password, user.name, user.kind, USER_INFO.ID, user.phone,
                       user.memo, USER_INFO.HD, USER_INFO.BR, USER_INFO.ST}};
}

QString objectionTo(const UserAccount& user, const QString& checkedId)
{
    QString objection = user.serial.isEmpty() ? objectionToRegistration(user, checkedId) : QString();
    if (objection.isEmpty())
        objection = objectionToRights(user);
    return objection.isEmpty() ? objectionToFields(user) : objection;
}

} // namespace staff
