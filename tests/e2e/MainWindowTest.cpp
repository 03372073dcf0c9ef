/*
 * Drives the whole program against a test server and checks what the main window shows, sends and
 * refuses. Most tests log in through start, let program time go by with pass, click widgets found
 * by their names, and then read labels, grids, message boxes or the requests the server has
 * recorded. Web requests arrive in their own time and are waited for instead. The launcher cases
 * take another route: they are registered as walks when the program loads, and a parameterised
 * test runs each by its name on a screen. The connection times are checked without any window.
 */
#include "core/AesLib.h"
#include "core/ugnl.h"
#include "e2e/WalkOnScreen.h"
#include "mainwindow/services/DeliveryAppReceiver.h"
#include "mainwindow/storestatus/StoreStatus.h"
#include "orderboard/ORDU.h"
#include "orderboard/sync/PollingLoop.h"
#include "platform/Files.h"
#include "session/Progress.h"
#include "support/ProgramTest.h"
#include "widgets/BrowserView.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MainWindowTest : public ProgramTest {
protected:
    QString label(const QString& name) const { return child<QLabel>(window(), name)->text(); }
    GridDriver stores() const { return {window(), "CTV_STLIST_VIEW"}; }

    /// Waits until the stand-in's web side has been asked for the path.
    standin::HttpRequest awaitHttp(const QString& path)
    {
        standin::HttpRequest found;
        const auto arrived = [&] {
            // The loop does not stop at a match, so when the path was asked for several times the
            // last request in the list is returned.
            for (const standin::HttpRequest& request : server.httpRequests()) {
                if (request.path == path)
                    found = request;
            }
            return found.path == path;
        };
        // A timeout marks the test as failed but does not end it; the caller then goes on with a
        // default request that has no fields.
        EXPECT_TRUE(QTest::qWaitFor(arrived, 60'000));
        return found;
    }
};

// One login and what it must lead to: usable holds the texts of the buttons joined by blanks, cash
// a piece that the cash label has to contain.
struct TopBarCase {
    const char* user;
    const char* usable;
    const char* cash;
};

// googletest finds this by argument-dependent lookup and names a failing case by its user instead
// of dumping the bytes of the struct.
void PrintTo(const TopBarCase& value, std::ostream* out)
{
    *out << value.user;
}

class TopBarTest : public MainWindowTest, public testing::WithParamInterface<TopBarCase> {};

TEST_P(TopBarTest, OffersWhatTheUserMayDo)
{
    start(GetParam().user);
    QStringList usable;
    for (const auto* button : window().topBar().findChildren<QToolButton*>()) {
        // isVisible is true only when the ancestors are shown too, so a button in a hidden part of
        // the bar does not count. The texts are joined in the order found, which makes the order
        // part of the check.
        if (button->isVisible() && button->isEnabled())
            usable << button->text();
    }
    EXPECT_EQ(usable.join(u' '), GetParam().usable);
    EXPECT_THAT(label("statusCash"), HasText(GetParam().cash));
}

// The doubled ampersand is Qt's way to show a single one in a button; text() returns it doubled,
// so it is doubled here.
constexpr auto Everything = "홈 접수 배달&&TAKE 과거배송 상품 설정 관리자웹 정산 직원 가맹점 통계 관제 동기화 원격";

// The sets are not nested: branch3 has 직원, 가맹점 and 관제 but no 통계, while operator has 관리자웹 and 통계
// but none of those three.
INSTANTIATE_TEST_SUITE_P(
    Users, TopBarTest,
    testing::Values(
        TopBarCase{"head", Everything, "페이:12,500,000"}, TopBarCase{"branch2", Everything, "페이:3,"},
        TopBarCase{"branch3", "홈 접수 배달&&TAKE 과거배송 상품 설정 직원 가맹점 관제 동기화 원격", "페이:????"},
        TopBarCase{"head4", "홈 배달&&TAKE 관제 동기화 원격", "페이:????"},
        TopBarCase{"operator", "홈 접수 배달&&TAKE 과거배송 상품 설정 관리자웹 통계 동기화 원격", "페이:"}));

// Goes through the login step by step and then reads the form fields of the recorded request for
// the home page, which proves what was sent and not merely what the window shows.
TEST_F(MainWindowTest, TheHomePageIsToldWhoIsLoggedIn)
{
    launch();
    submitLogin("branch");
    waitForStartUp();
    const auto fields = awaitHttp("/").fields;
    EXPECT_EQ(fields["USER_TYPE_CD"], "5000");
    EXPECT_EQ(fields["USER_ID"], "branch");
    EXPECT_EQ(fields["BR_CODE"], "B0001");
    EXPECT_EQ(fields["GRP_NAME"], "강남총판");
    EXPECT_EQ(label("statusName"), "총판명:강남총판");
}

TEST_F(MainWindowTest, SynchronisingShowsANewStoreAndReloadsTheBoard)
{
    start("branch");
    pass(11s);
    const int before = stores().rowCount();
    server.command("addStore", {{"name", "새로연 분식"}});
    // Cleared after the first polls, so that the first CS00_00_V01 looked at below is one sent
    // since the click.
    server.clearRequests();

    click(window(), "btnMainTopRefresh");
    EXPECT_EQ(stores().rowCount(), before + 1);
    EXPECT_THAT(stores().texts("CTV_STLIST_VIEW_ST_NM"), Contains("새로연 분식"));
    EXPECT_EQ(pageInFront(), "FRM_ORD");
    EXPECT_EQ(session::FRM_PROGRESS, nullptr);
    EXPECT_TRUE(window().isEnabled());

    pass(10s);
    // The third parameter is the key from the server's last answer. It is empty again here, so the
    // poll has begun afresh after the synchronisation.
    EXPECT_EQ(server.requests("CS00_00_V01").first().text(2), "");
    EXPECT_NE(stores().footer("CTV_STLIST_VIEW_CNTS"), "0") << "The rebuilt stores are counted again.";
}

TEST_F(MainWindowTest, TheBoardStopsPollingWhileSynchronising)
{
    start("branch");
    // The cast is unchecked and holds only as long as the board's page is a TFRM_ORD.
    const board::PollingLoop& polling = static_cast<TFRM_ORD*>(window().pages().find(shell::Page::Board))->polling();
    ASSERT_TRUE(polling.isRunning());
    // Empty until the signal comes. Comparing it with false therefore fails both when polling went
    // on and when syncStarted was never emitted.
    std::optional<bool> runningDuringSync;
    QObject::connect(program.get(), &shell::Program::syncStarted, program.get(),
                     [&] { runningDuringSync = polling.isRunning(); });

    click(window(), "btnMainTopRefresh");
    EXPECT_EQ(runningDuringSync, false);
    // Read straight after the click, so the synchronisation has to be over, and polling resumed,
    // by the time the click returns.
    EXPECT_TRUE(polling.isRunning());
}

// Follows one store through the panel: its count rises with the ten-second refresh, a search by
// name leaves it alone in the grid, and a column switched on or off stays so after a restart.
TEST_F(MainWindowTest, TheStorePanelCountsSearchesAndRemembersItsColumns)
{
    start("branch");
    pass(3s);
    click(window(), "atStoreStatusTab");
    EXPECT_EQ(label("lbStoreStatusRefresh"), "정보업데이트중");
    saveScreenshot(window(), "main-store-status");
    // The index is used again after the refresh, so the rows must keep their order until then.
    // Once the search has filtered the grid it no longer applies.
    const int row = stores().rowOf("CTV_STLIST_VIEW_ST_CD", "S000004");
    const int waiting = stores().text(row, "CTV_STLIST_VIEW_CNT1").toInt();

    server.command("addOrder", {{"store", "S000004"}, {"status", 2001}});
    pass(9s);
    // One second is left on the countdown after nine; the tenth brings the new count.
    EXPECT_EQ(label("lbStoreStatusRefresh"), "1초");
    pass(1s);
    EXPECT_EQ(stores().text(row, "CTV_STLIST_VIEW_CNT1").toInt(), waiting + 1);

    type(window(), "CTE_ST_NAME2", stores().text(row, "CTV_STLIST_VIEW_ST_NM"));
    press(window(), "CTE_ST_NAME2", Qt::Key_Return);
    EXPECT_THAT(stores().texts("CTV_STLIST_VIEW_ST_CD"), ElementsAre("S000004"));

    // The state is read and not assumed, so the test holds whether the column starts out shown or
    // hidden; it only asks that the click reversed it.
    const auto shown = stores().grid().column("CTV_STLIST_VIEW_TEL").visibility;
    click(window(), "chkStatusTel");
    // Ending the program and logging in again as the same user leaves stored settings as the only
    // way for the choice to survive.
    finish();
    start("branch");
    EXPECT_NE(stores().grid().column("CTV_STLIST_VIEW_TEL").visibility, shown);
}

TEST(StoreConnection, LastsSixMinutesAlsoAcrossMidnight)
{
    // At 12:00:00 a contact at 11:54:01 is 359 seconds old and counts as connected; one at
    // 11:54:00 is 360 seconds old and is shown as its time. At 00:01 a contact at 23:58 is three
    // minutes old, not a day ahead. A contact 30 seconds ahead of the clock still counts as
    // connected, one two minutes ahead does not. No contact at all gives 미접속.
    const std::tuple<QString, QTime, QString> cases[] = {{"", {12, 0}, "미접속"},
                                                         {"115401", {12, 0}, shell::StoreConnected},
                                                         {"115400", {12, 0}, "11:54"},
                                                         {"235800", {0, 1}, shell::StoreConnected},
                                                         {"235800", {0, 5}, "23:58"},
                                                         {"220000", {0, 1}, "22:00"},
                                                         {"120030", {12, 0}, shell::StoreConnected},
                                                         {"120200", {12, 0}, "12:02"},
                                                         {"045800", {5, 10}, "04:58"}};
    for (const auto& [contact, now, text] : cases)
        EXPECT_EQ(shell::connectionText(contact, now), text) << contact.toStdString();
}

TEST_F(MainWindowTest, TheGroupPollTakesItsStateAndPeriodsFromTheServer)
{
    start("branch");
    // The fields are read by position, so the row has its full 29 even though most stay empty.
    // Field 8, for example, arrives in WK_ATT_CNT as 7.
    QStringList row(29);
    row[0] = "8001";
    row[8] = "7";
    row[11] = "Y";
    row[12] = "0600";
    row[13] = "2200";
    server.script("CS00_00_V01", {.value = "key", .rows1 = {row}, .rows2 = {{"1", "100"}}});
    pass(11s);
    EXPECT_EQ(server.lastRequest("CS00_00_V01").callType, "CMM5");
    // The request was sent before its answer was known, so its key is still empty; the next poll,
    // within three more seconds, hands back the key received here.
    EXPECT_THAT(server.lastRequest("CS00_00_V01").params, ElementsAre("branch", HasText("8001"), ""));
    EXPECT_EQ(DVRY_GRP_INFO[0].WK_ATT_CNT, 7);
    EXPECT_FALSE(DVRY_GRP_INFO[0].MNG_YN);
    EXPECT_EQ(GI_MSG_CHK_TICKS, 60);

    pass(3s);
    EXPECT_EQ(server.lastRequest("CS00_00_V01").text(2), "key");
}

TEST_F(MainWindowTest, TheAdministrationIsEnteredByAPostThatLeavesNoFile)
{
    start("branch");
    click(window(), "btnMainTopAdmin");
    const QStringList opened = documents.take();
    ASSERT_EQ(opened.size(), 1);

    // The embedded browser plays the user's own; it lets no local file reach the web, so the page is served to it.
    server.scriptHttp("/opened.html", {.file = opened.first()});
    BrowserView browser;
    browser.show();
    browser.load(server.url("/opened.html"));
    // Nothing is clicked in the browser: loading the page is enough to send the form.
    const standin::HttpRequest signIn = awaitHttp("/LINKAGE/LINKAGE_SPEED_LOGIN.asp");
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.body, "USER_ID=branch&USER_PWD=1234");

    // Time moves on only after the form has arrived, because the browser needs the file until
    // then.
    pass(30s);
    EXPECT_FALSE(QFile::exists(opened.first()));
}

// Both the registration of the walks and the call that runs them pass this name; they have to
// agree.
constexpr char LauncherVariable[] = "HULPLOR_LAUNCHER_SCREEN";

/// The desktop's launcher as the program finds it on the path: none at all, or one that ends with that code after a
/// while, as xdg-open does with 3 when the machine has no browser.
struct LauncherCase {
    const char* name;
    std::optional<int> exitCode;
    // Whether the program must tell the user that the page did not open.
    bool refused;
};

const LauncherCase LauncherCases[]{
    {"None", std::nullopt, true}, {"FindsNoBrowser", 3, true}, {"OpensThePage", 0, false}};

void PrintTo(const LauncherCase& value, std::ostream* out)
{
    *out << value.name;
}

/// On a real X server, where the page goes to the desktop's launcher and not to a handler of the test's.
class LauncherWalk : public MainWindowTest {
public:
    explicit LauncherWalk(const LauncherCase& launcher)
        : m_launcher(launcher)
    {
    }

    // Written out by hand instead of with TEST_F because each instance takes a case through its
    // constructor and is registered at run time.
    void TestBody() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        start("branch");
        // QDesktopServices asks a registered handler first, so the one for files has to go before
        // the click or no launcher would be looked for.
        QDesktopServices::unsetUrlHandler("file");
        const QTemporaryDir folder;
        if (m_launcher.exitCode) {
            QFile script(folder.filePath("xdg-open"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // The full path of sleep is looked up now, because the script will run with a PATH
            // that holds nothing but its own folder. For the second case the script sleeps a
            // second and ends with 3.
            script.write(QString("#!/bin/sh\n%1 1\nexit %2\n")
                             .arg(QStandardPaths::findExecutable("sleep"))
                             .arg(*m_launcher.exitCode)
                             .toUtf8());
            // Closing writes the buffered text out; Linux also refuses to execute a file that is
            // still open for writing.
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", folder.path().toUtf8());
        // BROWSER can name a browser directly, which could open the page even in the case without
        // a launcher.
        const QByteArray browser = qgetenv("BROWSER");
        qunsetenv("BROWSER");
        click(window(), "btnMainTopAdmin");
        // A started process has its own copy of the environment, so the old values can return as
        // soon as the click is done.
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);

        const auto pages = [] { return QDir(platform::runtimeFilePath({})).entryList({"admin-*"}, QDir::Files); };
        // The launcher is never waited for: the page is there while it runs.
        if (m_launcher.exitCode) {
            EXPECT_THAT(pages(), testing::SizeIs(1));
        }
        if (m_launcher.refused) {
            QStringList shown;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // The wait calls this repeatedly and take removes what it returns, so the
                    // boxes are gathered outside the lambda for the check below.
                    shown += boxes.take();
                    return !shown.isEmpty();
                },
                10'000));
            EXPECT_THAT(shown,
                        ElementsAre("관리자웹을 열지 못했습니다.\r\n기본 웹 브라우저가 설치되어 있는지 확인하세요."));
            // The page that holds the password is gone at once.
            EXPECT_THAT(pages(), IsEmpty());
        } else {
            // Two seconds outlast the script's one, so its exit code has come in before the
            // absence of a message is checked.
            QTest::qWait(2'000);
            EXPECT_THAT(boxes.take(), IsEmpty());
            EXPECT_THAT(pages(), testing::SizeIs(1));
        }
    }

private:
    LauncherCase m_launcher;
};

// Runs while the file's globals are initialised, because googletest needs its tests registered
// before they are run. LauncherCases stands earlier in the same file and is therefore ready. The
// bool exists only to carry the initialiser.
[[maybe_unused]] const bool launcherWalksRegistered = [] {
    for (const LauncherCase& launcher : LauncherCases) {
        registerWalk(LauncherVariable, "LauncherOnScreen", launcher.name, __FILE__, __LINE__,
                     [launcher] { return new LauncherWalk(launcher); });
    }
    return true;
}();

class AdministrationOnScreen : public testing::TestWithParam<LauncherCase> {};

// Runs one registered walk by its full name, such as LauncherOnScreen.FindsNoBrowser. Suite and
// case name must match the registration.
TEST_P(AdministrationOnScreen, SaysWhenTheDesktopOpensNoBrowser)
{
    walkOnScreen({1200, 768}, LauncherVariable, QString("LauncherOnScreen.") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(, AdministrationOnScreen, testing::ValuesIn(LauncherCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, RemoteSupportSaysWhenItCannotBeInstalled)
{
    start();
    click(window(), "btnMainTopRemote");
    EXPECT_THAT(boxes.take(), ElementsAre("원격 프로그램을 설치 하겠습니다..",
                                          "원격 프로그램을 설치파일이 존재하지 않습니다 업데이트 받으세요."));
}

TEST_F(MainWindowTest, RemoteSupportSaysWhenItsInstallerCannotBeRun)
{
    start();
    // There, but no program.
    QFile installer(installation.path("ezHelpClient.exe"));
    ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
    // Two bytes are enough for the file to be found but not to be started, which leads past the
    // message of the test above to the next one.
    installer.write("MZ");
    installer.close();
    click(window(), "btnMainTopRemote");
    EXPECT_THAT(boxes.take(), ElementsAre("원격 프로그램을 설치 하겠습니다..", "원격 프로그램을 실행하지 못했습니다."));
}

TEST_F(MainWindowTest, AFatalPacketEndsTheProgramWithItsText)
{
    start();
    server.script("CS01_01_V05", {.code = "0", .message = "다른 곳에서 로그인했습니다.", .kind = PacketKind::Fatal});
    pass(3s);
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("다른 곳에서 로그인했습니다.")));
    EXPECT_TRUE(stopped);

    // Requests up to the end are dropped, so that any poll still alive after the fatal packet
    // would show up in the ten seconds that follow.
    server.clearRequests();
    pass(10s);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(MainWindowTest, OnlyADeliveryAppMessageWithTheSharedPhraseIsTaken)
{
    // The text is taken by value because QBuffer works on a byte array it may change.
    const auto encrypted = [](QByteArray plain, const QByteArray& phrase) {
        QBuffer source(&plain);
        QBuffer block;
        source.open(QIODevice::ReadOnly);
        block.open(QIODevice::WriteOnly);
        TEncryption(phrase, 0, 1024).EncryptStream(source, block);
        return block.data();
    };
    DEPLOYMENT.deliveryAppPassPhrase = "shared phrase";
    shell::DeliveryAppReceiver receiver;
    receiver.listen();
    QSignalSpy taken(&receiver, &shell::DeliveryAppReceiver::decrypted);

    // The first message has another tag and the second another phrase. The good one goes last, so
    // that the rejected ones have had their chance by the time it is taken.
    platform::sendLocalMessage("HULPLOR", 0x8063, encrypted("other tag", "shared phrase"));
    platform::sendLocalMessage("HULPLOR", 0x8064, encrypted("other phrase", "wrong phrase"));
    platform::sendLocalMessage("HULPLOR", 0x8064, encrypted("an order", "shared phrase"));
    ASSERT_TRUE(taken.wait());
    // wait returns at the first signal; handling the remaining events lets a second, wrong one be
    // counted too.
    QCoreApplication::processEvents();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0][0].toByteArray(), "an order");
}

} // namespace
