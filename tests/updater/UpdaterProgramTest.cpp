#include "platform/Process.h"
#include "updater/UpdateFixture.h"

#include <QCoreApplication>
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
    UpdaterProgramTest() { QFile::copy(builtProgram("UpdaterHULPLOR"), installation.path("UpdaterHULPLOR")); }

    void start(QProcess& process, const QString& name = "UpdaterHULPLOR") const
    {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(installation.path(name), {});
        ASSERT_TRUE(process.waitForStarted());
    }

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

    static QString factsOf(const QProcess& process, const QString& subject)
    {
        return platform::readFile(QString("/proc/%1/%2").arg(process.processId()).arg(subject)).value_or("");
    }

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

    QProcess updater;
};

TEST_F(UpdaterProgramTest, ReplacesItselfAndStartsTheClient)
{
    publish("HULPLOR", {{"content", clientScript}});
    publish("UpdaterHULPLOR", {{"file", builtProgram("UpdaterHULPLOR")}});
    start(updater);
    ASSERT_TRUE(endsWell(updater));

    EXPECT_TRUE(eventually([&] { return has("HULPLOR.started"); }));
    EXPECT_EQ(timeOf("UpdaterHULPLOR"), "2026-03-01 09:00:01");
    EXPECT_TRUE(has("UpdaterPLORTemp"));

    takeRequests();
    start(updater);
    ASSERT_TRUE(endsWell(updater));
    EXPECT_EQ(takeRequests(), manifestsOnly);
}

TEST_F(UpdaterProgramTest, ASecondOneIsRefusedAndAKilledOneLeavesTheOldFile)
{
    install("HULPLOR");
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

    kill(updater);
    EXPECT_EQ(installation.read("HULPLOR"), "old");

    start(updater);
    ASSERT_TRUE(endsWell(updater));
    EXPECT_TRUE(eventually([&] { return has("HULPLOR.started"); }));
}

TEST_F(UpdaterProgramTest, StreamsALargeFile)
{
    constexpr qint64 Size = 200'000'000;
    QFile source(installation.path("source"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.resize(Size));
    // The files around the large one mark the moments at which to read the peak of memory.
    publish("before", {{"manifest", "common"}});
    publish("large", {{"file", source.fileName()}});
    server.faultHttp(publish("after"), {.stallAfter = 1});
    start(updater);

    ASSERT_TRUE(isAskedFor("/update/files/before"));
    const qint64 peakBeforeKb = figureOf(updater, "status", "VmHWM");
    ASSERT_TRUE(isAskedFor("/update/files/after"));
    EXPECT_GT(peakBeforeKb, 0);
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed blocks back for a while, so under it the peak measures that quarantine instead.
    EXPECT_LT(figureOf(updater, "status", "VmHWM") - peakBeforeKb, 100'000);
#endif
    EXPECT_EQ(QFileInfo(installation.path("large")).size(), Size);
    kill(updater);
}

} // namespace
