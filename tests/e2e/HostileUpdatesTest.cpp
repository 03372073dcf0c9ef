#include "e2e/RealDesktop.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "support/ClientTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

#include <sys/resource.h>

using testing::Contains;

namespace {

// Limits the waits for a request and for the client's marker; answerBoxes also compares it with
// the time since the start.
constexpr int PatienceMs = 60'000;
// The boxes belong to another process, so they are found on the X server by this window title.
const QString BoxTitle = "우르센";
const QByteArray FileType = "application/octet-stream";

/// Stands in for the client: marks that it was started, with the updater's pass of the files left due, and whether it
/// ignores SIGXFSZ (bit 25 of the mask), which a shell that finds it ignored cannot undo.
const QString ClientScript = "#!/bin/sh\n"
                             "case \"$HULPLOR_UPDATE_PASS\" in *'\"files\"'*) touch \"$0.passed\";; esac\n"
                             "mask=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)\n"
                             "[ $(( 0x$mask >> 24 & 1 )) = 0 ] || touch \"$0.ignores-file-size-signal\"\n"
                             "touch \"$0.started\"\n";

// The path is taken from the test program's own folder, not the working directory: a test in
// /build/tests finds /build/tests/../bin/UpdaterHULPLOR.
QString builtProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../bin/" + name;
}

// Declared ahead because a case's functions take the fixture, while the fixture takes the case as
// its parameter.
class HostileUpdatesTest;

/// One way in which the update server or the machine spoils the file "spoilt".
struct HostileCase {
    // Its letters and digits also make up the test's name, so two cases must differ in those and
    // not merely in blanks or signs.
    std::string name;
    /// Publishes the file and spoils it; gives its HTTP path.
    std::function<QString(HostileUpdatesTest& test)> arrange;
    /// Done once the stand-in has received the request for the file, while it holds its answer back.
    std::function<void(HostileUpdatesTest& test)> duringDownload;
    // In bytes, applied to the updater process and inherited by the programs it starts.
    rlim_t fileSizeLimit = RLIM_INFINITY;
    /// The file whose old copy stays, or the name that no file may take.
    QString keptFile = "spoilt";
    // Turns the final check round: instead of still holding "old", keptFile must not exist at all.
    bool isRefusedName = false;
    /// What the log says of the file, if anything.
    QString logged = "fnDownloadFile spoilt Exception Err ";
    /// Whether the case needs a file system that keeps only some years, as ext4 does.
    bool needsLimitedTimes = false;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of
// dumping its bytes.
void PrintTo(const HostileCase& hostile, std::ostream* stream)
{
    *stream << hostile.name;
}

/// The built updater in the scratch installation, on an X server of its own, against a hostile update server. Each
/// case must leave the old file, list it, go on with the files after it and start the client.
class HostileUpdatesTest : public ClientTest, public testing::WithParamInterface<HostileCase> {
public:
    // A time or content given by the caller wins over the defaults, while the name is set in any
    // case. Publishing "after" with its own time, for example, sends that time with the content
    // "new". The result is the server's answer, the path under which the file is requested.
    QString publish(const QString& name, QJsonObject details = {})
    {
        details["name"] = name;
        details["time"] = details.value("time").toString("2026-03-01 09:00:01");
        details["content"] = details.value("content").toString("new");
        return server.command("publishUpdate", details).toString();
    }

    StandIn& updateServer() { return server; }
    QString pathOf(const QString& name) const { return installation.path(name); }

    void plantLink(const QString& name, const QString& to) const
    {
        // The target comes first and the link's own name second. A failed assertion leaves only
        // this function, so the caller carries on in a test already marked as failed.
        ASSERT_TRUE(QFile::link(to, installation.path(name))) << name.toStdString();
    }

    // A folder beyond the installation, the target of the planted links. It starts with the one
    // file "victim", and the test ends by checking that nothing there was changed or added.
    const QTemporaryDir outside;

protected:
    void SetUp() override
    {
        // Skipping here leaves the desktop empty, which is how TearDown knows that there is
        // nothing to end.
        if (!RealDesktop::available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed, so the built programs cannot be worked here.";
        desktop.emplace();
        ASSERT_TRUE(desktop->started());
        // QFile::copy carries the permissions over, so the copy can be run, and it refuses to
        // replace an existing file. TearDown ends the updater by this same path.
        ASSERT_TRUE(QFile::copy(builtProgram("UpdaterHULPLOR"), installation.path("UpdaterHULPLOR")));
        platform::replaceFile(outside.filePath("victim"), "outside");
    }

    // The updater may still be running, for instance after answerBoxes ran out of patience. It is
    // ended and waited for before the X server that it draws on goes away.
    void TearDown() override
    {
        if (!desktop)
            return;
        platform::endProcesses(installation.path("UpdaterHULPLOR"));
        updater.waitForFinished();
        desktop.reset();
    }

    void install(const QString& name, const QByteArray& content = "old") const
    {
        // The folder is made first, so that a name such as "sub/spoilt" can be written; mkpath
        // also succeeds where the folder exists.
        QDir().mkpath(QFileInfo(installation.path(name)).path());
        platform::replaceFile(installation.path(name), content);
    }

    bool isAskedFor(const QString& path)
    {
        // The requests are polled while this process's events go on being handled. Only a GET of
        // exactly this path counts.
        return QTest::qWaitFor(
            [&] {
                return std::ranges::any_of(server.httpRequests(), [&](const standin::HttpRequest& request) {
                    return request.method == "GET" && request.path == path;
                });
            },
            PatienceMs);
    }

    /// Answers every box until the updater ends; gives the time to the last box and the peak memory until then.
    std::pair<qint64, qint64> answerBoxes(const QElapsedTimer& clock)
    {
        // VmHWM is the peak resident memory that Linux reports in kB in a process's status file.
        static const QRegularExpression peak(R"(VmHWM:\s*(\d+))");
        // Stays -1 when no box appears, which the parameterized test's check for a time above 0
        // turns into a failure.
        qint64 lastBoxMs = -1;
        qint64 peakKb = 0;
        // The wait of up to 50 ms doubles as the pause between two looks for a box.
        while (!updater.waitForFinished(50)) {
            if (RealDesktop::windows(BoxTitle).isEmpty())
                continue;
            lastBoxMs = clock.elapsed();
            // Read while the box still holds the updater, since its /proc entry goes when the
            // process does. An unreadable status becomes an empty text, which matches nothing and
            // counts as 0, so the maximum keeps the earlier figure.
            const QString status = platform::readFile(QString("/proc/%1/status").arg(updater.processId())).value_or("");
            peakKb = std::max(peakKb, peak.match(status).captured(1).toLongLong());
            RealDesktop::focusWindow(BoxTitle);
            RealDesktop::keys({"Return"});
            // Without this wait the next round could find the same box while it closes and send
            // its key to whatever comes up next.
            RealDesktop::waitUntilGone(BoxTitle);
            if (clock.elapsed() > PatienceMs)
                break;
        }
        return {lastBoxMs, peakKb};
    }

    std::optional<RealDesktop> desktop;
    QProcess updater;
};

TEST_P(HostileUpdatesTest, ListsTheFileKeepsItsOldCopyAndGoesOnToTheClient)
{
    const HostileCase& hostile = GetParam();
    install("probe");
    // The probe is never published; it serves to find out whether this file system can keep the
    // year 9999. If the year reads back unchanged, a case that depends on the limit has nothing to
    // show and is skipped.
    platform::setModificationTime(installation.path("probe"), QDateTime({9999, 12, 31}, {0, 0}));
    if (hostile.needsLimitedTimes && platform::modificationTime(installation.path("probe"))->date().year() == 9999)
        GTEST_SKIP() << "The scratch folder's file system keeps the year 9999.";
    install("spoilt");
    // For the case that swaps the folder: renaming "sub" takes this copy along, and it is then
    // expected at "sub.old/spoilt".
    install("sub/spoilt");
    install("after");
    const QString path = hostile.arrange(*this);
    // This good file follows the spoilt one, so its arrival shows that the updater went on after
    // the failure.
    publish("after", {{"manifest", "common"}, {"time", "2026-03-01 09:00:03"}});
    publish("HULPLOR", {{"content", ClientScript}});

    // Copied into a local so that the function run in the child process holds the plain number.
    const rlim_t limit = hostile.fileSizeLimit;
    // Runs in the child before the updater's program is loaded, so the limit binds the updater and
    // not this test. Setting the hard limit as well keeps an ordinary process from raising it
    // again.
    updater.setChildProcessModifier([limit] {
        const rlimit fileSize{.rlim_cur = limit, .rlim_max = limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    updater.start(installation.path("UpdaterHULPLOR"), {});
    ASSERT_TRUE(updater.waitForStarted());
    // The request proves that the download has begun, and the server's delayed answer leaves time
    // to change the folder under it.
    if (hostile.duringDownload) {
        ASSERT_TRUE(isAskedFor(path));
        hostile.duringDownload(*this);
    }
    const auto [lastBoxMs, peakKb] = answerBoxes(clock);
    std::cout << "hostile case \"" << hostile.name << "\": failure list after " << lastBoxMs << " ms, peak memory "
              << peakKb << " KiB\n";

    // Rules out a crash; the exit code itself is not checked.
    ASSERT_EQ(updater.exitStatus(), QProcess::NormalExit);
    EXPECT_GT(lastBoxMs, 0) << "The failure list is shown.";
    // The client script touches this marker last, so once it exists the two markers checked next
    // are settled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(installation.path("HULPLOR.started")); }, PatienceMs));
    EXPECT_TRUE(QFile::exists(installation.path("HULPLOR.passed")));
    EXPECT_FALSE(QFile::exists(installation.path("HULPLOR.ignores-file-size-signal")));
    if (hostile.isRefusedName) {
        EXPECT_FALSE(QFileInfo::exists(installation.path(hostile.keptFile)));
    } else {
        EXPECT_EQ(installation.read(hostile.keptFile), "old");
    }
    EXPECT_EQ(installation.read("after"), "new");
    EXPECT_EQ(platform::readFile(outside.filePath("victim")), "outside");
    // QDir::System adds broken links and special files, which the listing would otherwise leave
    // out.
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                testing::ElementsAre("victim"));
    if (!hostile.logged.isEmpty()) {
        EXPECT_THAT(installation.log(), Contains(HasText(hostile.logged)));
    }
}

// Uses the fixture without a case, so GetParam must not be called here.
TEST_F(HostileUpdatesTest, WithoutRoomForAnyFileTheClientStillGetsThePassOfTheFilesLeftDue)
{
    // With no room for a download, the client has to be in place beforehand. It gets the execute
    // permission and the very time that publish gives by default, 2026-03-01 09:00:01, so that it
    // is not due itself.
    install("HULPLOR", ClientScript.toUtf8());
    ASSERT_TRUE(
        QFile::setPermissions(installation.path("HULPLOR"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(platform::setModificationTime(installation.path("HULPLOR"), QDateTime({2026, 3, 1}, {9, 0, 1})));
    install("spoilt");
    publish("spoilt");
    // Listed last, so that it is the program that the updater starts.
    publish("HULPLOR", {{"content", ClientScript}});

    // A limit of 0 stops any file from growing past zero bytes. The script's markers still appear,
    // because touch creates empty files.
    updater.setChildProcessModifier([] {
        const rlimit noRoom{.rlim_cur = 0, .rlim_max = 0};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    });
    updater.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    updater.start(installation.path("UpdaterHULPLOR"), {});
    ASSERT_TRUE(updater.waitForStarted());
    answerBoxes(clock);

    ASSERT_EQ(updater.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(installation.path("HULPLOR.started")); }, PatienceMs));
    EXPECT_TRUE(QFile::exists(installation.path("HULPLOR.passed")));
    EXPECT_EQ(installation.read("spoilt"), "old");
}

// Makes a case's arrange function. The status and body are captured by value, as the function runs
// long after this call has returned, and the answer repeats so that another attempt fares no
// better. WithStatus(206, "ne") gives two of the three bytes of "new".
const auto WithStatus = [](int status, QByteArray body) {
    return [=](HostileUpdatesTest& test) {
        const QString path = test.publish("spoilt");
        test.updateServer().scriptHttp(path, {.status = status, .contentType = FileType, .body = body}, Repeat::Always);
        return path;
    };
};

// The answer waits 3000 ms, which is the time that duringDownload has for its change after the
// request is seen.
const auto HeldBack = [](HostileUpdatesTest& test, const QString& name) {
    const QString path = test.publish(name);
    test.updateServer().faultHttp(path, {.delay = 3000});
    return path;
};

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileUpdatesTest,
    testing::Values(
        HostileCase{.name = "206 Partial Content", .arrange = WithStatus(206, "ne")},
        HostileCase{.name = "204 No Content", .arrange = WithStatus(204, "")},
        HostileCase{.name = "a portal's page",
                    .arrange =
                        [](HostileUpdatesTest& test) {
                            const QString path = test.publish("spoilt");
                            // The answer looks like a success, but its body is a page instead of
                            // the published content "new".
                            test.updateServer().scriptHttp(path, {.body = "<html>log in first</html>"}, Repeat::Always);
                            return path;
                        }},
        HostileCase{.name = "the time 9999-12-31",
                    .arrange =
                        [](HostileUpdatesTest& test) {
                            return test.publish("spoilt", {{"time", "9999-12-31 00:00:00"}});
                        },
                    .logged = "fnDownloadFile spoilt Exception Err The file system keeps",
                    .needsLimitedTimes = true},
        HostileCase{.name = "the download's own name",
                    .arrange = [](HostileUpdatesTest& test) { return test.publish("dntemp.EMS"); },
                    .keptFile = "dntemp.EMS",
                    .isRefusedName = true,
                    .logged = ""},
        HostileCase{.name = "the updater's old file's name",
                    .arrange = [](HostileUpdatesTest& test) { return test.publish("updaterPLORtemp"); },
                    .keptFile = "updaterPLORtemp",
                    .isRefusedName = true,
                    .logged = ""},
        HostileCase{.name = "the name of a copy from another drive",
                    .arrange = [](HostileUpdatesTest& test) { return test.publish("spoilt.dnTemp.EMS"); },
                    .keptFile = "spoilt.dnTemp.EMS",
                    .isRefusedName = true,
                    .logged = ""},
        HostileCase{.name = "bursts of 24 KiB every 13 s",
                    .arrange =
                        [](HostileUpdatesTest& test) {
                            // That is 73,728 bytes in three bursts of 24,576, so the two pauses
                            // between them alone take 26 s. Data keeps arriving, and the updater
                            // is still expected to give the file up and keep the old copy.
                            const QString path = test.publish("spoilt", {{"content", QString(3 * 24 * 1024, 'n')}});
                            test.updateServer().faultHttp(path, {.trickle = 24 * 1024, .pause = 13'000});
                            return path;
                        }},
        HostileCase{.name = "a folder swapped for a link",
                    .arrange = [](HostileUpdatesTest& test) { return HeldBack(test, "sub\\spoilt"); },
                    .duringDownload =
                        [](HostileUpdatesTest& test) {
                            // The old copy moves away with the real folder, and the name "sub"
                            // then leads outside the installation. A file written through it would
                            // show up beside "victim".
                            ASSERT_TRUE(QFile::rename(test.pathOf("sub"), test.pathOf("sub.old")));
                            test.plantLink("sub", test.outside.path());
                        },
                    .keptFile = "sub.old/spoilt",
                    .logged = "fnDownloadFile sub\\spoilt Exception Err Cannot reach the folder"},
        HostileCase{.name = "a link planted at the download",
                    .arrange = [](HostileUpdatesTest& test) { return HeldBack(test, "spoilt"); },
                    .duringDownload =
                        [](HostileUpdatesTest& test) {
                            // The removal must succeed, which also proves that the updater had
                            // already created its temporary file when the request went out.
                            ASSERT_TRUE(QFile::remove(test.pathOf("DNTemp.ems")));
                            test.plantLink("DNTemp.ems", test.outside.filePath("victim"));
                        },
                    .logged = "DNTemp.ems was replaced while it was written"},
        HostileCase{.name = "a file past the file size limit",
                    .arrange =
                        [](HostileUpdatesTest& test) {
                            // 256 KiB against a limit of 64 KiB. Writing past the limit raises
                            // SIGXFSZ, which ends a process by default; where the signal is
                            // ignored, the write fails with "File too large", the text expected in
                            // the log.
                            return test.publish("spoilt", {{"content", QString(256 * 1024, 'n')}});
                        },
                    .fileSizeLimit = 64 * 1024,
                    .logged = "fnDownloadFile spoilt Exception Err Cannot store the download: File too large"}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "206 Partial Content"
        // becomes "206PartialContent".
        std::string name;
        for (const char letter : info.param.name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (std::isalnum(static_cast<unsigned char>(letter)))
                name += letter;
        }
        return name;
    });

} // namespace
