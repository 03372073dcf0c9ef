#include "e2e/RealDesktop.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "support/ClientTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using testing::Contains;

namespace {

// The limit for the waits written in this file; focusing a window keeps the 30 seconds of
// RealDesktop.
constexpr int PatienceMs = 60'000;

/// Counts the times that any process opens a file.
class Opens {
public:
    // The watch tells only of what happens after it is set, so this must exist before the program
    // under test starts.
    explicit Opens(const QString& path)
        : m_queue(inotify_init1(IN_NONBLOCK))
    {
        // Two events in a row that are alike are told as one, so the closes stand between the opens.
        inotify_add_watch(m_queue, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~Opens() { close_range(unsigned(m_queue), unsigned(m_queue), 0); } // the browser library has a close of its own
    Q_DISABLE_COPY_MOVE(Opens)

    int count()
    {
        // Empties the queue: read gives whole events only, and -1 once none is left, as the queue
        // does not block. The result is the total since construction, not since the last call.
        alignas(inotify_event) char events[4096];
        for (ssize_t size = 0; (size = read(m_queue, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                m_count += (event->mask & IN_OPEN) != 0;
                // An event is its header plus len bytes of name, so the step to the next one
                // varies.
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_queue;
    int m_count = 0;
};

QString builtProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../bin/" + name;
}

/// The built programs in the scratch installation, on an X server of their own, worked through the keyboard.
class RealProgramsTest : public ClientTest {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before the desktop exists, and the test body does not run.
        if (!RealDesktop::available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed, so the built programs cannot be worked here.";
        // Comes before any program is started, since it sets the DISPLAY that they inherit.
        desktop.emplace();
        ASSERT_TRUE(desktop->started());
        for (const QString name : {"HULPLOR", "UpdaterHULPLOR"})
            ASSERT_TRUE(QFile::copy(builtProgram(name), installation.path(name)));
    }

    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well, and then there is nothing to end.
        if (!desktop)
            return;
        // The updater is ended first, because it could otherwise start another client after the
        // clients were ended. The desktop goes last, so that no program loses its X server while
        // it still runs.
        for (const QString name : {"UpdaterHULPLOR", "HULPLOR"})
            platform::endProcesses(installation.path(name));
        client.waitForFinished();
        desktop.reset();
    }

    void startClient()
    {
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        client.start(installation.path("HULPLOR"), {});
    }

    static bool focusWindow(const QString& title, int count = 1)
    {
        return !RealDesktop::focusWindow(title, count).isEmpty();
    }

    // The exit code means something only after a normal exit, so both are checked. waitForFinished
    // is also false for a process whose end Qt has already noted, so this belongs directly after
    // the key press that ends the client, with no event loop run in between.
    bool endsWell()
    {
        return client.waitForFinished(PatienceMs) && client.exitStatus() == QProcess::NormalExit
               && client.exitCode() == 0;
    }

    /// Publishes the built client as new, lets the installed one hand over to the updater, and closes the new one's
    /// login.
    void updateTheClient()
    {
        server.command("publishUpdate",
                       {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"file", builtProgram("HULPLOR")}});
        startClient();
        ASSERT_TRUE(focusWindow("우르센"));
        RealDesktop::keys({"Return"});
        ASSERT_TRUE(endsWell());

        ASSERT_TRUE(focusWindow("로그인"));
        // The installed file carries the time from the manifest, not the time of the download.
        EXPECT_EQ(QFileInfo(installation.path("HULPLOR")).lastModified(), QDateTime({2026, 3, 1}, {9, 0, 1}));
        EXPECT_EQ(std::ranges::count_if(server.httpRequests(),
                                        [](const standin::HttpRequest& request) {
                                            return request.method == "GET" && request.path == "/update/files/HULPLOR";
                                        }),
                  1);
        // This login belongs to the client that the updater started, so endsWell cannot tell of
        // its end; the path of the program can.
        RealDesktop::keys({"Escape"});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs));
    }

    /// Answers each message box with its default button until the login shows. False when it does not in time.
    static bool answerBoxesUntilLogin()
    {
        QElapsedTimer clock;
        clock.start();
        // The login is looked for first in each round, so no Return is sent once it shows.
        while (clock.elapsed() < PatienceMs) {
            if (!RealDesktop::windows("로그인").isEmpty())
                return true;
            const QStringList boxes = RealDesktop::windows("우르센");
            if (!boxes.isEmpty()) {
                RealDesktop::xdotool({"windowactivate", "--sync", boxes.first()});
                RealDesktop::keys({"Return"});
                // Waits for this very window id to go, not for the title, since the next box may
                // have the same title. Without the wait, the next round could find the same box
                // still closing and send a second Return.
                if (!QTest::qWaitFor([&] { return !RealDesktop::windows("우르센").contains(boxes.first()); },
                                     PatienceMs))
                    return false;
            }
            QTest::qWait(100);
        }
        return false;
    }

    /// Each run of the updater asks for the address manifest once, and the client never does.
    qsizetype updaterRuns()
    {
        return std::ranges::count_if(server.httpRequests(), [](const standin::HttpRequest& request) {
            return request.method == "GET" && request.path == "/update/ADDR_INFO.xml";
        });
    }

    // Optional, so that a skipped test starts no X server.
    std::optional<RealDesktop> desktop;
    QProcess client;
};

TEST_F(RealProgramsTest, TheClientLogsInPollsAndEndsWhenTheServerSaysSo)
{
    installation.addAddressFiles();
    startClient();
    ASSERT_TRUE(focusWindow("로그인"));
    RealDesktop::keys({"h", "e", "a", "d", "Return", "1", "2", "3", "4", "Return"});
    // The second request shows that the client goes on polling and did not ask just once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() >= 2; }, PatienceMs));

    server.script("CS01_01_V05", {.code = "0", .message = "다른 곳에서 로그인했습니다.", .kind = PacketKind::Fatal});
    // Waits until two windows match the title and gives the keyboard to the last, so that Return
    // reaches the message box.
    ASSERT_TRUE(focusWindow("우르센", 2));
    RealDesktop::keys({"Return"});
    EXPECT_TRUE(endsWell());
    EXPECT_THAT(installation.log(), Contains("Proc Close KillProcess Before"));
}

TEST_F(RealProgramsTest, TheClientHandsOverToTheUpdaterWhichStartsTheNewClient)
{
    updateTheClient();
}

TEST_F(RealProgramsTest, AClientStartPutsBackAnUpdaterStoppedBetweenItsRenames)
{
    // What an updater leaves where a running program can only be renamed: its old file under the temporary name.
    ASSERT_TRUE(QFile::rename(installation.path("UpdaterHULPLOR"), installation.path("UpdaterPLORTemp")));
    // The client starts with no updater under its proper name, so the update can only succeed if
    // the client puts it back first.
    updateTheClient();
    EXPECT_TRUE(QFileInfo(installation.path("UpdaterHULPLOR")).isExecutable());
    EXPECT_FALSE(QFile::exists(installation.path("UpdaterPLORTemp")));
}

TEST_F(RealProgramsTest, TheClientReadsItsDeploymentFileOnceAndRefusesOneOfMoreThanOneMebibyte)
{
    // Were it read, the client would hand over to the updater.
    server.command("publishUpdate", {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"content", "new"}});
    QByteArray deployment = installation.read("deployment.ini").toUtf8() + "\n;";
    // Pads the file with spaces to 1,048,577 bytes, one more than 1 MiB (1,048,576). They follow
    // the ';' added above, so they stand in a comment line and change no setting.
    deployment.append(1'048'577 - deployment.size(), ' ');
    platform::replaceFile(installation.path("deployment.ini"), deployment);
    // Set up after the file is written, so that the test's own opening does not count.
    Opens opens(installation.path("deployment.ini"));
    startClient();

    ASSERT_TRUE(focusWindow("로그인"));
    EXPECT_TRUE(RealDesktop::windows("우르센").isEmpty());
    EXPECT_EQ(opens.count(), 1);
    EXPECT_THAT(installation.log(), Contains(QDir::toNativeSeparators(installation.path("deployment.ini"))
                                             + " is larger than 1 MiB, so it is not read and every setting in it "
                                               "is left empty"));
    // Not even the manifest is asked for, although an update is published.
    EXPECT_THAT(server.httpRequests(), testing::IsEmpty());
    RealDesktop::keys({"Escape"});
    EXPECT_TRUE(endsWell());
}

/// A file of the main manifest that no update can bring up to date.
struct Unreachable {
    // Ends the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    const char* name;
    const char* time;
    bool isMissing = false; ///< Its address gives 404.
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Unreachable.
void PrintTo(const Unreachable& file, std::ostream* out)
{
    *out << file.what;
}

class AFileThatStaysOld : public RealProgramsTest, public testing::WithParamInterface<Unreachable> {};

TEST_P(AFileThatStaysOld, CostsOneUpdaterRunAndTheClientGoesOnToItsLogin)
{
    const auto [what, name, time, isMissing] = GetParam();
    // Tries the year 9999 on the client's file first. A file system that cannot hold it stores an
    // earlier year, and the case goes on; one that keeps it leaves the case without its point. The
    // time set further down replaces this one.
    if (QString(time).startsWith("9999")) {
        ASSERT_TRUE(platform::setModificationTime(installation.path("HULPLOR"), QDateTime({9999, 12, 31}, {0, 0})));
        if (platform::modificationTime(installation.path("HULPLOR"))->date().year() == 9999)
            GTEST_SKIP() << "The scratch folder's file system keeps the year 9999.";
    }
    installation.addAddressFiles();
    const QString path = server.command("publishUpdate", {{"name", name}, {"time", time}}).toString();
    if (isMissing) {
        // Both the plain request and the HEAD request fail, and always, because the second start
        // has to meet the same answer.
        for (const QString& request : {path, "HEAD " + path})
            server.scriptHttp(request, {.status = 404}, Repeat::Always);
    }
    // The client as installed, listed last so that it is the program that the updater starts.
    ASSERT_TRUE(platform::setModificationTime(installation.path("HULPLOR"), QDateTime({2026, 2, 1}, {9, 0})));
    // The manifest gives 09:00:00 on the same day as the file's time just set, so the client
    // itself is not out of date and only the file of this case calls for an update.
    server.command("publishUpdate",
                   {{"name", "HULPLOR"}, {"time", "2026-02-01 09:00:00"}, {"file", builtProgram("HULPLOR")}});
    startClient();
    // Goes by the program's path, since the updater started the client that now shows its login.
    const auto endsAtLogin = [&] {
        RealDesktop::keys({"Escape"});
        return QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs);
    };
    ASSERT_TRUE(answerBoxesUntilLogin()) << updaterRuns() << " updater runs";
    // Exactly one: client and updater must not go on starting each other over a file that stays
    // old.
    EXPECT_EQ(updaterRuns(), 1);
    EXPECT_THAT(installation.log(), Contains(QString("The updater could not bring these files up to date: ") + name));

    // That start has used up what the updater left: the next one tries again, once.
    ASSERT_TRUE(endsAtLogin());
    // The same QProcess can start again, as its first process has ended.
    startClient();
    ASSERT_TRUE(answerBoxesUntilLogin()) << updaterRuns() << " updater runs";
    // Counts both starts: one run for the first and one for the second.
    EXPECT_EQ(updaterRuns(), 2);
    EXPECT_TRUE(endsAtLogin());
}

// The prefix is empty, so a name ends in "/Missing", for example, with nothing before the suite's
// name.
INSTANTIATE_TEST_SUITE_P(, AFileThatStaysOld,
                         testing::Values(Unreachable{"Missing", "EXTRA.dat", "2026-03-01 09:00:01", true},
                                         Unreachable{"TooLate", "EXTRA.dat", "9999-12-31 00:00:00"},
                                         Unreachable{"AFolder", "DOC", "2026-03-01 09:00:01"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RealProgramsTest, AnUpdaterThatCannotReadTheListOfFilesCostsOneRun)
{
    installation.addAddressFiles();
    server.command("publishUpdate",
                   {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"file", builtProgram("HULPLOR")}});
    startClient();
    ASSERT_TRUE(focusWindow("우르센"));
    // The client has read the list; the updater's two tries fail, and the client's next reading would succeed.
    for (int attempt = 0; attempt < 2; ++attempt)
        server.scriptHttp("/update/KEP_MAIN_INFO.xml", {.status = 500});
    // Return lets the client hand over, so it comes after the two failures are set; otherwise the
    // updater could still read the list.
    RealDesktop::keys({"Return"});

    ASSERT_TRUE(answerBoxesUntilLogin()) << updaterRuns() << " updater runs";
    EXPECT_EQ(updaterRuns(), 1);
    EXPECT_THAT(installation.log(), Contains("The updater could not read the list of the program's files, so this "
                                             "start checks for no update"));
    RealDesktop::keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs));
}

TEST_F(RealProgramsTest, AFileOfAnyNameIsInstalledWithOneUpdaterRun)
{
    installation.addAddressFiles();
    server.command("publishUpdate", {{"name", "UpdatePass.json"}, {"time", "2026-03-01 09:00:01"}, {"content", "{}"}});
    // The same time as the manifest gives below, so UpdatePass.json alone causes the updater's
    // run.
    ASSERT_TRUE(platform::setModificationTime(installation.path("HULPLOR"), QDateTime({2026, 2, 1}, {9, 0})));
    server.command("publishUpdate",
                   {{"name", "HULPLOR"}, {"time", "2026-02-01 09:00:00"}, {"file", builtProgram("HULPLOR")}});
    startClient();

    ASSERT_TRUE(answerBoxesUntilLogin()) << updaterRuns() << " updater runs";
    EXPECT_EQ(updaterRuns(), 1);
    EXPECT_EQ(installation.read("UpdatePass.json"), "{}");
    RealDesktop::keys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs));
}

} // namespace
