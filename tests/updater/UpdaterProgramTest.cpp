/*
 * Runs the built updater as a process of its own and checks what only a real process can show:
 * that it replaces the file it runs from, refuses a second instance, keeps its memory bounded and
 * can be killed in mid-download. Tests publish files first and then start the copied program. They
 * wait for its exit, or for a request that a stalled reply then holds open while /proc is read or
 * the process killed.
 */
#include "platform/Process.h"
#include "updater/UpdateFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using testing::IsEmpty;

namespace {

constexpr int PatienceMs = 60'000;

QString builtProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../bin/" + name;
}

/// The built programs, copied into the scratch installation.
class UpdaterProgramTest : public UpdateFixture {
protected:
    // The updater replaces the file it was started from, so the tests run a copy and leave the
    // build output alone.
    UpdaterProgramTest() { QFile::copy(builtProgram("UpdaterHULPLOR"), installation.path("UpdaterHULPLOR")); }

    // A failed ASSERT leaves only this helper, so callers find out through their own wait that
    // nothing runs.
    void start(QProcess& process, const QString& name = "UpdaterHULPLOR") const
    {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(installation.path(name), {});
        ASSERT_TRUE(process.waitForStarted());
    }

    // The wait comes first because exit status and code mean something only after the end; a
    // timeout counts as a failure.
    static bool endsWell(QProcess& process)
    {
        return process.waitForFinished(PatienceMs) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    static void kill(QProcess& process)
    {
        process.kill();
        process.waitForFinished();
    }

    // Gives an empty string when the process is gone, which figureOf turns into 0.
    static QString factsOf(const QProcess& process, const QString& subject)
    {
        return platform::readFile(QString("/proc/%1/%2").arg(process.processId()).arg(subject)).value_or("");
    }

    // From a line such as "VmHWM:   51234 kB" it takes 51234, so memory figures are in kB.
    static qint64 figureOf(const QProcess& process, const QString& subject, const QString& name)
    {
        return QRegularExpression(name + R"(:\s*(\d+))").match(factsOf(process, subject)).captured(1).toLongLong();
    }

    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, PatienceMs); }

    bool isAskedFor(const QString& path)
    {
        return eventually(
            [&] { return std::ranges::count(server.httpRequests(), path, &standin::HttpRequest::path) > 0; });
    }

    // Destroying a QProcess kills what still runs, so a failed assertion leaves no updater behind.
    QProcess updater;
};

TEST_F(UpdaterProgramTest, ReplacesItselfAndStartsTheClient)
{
    // The new copy is the same program with a few bytes more, so that it can be told from the old one and still run.
    const QByteArray oldCopy = platform::readFile(builtProgram("UpdaterHULPLOR")).value_or("");
    const QByteArray newCopy = oldCopy + "the new copy";
    platform::replaceFile(installation.path("served"), newCopy);
    publish("HULPLOR", {{"content", clientScript}});
    publish("UpdaterHULPLOR", {{"file", installation.path("served")}});
    start(updater);
    ASSERT_TRUE(endsWell(updater));

    // The client is a separate process that may outlive the updater, so its mark is polled for.
    EXPECT_TRUE(eventually([&] { return has("HULPLOR.started"); }));
    EXPECT_EQ(timeOf("UpdaterHULPLOR"), "2026-03-01 09:00:01");
    EXPECT_EQ(platform::readFile(installation.path("UpdaterHULPLOR")), newCopy);
    EXPECT_EQ(platform::readFile(installation.path("UpdaterPLORTemp")), oldCopy);

    // Now the dates match the manifests, so a second run asks for nothing else.
    takeRequests();
    start(updater);
    ASSERT_TRUE(endsWell(updater));
    EXPECT_EQ(takeRequests(), manifestsOnly);
}

TEST_F(UpdaterProgramTest, ASecondOneIsRefusedAndAKilledOneLeavesTheOldFile)
{
    install("HULPLOR");
    // Stalling after 5 bytes keeps the first updater busy in mid-download while the second one is
    // tried.
    server.faultHttp(publish("HULPLOR", {{"content", clientScript}}), {.stallAfter = 5});
    start(updater);
    ASSERT_TRUE(isAskedFor("/update/files/HULPLOR"));
    EXPECT_FALSE(factsOf(updater, "maps").contains("WebEngine"));
    takeRequests();

    QProcess second;
    start(second);
    EXPECT_FALSE(second.waitForFinished(3000)) << "It waits in its message box.";
    EXPECT_THAT(takeRequests(), IsEmpty());
    kill(second);

    // The download is not written over the installed file, so a kill halfway leaves "old" in
    // place.
    kill(updater);
    EXPECT_EQ(installation.read("HULPLOR"), "old");

    start(updater);
    ASSERT_TRUE(endsWell(updater));
    EXPECT_TRUE(eventually([&] { return has("HULPLOR.started"); }));
}

TEST_F(UpdaterProgramTest, AHostileServerCostsBoundedTimeAndMemoryAndNoWholeFile)
{
    QFile huge(installation.path("huge.xml"));
    // 400 MiB is about 419,000 kB, so a manifest held whole in memory would break the limit of
    // 200,000 kB below.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(400LL << 20));
    server.scriptHttp("/update/ADDR_INFO.xml", {.file = huge.fileName()}, Repeat::Always);
    server.scriptHttp("/update/KEP_COMMON_INFO.xml", {.body = "<files filecnt='0'>" + QByteArray(100'000, ' ')});
    server.faultHttp("/update/KEP_COMMON_INFO.xml", {.trickle = 1});
    for (const char* name : {"ended", "crawling", "chunked"})
        install(name);
    server.scriptHttp(publish("ended", {{"manifest", "common"}}),
                      {.contentType = FileType, .body = "new", .headers = {{"Content-Length", ""}}});
    server.faultHttp(publish("crawling", {{"manifest", "common"}, {"content", QString(200'000, 'n')}}), {.trickle = 1});
    // The chunk of length 0 marks the end, so this reply is known to be whole without a
    // Content-Length.
    server.scriptHttp(publish("chunked", {{"manifest", "common"}}),
                      {.contentType = FileType,
                       .body = "3\r\nnew\r\n0\r\n\r\n",
                       .headers = {{"Content-Length", ""}, {"Transfer-Encoding", "chunked"}}});
    // Its own new copy holds it at the end, while its old file must still be there to start.
    server.faultHttp(publish("UpdaterHULPLOR", {{"content", "the new copy"}}), {.stallAfter = 5});
    QElapsedTimer clock;
    clock.start();
    start(updater);

    ASSERT_TRUE(isAskedFor("/update/files/UpdaterHULPLOR"));
    EXPECT_LT(clock.elapsed(), 40'000) << "a manifest and a file of ten seconds each";
    EXPECT_LT(figureOf(updater, "status", "VmHWM"), 200'000);
    kill(updater);
    for (const auto& [name, content] : {std::pair{"ended", "old"}, {"crawling", "old"}, {"chunked", "new"}})
        EXPECT_EQ(installation.read(name), content) << name;
    // A manifest that is too large is not asked for again, although the server would repeat it.
    EXPECT_EQ(std::ranges::count(takeRequests(), "/update/ADDR_INFO.xml"), 1);
    EXPECT_EQ(platform::readFile(installation.path("UpdaterHULPLOR")),
              platform::readFile(builtProgram("UpdaterHULPLOR")));
}

TEST_F(UpdaterProgramTest, StreamsALargeFile)
{
    // About 195,000 kB, nearly twice the growth allowed below, so buffering the whole file would
    // show.
    constexpr qint64 Size = 200'000'000;
    QFile source(installation.path("source"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.resize(Size));
    // The files around the large one mark the moments at which to read the peak of memory.
    publish("before", {{"manifest", "common"}});
    publish("large", {{"file", source.fileName()}});
    // The stall keeps the process alive after the large file, so that its peak can still be read.
    server.faultHttp(publish("after"), {.stallAfter = 1});
    start(updater);

    ASSERT_TRUE(isAskedFor("/update/files/before"));
    const qint64 peakBeforeKb = figureOf(updater, "status", "VmHWM");
    ASSERT_TRUE(isAskedFor("/update/files/after"));
    // A peak of 0 would mean that /proc was not read, and the difference below would prove
    // nothing.
    EXPECT_GT(peakBeforeKb, 0);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed blocks back for a while, so under it the peak measures that quarantine instead.
    EXPECT_LT(figureOf(updater, "status", "VmHWM") - peakBeforeKb, 100'000);
#endif
    EXPECT_EQ(QFileInfo(installation.path("large")).size(), Size);
    kill(updater);
}

} // namespace
