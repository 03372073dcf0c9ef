#include "session/Login.h"

#include "core/request/Connection.h"
#include "core/ugnl.h"
#include "session/CodeTables.h"
#include "session/WebAddresses.h"
#include "support/SessionTest.h"

using namespace session;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

const QString LoginId = "LN02_01_V01";

class Login : public SessionTest {
protected:
    LoginResult attemptWith(const ScriptedReply& reply)
    {
        server.script(LoginId, reply);
        return attemptLogin();
    }
};

TEST_F(Login, SendsItsParametersAndFillsTheSession)
{
    USER_INFO.ID = "../kim";
    USER_INFO.PW = "pw";
    GS_BUILD_VER = "202603011200";
    GS_DEVICE_CD = "D7";
    const QString row = "11|김운영|5020|H1|B1|S1|22|강남|900|0101|20260302123000|0004| 123 |Y|G1|N|Y|N|1|1003,1001,9";

    const LoginResult result = attemptWith({.code = "3", .rows1 = {row.split(u'|')}});

    EXPECT_EQ(server.lastRequest(LoginId).callType, "SLG1");
    EXPECT_THAT(server.lastRequest(LoginId).params,
                ElementsAre("../kim", "pw", HasText("[A]"), "P", _, "", "R", "1192", "202603011200", "", "7"));
    EXPECT_TRUE(result.accepted() && result.phoneRegistered && !result.pcRegistered);
    const TUSER_INFO& user = USER_INFO;
    EXPECT_THAT(
        (QStringList{user.USER_SEQ_NO, user.NM, user.HD, user.ST, user.USER_CODE, user.BR_DVRY_YN, user.DEV_SEQ_NO,
                     user.GRP_NAME, user.GRP_CASH, user.AUTH_TEL, user.VBank_Code, user.VBank, user.PIN_NUM_YN,
                     user.MNG_DVRY_TYPE_CD, user.DVRY_MNG_YN, user.GRP_STATUS, user.DATA_STATUS}),
        ElementsAre("11", "김운영", "H1", "S1", "B1", "Y", "22", "강남", "900", "0101", "0004", "123", "Y", "G1", "N",
                    "1", "1"));
    EXPECT_EQ(user.UserAuthGrade, 20);
    EXPECT_TRUE(user.HDBR_MASTER_YN);
    EXPECT_THAT((QList{user.SAMEDAY_NORMAL_TYPE, user.SAMEDAY_GANSUN_TYPE, user.SAMEDAY_JISUN_TYPE}),
                ElementsAre(1, 0, 1));
    EXPECT_EQ(GS_MSG_FILE, GS_CID_PATH + "20260302123000_..kim.Dat");
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0"));
}

TEST_F(Login, SaysWhyItFailed)
{
    EXPECT_EQ(attemptWith({.code = "2", .message = "정지"}).failure, "2:정지");
    EXPECT_EQ(attemptWith({}).failure, "로그인에 실패했습니다.");
    EXPECT_EQ(attemptWith({.rows1 = {{"1", "", "9000"}}}).failure, "시스템 사용자는 로그인 할 수 없습니다.");
    server.stop();
    EXPECT_EQ(attemptLogin().failure, "인터넷 연결이 원활하지 정보 요청에 실패했습니다.로그인에 실패했습니다.");
    EXPECT_THAT(takeSounds(), ElementsAre());
}

TEST_F(Login, ASessionRowIsReadWholeOrTheLoginFails)
{
    // The name holds the separator once: the codes around it place the surplus.
    const QString split = "11|김|운영|5020|H1|B1|S1|22|강남|900|0101|20260302123000|0004|123|Y|G1|N|Y|Y|1|1001";
    EXPECT_TRUE(attemptWith({.rows1 = {split.split(u'|')}}).accepted());
    EXPECT_EQ(USER_INFO.NM, "김│운영");
    EXPECT_EQ(USER_INFO.USER_TYPE_CD, "5020");
    EXPECT_EQ(USER_INFO.GRP_NAME, "강남");
    EXPECT_EQ(USER_INFO.GRP_STATUS, "1");

    // So do the name and the group's name: no single reading fits, and no field is taken shifted.
    const QString twice = "12|김|철수|5020|H2|B2|S2|23|강|북|900|0101|20260302123000|0004|123|Y|G2|N|Y|Y|1|1001";
    EXPECT_EQ(attemptWith({.rows1 = {twice.split(u'|')}}).failure, "로그인에 실패했습니다.");
    server.script(LoginId, {.rows1 = {twice.split(u'|')}});
    proc_CheckChangeLoginInfo();
    EXPECT_EQ(USER_INFO.NM, "김│운영");
    EXPECT_EQ(USER_INFO.HD, "H1");
    EXPECT_THAT(installation.log(), Contains(HasText("LN02_01_V01 User is 12 left out")));
}

TEST_F(Login, MissingTrailingFieldsAreEmpty)
{
    USER_INFO.DVRY_MNG_YN = "Y";

    const LoginResult result = attemptWith({.rows1 = {{"1", "이름", "7x", "H1"}}});

    EXPECT_TRUE(result.accepted() && !result.phoneRegistered);
    EXPECT_EQ(USER_INFO.USER_CODE, "H1");
    EXPECT_EQ(USER_INFO.UserAuthGrade, 10);
    EXPECT_EQ(USER_INFO.DVRY_MNG_YN, "Y");
}

TEST_F(Login, ARefreshTakesOnlyCodeOneAndKeepsGradeAndDefaultGroup)
{
    logIn("head2");
    const QString group = USER_INFO.MNG_DVRY_TYPE_CD;
    ASSERT_FALSE(group.isEmpty());

    server.script(LoginId, {.code = "3", .rows1 = {{"1", "무시", "7000"}}});
    proc_CheckChangeLoginInfo();
    EXPECT_NE(USER_INFO.NM, "무시");

    server.script(LoginId, {.rows1 = {{"1", "새이름", "7000"}}});
    proc_CheckChangeLoginInfo();
    EXPECT_EQ(server.lastRequest(LoginId).text(0), "head2");
    EXPECT_EQ(USER_INFO.NM, "새이름");
    EXPECT_EQ(USER_INFO.UserAuthGrade, 2);
    EXPECT_FALSE(USER_INFO.HDBR_MASTER_YN);
    EXPECT_EQ(USER_INFO.MNG_DVRY_TYPE_CD, group);
    EXPECT_THAT(boxes.take(), ElementsAre());
}

TEST_F(Login, TheClockCorrectionIsTheServersTimeInUtc)
{
    EXPECT_EQ(clockCorrection(QDateTime({2024, 3, 1}, {7, 30})), QDateTime({2024, 2, 29}, {22, 30}, Qt::UTC));
    EXPECT_EQ(clockCorrection(QDateTime({2024, 1, 1}, {3, 0, 0, 123})),
              QDateTime({2023, 12, 31}, {18, 0, 0, 123}, Qt::UTC));
    // The present may tick into the server's second after the server's time was read: that time is still converted.
    clock.advance(250ms);
    EXPECT_EQ(clockCorrection(QDateTime({2026, 3, 2}, {12, 30, 0, 250})),
              QDateTime({2026, 3, 2}, {3, 30, 0, 250}, Qt::UTC));
    EXPECT_FALSE(serverTimeOf("20260302123000"));
    EXPECT_FALSE(serverTimeOf(""));
}

TEST_F(Login, TheProgramKeepsToTheServersTimeWithoutSettingTheClock)
{
    const auto presentAfterLoginAt = [&](const QString& serverTime) {
        attemptWith({.rows1 = {{"1", "이름", "7000", "H1", "", "", "", "", "", "", serverTime}}});
        return platform::now();
    };
    clock.advance(250ms);

    EXPECT_EQ(presentAfterLoginAt("20260302124000"), QDateTime({2026, 3, 2}, {12, 40, 0, 250}));
    EXPECT_EQ(presentAfterLoginAt("20260302124000"), QDateTime({2026, 3, 2}, {12, 40, 0, 250}));
    EXPECT_EQ(presentAfterLoginAt("20260302122000123"), QDateTime({2026, 3, 2}, {12, 20, 0, 250}));
    EXPECT_EQ(presentAfterLoginAt("20260303000500"), QDateTime({2026, 3, 3}, {0, 5, 0, 250}));
    EXPECT_EQ(presentAfterLoginAt("2026030x000500"), QDateTime({2026, 3, 3}, {0, 5, 0, 250}));
    EXPECT_EQ(platform::systemNow(), QDateTime({2026, 3, 2}, {12, 30, 0, 250}));
    clock.advance(1s);
    EXPECT_EQ(platform::now(), QDateTime({2026, 3, 3}, {0, 5, 1, 250}));
    EXPECT_THAT(systemClock.takeSettings(), ElementsAre());

    resetSession();
    EXPECT_EQ(platform::now(), QDateTime({2026, 3, 2}, {12, 30, 1, 250}));
}

TEST_F(Login, SetClockSetsTheSystemsClockInUtcAndThePresentIsTheServersEitherWay)
{
    DEPLOYMENT.setClock = true;
    const auto logInAt = [&](const QString& serverTime) {
        attemptWith({.rows1 = {{"1", "이름", "7000", "H1", "", "", "", "", "", "", serverTime}}});
    };
    clock.advance(250ms);

    logInAt("20240301073000");
    EXPECT_THAT(systemClock.takeSettings(), ElementsAre(QDateTime({2024, 2, 29}, {22, 30, 0, 250}, Qt::UTC)));
    // The recorder leaves the computer's clock as it was, as a computer outside the server's zone shows it.
    EXPECT_EQ(platform::now(), QDateTime({2024, 3, 1}, {7, 30, 0, 250}));
    logInAt("20240301073000");
    EXPECT_THAT(systemClock.takeSettings(), ElementsAre());

    systemClock.setAccepted(false);
    logInAt("20240101030000");
    EXPECT_THAT(systemClock.takeSettings(), ElementsAre(QDateTime({2023, 12, 31}, {18, 0, 0, 250}, Qt::UTC)));
    EXPECT_EQ(platform::now(), QDateTime({2024, 1, 1}, {3, 0, 0, 250}));
}

using WebAddresses = SessionTest;

TEST_F(WebAddresses, DefaultsFollowRunModeAndEdition)
{
    DEPLOYMENT = {.dispatchHost = "live",
                  .testDispatchHost = "test",
                  .adminHost = "admin",
                  .partnerAdminHost = "partner",
                  .coordinateHost = "geo",
                  .testWebHost = "web"};
    const auto defaultsOf = [](int edition, const char* runMode) {
        setEdition(edition);
        USER_INFO.GUBUN = runMode;
        proc_SetUserGubunValue();
        return QString("%1:%2 %3 %4").arg(GS_SVR_HOST).arg(GI_SVR_PORT).arg(GS_URL_ADMIN_PAGE, GS_URL_ADDR_SEARCH2);
    };

    EXPECT_EQ(defaultsOf(2, "R"),
              "live:7996 http://partner/LINKAGE/LINKAGE_SPEED_LOGIN.asp http://geo:8091/kakaoGISXY_V02.asp");
    EXPECT_THAT(defaultsOf(0, "R"), HasText("test:7995 http://admin/"));
    EXPECT_EQ(defaultsOf(11, "T"), "test:8995 http://web:8080/LINKAGE/LINKAGE_SPEED_LOGIN.asp "
                                   "http://web:8080/linkage/kakao/kakaoGISXY_V02.asp");
    EXPECT_THAT(defaultsOf(11, "X"), HasText("test:8995 http://web:8080/"));
    EXPECT_EQ(GS_URL_PAY_SEND, "");
}

TEST_F(WebAddresses, TheConfigurationReplacesThem)
{
    connectToServer();
    const auto row = [](const QString& type, const char* name, const char* value) {
        return QStringList{type, name, value, "", "", "0"};
    };
    server.script("CS00_10_V01",
                  {.rows1 = {row("CAURL", "ADMIN_PAGE", "a"), row("CAURL", "ADMIN_PAGE_JEV", "jev"),
                             row("CAURL", "PAY_SEND_URL", "pay"), row("CAURL", "OTHER", "x"),
                             row("CID", "본사", "10.0.0.1"), row("ATIM", "", "11301330"), row("ATIM", "", "1234567"),
                             row("CALOG", "", "Y"), row(GS_DEVICE_CD, "", "cfg")}},
                  Repeat::Always);

    proc_Load_Config();
    EXPECT_THAT(server.lastRequest("CS00_10_V01").params, ElementsAre("", "", "1", ""));
    EXPECT_THAT((QStringList{GS_URL_ADMIN_PAGE, GS_URL_PAY_SEND, GS_ATIM_FROM, GS_ATIM_TO, GS_CALOG, GS_DEVICE_CFG}),
                ElementsAre("a", "pay", "1130", "1330", "Y", "cfg"));

    setEdition(2);
    proc_Load_Config();
    EXPECT_EQ(GS_URL_ADMIN_PAGE, "jev");
    EXPECT_EQ(CONFIG_CODE_LIST.size(), 9U);
    EXPECT_THAT(CCB_CID, ElementsAre(testing::FieldsAre("10.0.0.1", "본사")));
}

} // namespace
