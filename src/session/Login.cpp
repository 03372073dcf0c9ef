#include "session/Login.h"

#include "core/SessionState.h"
#include "core/SystemServices.h"
#include "core/records/SettingFlag.h"
#include "core/request/Connection.h"
#include "core/request/RowLayout.h"
#include "core/uTcpClient.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "platform/Clock.h"
#include "session/CodeTables.h"
#include "session/Settings.h"
#include "session/Sounds.h"
#include "session/WebAddresses.h"

namespace session {

namespace {

const QString LoginRequestId = "LN02_01_V01";

enum class LoginField {
    UserSerial,
    Name,
    UserTypeCode,
    HeadOffice,
    Branch,
    Store,
    DeviceSerial,
    GroupName,
    GroupCash,
    AuthPhone,
    ServerTime,
    BankCode,
    BankAccount,
    HasPin,
    ManagedGroup,
    ManagesDeliveries,
    PhoneRegistered,
    PcRegistered,
    GroupStatus,
    Services,
    Count
};

/// Older servers end the row earlier, from the bank account on; newer ones may add fields.
const RowLayout& loginLayout()
{
    using enum LoginField;
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .keyedBy(UserSerial, "User")
            .mayEndAfter({11, 12, 13, 14, 15, 16, 17, 18, 19})
            .mayGoOn()
            .with(FieldForm::FreeText, {Name, GroupName})
            .with(FieldForm::Code,
                  {UserSerial, UserTypeCode, HeadOffice, Branch, Store, DeviceSerial, BankCode, ManagedGroup})
            .with(FieldForm::Number, {GroupCash})
            .with(FieldForm::Phone, {AuthPhone, BankAccount})
            .with(FieldForm::DateTime, {ServerTime})
            .with(FieldForm::Flag, {HasPin, ManagesDeliveries, PhoneRegistered, PcRegistered, GroupStatus});
    return layout;
}

/// The session row of an accepted login; nothing when it cannot be read whole, which fails the login.
std::optional<Row> sessionRowOf(const Reply& reply)
{
    return reply.rows.empty() ? std::nullopt : loginLayout().read(LoginRequestId, reply.rows.front());
}

constexpr int LowestGrade = 10;
constexpr int ServerUtcOffsetSeconds = 9 * 3600;

Params sSaveLoginSend;

Params loginParams()
{
    return {USER_INFO.ID,        USER_INFO.PW, USER_INFO.MC,         "P",
            GetOSMajorVersion(), "",           USER_INFO.GUBUN_MODE, QString(GS_VERSION).remove(u'.'),
            GS_BUILD_VER,        "",           GS_DEVICE_CD.right(1)};
}

Reply sendLogin(const Params& params)
{
    return SendOnce({.id = LoginRequestId, .callType = "SLG1", .params = params});
}

QString failureOf(const Reply& reply)
{
    if (!reply.received)
        return LAN_NET_FAIL + LAN_LOGIN_FAIL;
    if (!QStringList{"1", "3", "4", "9"}.contains(reply.code))
        return reply.code + ":" + reply.message;
    return reply.rows.empty() ? LAN_LOGIN_FAIL : QString();
}

/// False for a system user, of whom only the type is taken.
bool applySessionRow(const Row& row)
{
    using enum LoginField;
    TUSER_INFO& user = USER_INFO;
    user.USER_TYPE_CD = row.value(UserTypeCode);
    const QString type = user.userType();
    if (type == UserType::System)
        return false;

    user.USER_SEQ_NO = row.value(UserSerial);
    user.NM = row.value(Name);
    user.HD = row.value(HeadOffice);
    user.BR = row.value(Branch);
    user.ST = row.value(Store);
    if (type == UserType::Branch)
        user.USER_CODE = row.value(Branch);
    else if (type == UserType::HeadOffice || type == UserType::Operator)
        user.USER_CODE = row.value(HeadOffice);
    user.BR_DVRY_YN = type == UserType::Branch && !row.view(ManagedGroup).trimmed().isEmpty() ? "Y" : "N";

    user.DEV_SEQ_NO = row.value(DeviceSerial);
    user.GRP_NAME = row.value(GroupName);
    user.GRP_CASH = row.value(GroupCash);
    user.AUTH_TEL = row.value(AuthPhone);
    GS_LOGIN_TIME = row.value(ServerTime);
    user.VBank_Code = row.value(BankCode);
    user.VBank = row.value(BankAccount).trimmed();
    user.PIN_NUM_YN = row.value(HasPin);
    user.MNG_DVRY_TYPE_CD = row.value(ManagedGroup);
    if (row.size() > FieldIndex(ManagesDeliveries).position)
        user.DVRY_MNG_YN = row.value(ManagesDeliveries);
    user.DATA_STATUS = user.GRP_STATUS = row.value(GroupStatus);
    proc_SetServiceFlags(row.value(Services));
    return true;
}

/// The program's present becomes the server's Korean wall time, on this computer's clock or beside it: where the
/// installation asks for it the system's clock is set to the server's time in UTC, and in every case the program keeps
/// the difference that remains between the computer's local time and the server's. On a computer of the server's zone
/// whose clock took the setting nothing remains; elsewhere, or when the system refuses, the difference does the work.
void followServerClock()
{
    const std::optional<QDateTime> server = serverTimeOf(GS_LOGIN_TIME);
    if (!server)
        return;
    if (DEPLOYMENT.setClock)
        platform::setSystemClock(clockCorrection(*server));
    platform::setServerOffset(std::chrono::milliseconds(platform::systemNow().msecsTo(*server)));
}

void startSession()
{
    USER_INFO.UserAuthGrade = toInt(USER_INFO.USER_TYPE_CD.mid(1, 3), LowestGrade);
    USER_INFO.HDBR_MASTER_YN = USER_INFO.USER_TYPE_CD.mid(3, 1) == "0" && USER_INFO.isOfficeUser();
    USER_INFO.Ord_Read = 0;
    USER_INFO.ST_MSG_SYNC_DT = "";
    if (SettingFlag::isOn(USER_SET.Alam_Login))
        proc_playsound(Sound::Notice);
    followServerClock();
    GS_MSG_FILE = GS_CID_PATH + CleanFileName(GS_LOGIN_TIME + "_" + USER_INFO.ID) + ".Dat";
}

} // namespace

void resetSession()
{
    resetSessionState();
    for (CodeTable* table : {&CCB_O1, &CCB_O2, &CCB_O3, &CCB_O4, &CCB_O4_1, &CCB_O7, &CCB_O8, &CCB_WA, &CCB_UT, &CCB_BK,
                             &CCB_VAN, &CCB_MT, &CCB_STNO})
        *table = CodeTable();
    CCB_CID.clear();
    GS_CHK_STNO.clear();
    gsl_Out_DVRY.clear();
    sSaveLoginSend = Params();
}

void saveLoginChoices(LoginChoices choices)
{
    USER_SET.SaveId = choices.saveId ? "Y" : "N";
    USER_SET.SavePw = choices.savePassword ? "Y" : "N";
    saveSettings(USER_INFO.GUBUN, USER_SET.SaveId, USER_INFO.ID, USER_SET.SavePw, USER_INFO.PW);
}

LoginResult attemptLogin()
{
    proc_SetUserGubunValue();
    GetServerInfo();

    const Params params = loginParams();
    const Reply reply = sendLogin(params);
    if (const QString failure = failureOf(reply); !failure.isEmpty())
        return {.failure = failure};

    const std::optional<Row> row = sessionRowOf(reply);
    if (!row)
        return {.failure = LAN_LOGIN_FAIL};
    if (!applySessionRow(*row))
        return {.failure = "시스템 사용자는 로그인 할 수 없습니다."};

    sSaveLoginSend = params;
    startSession();
    return {.phoneRegistered = row->view(LoginField::PhoneRegistered) == u"Y",
            .pcRegistered = row->view(LoginField::PcRegistered) == u"Y"};
}

void proc_SetServiceFlags(const QString& services)
{
    const QStringList codes = SplitList(u',', services);
    USER_INFO.SAMEDAY_NORMAL_TYPE = codes.contains("1001");
    USER_INFO.SAMEDAY_GANSUN_TYPE = codes.contains("1002");
    USER_INFO.SAMEDAY_JISUN_TYPE = codes.contains("1003");
}

void proc_CheckChangeLoginInfo()
{
    const Reply reply = sendLogin(sSaveLoginSend);
    if (!reply.received)
        ShowMsgBox(failureOf(reply));
    const std::optional<Row> row = reply.ok() ? sessionRowOf(reply) : std::nullopt;
    if (!row)
        return;

    const QString managedGroup = USER_INFO.MNG_DVRY_TYPE_CD;
    if (!applySessionRow(*row))
        return;

    USER_INFO.HDBR_MASTER_YN = USER_INFO.UserAuthGrade == 0 && USER_INFO.isOfficeUser();
    // A user without a group of their own keeps the one that the store load chose, which the board relies on.
    if (USER_INFO.MNG_DVRY_TYPE_CD.isEmpty())
        USER_INFO.MNG_DVRY_TYPE_CD = managedGroup;
}

std::optional<QDateTime> serverTimeOf(const QString& serverTime)
{
    const QString digits = serverTime.left(14);
    const QDate date = QDate::fromString(digits.left(8), "yyyyMMdd");
    const QTime time = QTime::fromString(digits.mid(8), "HHmmss");
    const QDateTime present = platform::now();
    if (!date.isValid() || !time.isValid() || digits == formatTime(toLocalTime(present), TimeFormat::DateTimeDigits))
        return {};
    return QDateTime(date, time).addMSecs(present.time().msec());
}

QDateTime clockCorrection(const QDateTime& serverTime)
{
    return QDateTime(serverTime.date(), serverTime.time(), Qt::UTC).addSecs(-ServerUtcOffsetSeconds);
}

} // namespace session
