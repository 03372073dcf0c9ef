#include "e2e/RealDesktop.h"
#include "platform/Cp949.h"
#include "platform/IniFile.h"
#include "platform/Process.h"
#include "support/ClientTest.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>

using testing::Contains;

namespace {

constexpr int PatienceMs = 30'000;

/// The main window fills the screen of 1280×800 below the window manager's title bar; the places of its controls
/// below are taken from its screenshots at that size. The middles of the top bar's buttons come first.
const QList<std::pair<QString, int>> TopBar{{"홈", 100},       {"접수", 165}, {"인쇄", 230},   {"배달&TAKE", 302},
                                            {"과거배송", 372}, {"상품", 438}, {"설정", 503},   {"관리자웹", 567},
                                            {"정산", 633},     {"직원", 698}, {"가맹점", 762}, {"통계", 827},
                                            {"관제", 892}};
constexpr int TopBarY = 31;

/// The installed client, started as a process of its own on an X server of the test's own, against the stand-in, with
/// a caller-ID box on a pseudo-terminal and a receipt printer on a TCP port.
class WorkingDayTest : public ClientTest {
protected:
    void SetUp() override
    {
        if (!RealDesktop::available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed, so the installed client cannot be worked here.";
        desktop.emplace();
        ASSERT_TRUE(desktop->started());
        server.setTime(QDateTime::currentDateTime());

        QProcess install;
        install.start("cmake", {"--install", HULPLOR_BUILD_DIR, "--prefix", installation.folder()});
        ASSERT_TRUE(install.waitForFinished(PatienceMs) && install.exitCode() == 0)
            << install.readAllStandardError().toStdString();
        installation.addAddressFiles();

        const int handle = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_TRUE(terminal.open(handle, QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::AutoCloseHandle));
        ASSERT_EQ(unlockpt(handle), 0);
        ASSERT_TRUE(printer.listen(QHostAddress::LocalHost));

        platform::IniFile settings(installation.path("HULPLOR_env.ini"));
        const platform::IniFile::Batch batch(settings);
        settings.writeString("COMCID1", "USE", "1");
        settings.writeString("COMCID1", "iType", "1");
        settings.writeString("COMCID1", "COMNAME", ptsname(handle));
        settings.writeString("COMCID1", "RATE", "19200");
        settings.writeString("COMCID1", "CH1", "S000004");
        settings.writeString("Print1", "USE", "1");
        settings.writeString("Print1", "TYPE", "1");
        settings.writeString("Print1", "NAME", "127.0.0.1");
        settings.writeString("Print1", "RAGE", QString::number(printer.serverPort()));
    }

    void TearDown() override
    {
        if (client.state() != QProcess::NotRunning) {
            client.kill();
            client.waitForFinished();
        }
        if (desktop) {
            for (const QString name : {"UpdaterHULPLOR", "HULPLOR"})
                EXPECT_FALSE(platform::isProgramRunning(installation.path(name)));
        }
        desktop.reset();
    }

    /// Starts the client and logs in; returns its main window.
    QString logIn()
    {
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        client.setWorkingDirectory(installation.folder());
        // A machine without a browser, whatever this one has: the client finds no program to open a page with.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", noPrograms.path());
        environment.remove("BROWSER");
        environment.remove("DEFAULT_BROWSER");
        client.setProcessEnvironment(environment);
        client.start(installation.path("HULPLOR"), {});
        if (RealDesktop::focusWindow("로그인").isEmpty())
            return {};
        RealDesktop::screenshot("day-01-login");
        RealDesktop::type("head");
        RealDesktop::keys({"Return"});
        RealDesktop::type("1234");
        RealDesktop::keys({"Return"});
        const QString main = RealDesktop::focusWindow("^우르센$");
        EXPECT_EQ(RealDesktop::size(main), QSize(1280, 781));
        const bool polling = QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() >= 2; }, PatienceMs);
        return polling ? main : QString();
    }

    void openPage(const QString& main, const QString& caption)
    {
        const auto button = std::ranges::find(TopBar, caption, &std::pair<QString, int>::first);
        ASSERT_NE(button, TopBar.end());
        RealDesktop::click(main, {button->second, TopBarY});
        QTest::qWait(700);
    }

    /// Closes the main window as its user would, answers the question and waits for the end.
    bool closeProgram(const QString& main)
    {
        RealDesktop::xdotool({"windowactivate", "--sync", main});
        RealDesktop::keys({"alt+F4"});
        // A question, if there is one, is answered with its first button.
        if (!QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 1500)) {
            RealDesktop::screenshot("closing");
            RealDesktop::keys({"Return"});
        }
        const bool ended = client.state() == QProcess::NotRunning || client.waitForFinished(PatienceMs);
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0);
        return ended && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    }

    /// Waits until the stand-in has received so many of the request, its notice has closed by itself and the board
    /// has polled once more.
    bool sent(const QString& id, int count)
    {
        const bool received = QTest::qWaitFor([&] { return server.requests(id).size() >= count; }, PatienceMs);
        QTest::qWait(1800);
        const qsizetype polls = server.requests("CS01_01_V05").size();
        return received
               && QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() > polls + 1; }, PatienceMs);
    }

    /// What the printer has received, with its control bytes made legible: ESC is "^", GS "~".
    QString printed()
    {
        QByteArray bytes;
        while (printer.hasPendingConnections() || printer.waitForNewConnection(2000)) {
            QTcpSocket* socket = printer.nextPendingConnection();
            while (socket->waitForReadyRead(1000)) {
            }
            bytes += socket->readAll();
        }
        QString text = platform::fromCp949(bytes).replace("\r\n", "\n").replace(u'\x1B', u'^').replace(u'\x1D', u'~');
        for (const int code : {0x00, 0x01, 0x05, 0x10, 0x11})
            text.replace(QChar(code), QString::number(code, 16));
        return text;
    }

    std::optional<RealDesktop> desktop;
    const QTemporaryDir noPrograms;
    QFile terminal;
    QTcpServer printer;
    QProcess client;
};

TEST_F(WorkingDayTest, EveryTopBarPageOpensAndTheProgramEndsWithWindowsOpen)
{
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty());
    for (qsizetype index = 0; index < TopBar.size(); ++index) {
        const QString name = QString("pages-%1").arg(index + 1, 2, 10, QChar('0'));
        openPage(main, TopBar[index].first);
        RealDesktop::screenshot(name);
        if (TopBar[index].first == "접수") {
            // The box asks which entry window; the delivery one comes with the store list.
            RealDesktop::keys({"Return"});
            QTest::qWait(1000);
            RealDesktop::screenshot(name + "-delivery");
        }
        if (TopBar[index].first == "관리자웹") {
            // With no browser to open the page in, a box says so over the main window, of the same title.
            EXPECT_FALSE(RealDesktop::focusWindow("^우르센$", 2).isEmpty());
            RealDesktop::screenshot(name + "-no-browser");
            RealDesktop::keys({"Return"});
            EXPECT_TRUE(QTest::qWaitFor([] { return RealDesktop::windows("^우르센$").size() == 1; }, PatienceMs));
        }
    }
    EXPECT_THAT(RealDesktop::windows("배송원관제"), testing::SizeIs(1));
    const qsizetype polls = server.requests("CS01_01_V05").size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() > polls; }, PatienceMs));
    EXPECT_TRUE(closeProgram(main));
}

TEST_F(WorkingDayTest, ACallBecomesAnOrderThatIsPrintedDispatchedAndCompleted)
{
    const QString main = logIn();
    ASSERT_FALSE(main.isEmpty());
    EXPECT_THAT(server.httpRequests(),
                Contains(testing::Field(&standin::HttpRequest::path, "/update/KEP_MAIN_INFO.xml")));
    RealDesktop::screenshot("day-02-home");

    // The box on line 1 hears a caller; the entry tab that opens looks the customer up.
    terminal.write("\x02"
                   "1I01012345678\x03");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests("CS01_03_V02").isEmpty(); }, PatienceMs));
    EXPECT_EQ(server.lastRequest("CS01_03_V02").text(1), "01012345678");
    QTest::qWait(1000);
    RealDesktop::screenshot("day-03-call");
    RealDesktop::click(main, {508, 338});
    QTest::qWait(1500);
    RealDesktop::screenshot("day-04-address");
    // The first of the store's frequent address names; its fee comes from the server.
    RealDesktop::click(main, {1000, 321});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests("CS01_09_V03").isEmpty(); }, PatienceMs));
    QTest::qWait(500);
    RealDesktop::screenshot("day-05-address-picked");
    // Goods from the menu board: one 막국수 and one 사이다, by their "+" buttons.
    RealDesktop::click(main, {991, 138});
    QTest::qWait(1500);
    RealDesktop::screenshot("day-06-menu");
    RealDesktop::click(main, {1071, 367});
    QTest::qWait(300);
    RealDesktop::click(main, {901, 443});
    QTest::qWait(500);
    RealDesktop::screenshot("day-07-goods");
    // "접수" saves the order with its goods, and the printer gets the receipts.
    RealDesktop::click(main, {702, 724});
    QTest::qWait(1500);
    RealDesktop::screenshot("day-08-saved");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests("CS01_05_V06").isEmpty(); }, PatienceMs));
    const standin::Request saved = server.lastRequest("CS01_05_V06");
    EXPECT_EQ(saved.text(4), "01012345678");
    EXPECT_EQ(saved.text(6), "서울 강남구 논현동 601-1");
    EXPECT_EQ(saved.text(11), "9000");
    EXPECT_EQ(saved.text(29), "막국수외 1건");

    // The delivery copy and the kitchen copy, as the printer's settings ask.
    const QStringList receipt = printed().split('\n');
    EXPECT_THAT(receipt, Contains("^a1~!11VesTo 배달용 (31)"));
    EXPECT_THAT(receipt, Contains("~!1고객번호: ~!11010-1234-5678"));
    EXPECT_THAT(receipt, Contains("막국수                  7,000    1   7,000"));
    EXPECT_THAT(receipt, Contains("사이다                  2,000    1   2,000"));
    EXPECT_THAT(receipt, Contains("받을금액: 9,000원"));
    EXPECT_THAT(receipt, Contains("^a1~!11VesTo 주방용 (31)"));
    // On the board, the row's menu asks for a rider, dispatches one and completes the order.
    openPage(main, "배달&TAKE");
    QTest::qWait(2000);
    RealDesktop::screenshot("day-09-board");
    RealDesktop::click(main, {400, 345}, "3");
    QTest::qWait(700);
    RealDesktop::screenshot("day-10-menu");
    RealDesktop::click(main, {452, 390});
    QTest::qWait(1000);
    RealDesktop::screenshot("day-11-requested");
    RealDesktop::keys({"Return"});
    ASSERT_TRUE(sent("CS01_11_V02", 1));
    RealDesktop::click(main, {400, 345}, "3");
    QTest::qWait(700);
    RealDesktop::screenshot("day-12-menu");
    RealDesktop::click(main, {447, 534});
    QTest::qWait(1500);
    RealDesktop::screenshot("day-13-picker");
    const QString picker = RealDesktop::focusWindow("배송원 배차");
    ASSERT_FALSE(picker.isEmpty());
    RealDesktop::click(picker, {595, 97});
    QTest::qWait(1000);
    RealDesktop::screenshot("day-14-dispatch");
    RealDesktop::keys({"Return"});
    ASSERT_TRUE(sent("CS01_18_V03", 1));
    RealDesktop::click(main, {400, 345}, "3");
    QTest::qWait(700);
    RealDesktop::screenshot("day-15-menu");
    RealDesktop::click(main, {441, 444});
    QTest::qWait(1000);
    RealDesktop::keys({"Return"});
    ASSERT_TRUE(sent("CS01_11_V02", 2));
    RealDesktop::screenshot("day-16-completed");
    const QString order = server.lastRequest("CS01_18_V03").text(0);
    EXPECT_EQ(order.right(6), "000031");
    EXPECT_EQ(server.lastRequest("CS01_18_V03").text(3), "W00001");
    QStringList changes;
    for (const standin::Request& change : server.requests("CS01_11_V02"))
        changes << change.text(0) + ":" + change.text(3) + ">" + change.text(4);
    EXPECT_THAT(changes, testing::ElementsAre(order + ":1001>2001", order + ":3001>4001"));
    // The ledger of the cash.
    openPage(main, "정산");
    server.clearRequests();
    RealDesktop::click(main, {737, 140});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests("CS04_01_V04").isEmpty(); }, PatienceMs));
    QTest::qWait(1000);
    RealDesktop::screenshot("day-17-ledger");
    EXPECT_TRUE(closeProgram(main));
}

} // namespace
