#include "platform/Files.h"
#include "platform/Process.h"
#include "support/ClientTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using testing::Contains;

namespace {

constexpr int PatienceMs = 60'000;

QString builtProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../bin/" + name;
}

/// The built programs in the scratch installation, on an X server of their own, worked through the keyboard.
class RealProgramsTest : public ClientTest {
protected:
    void SetUp() override
    {
        for (const QString name : {"HULPLOR", "UpdaterHULPLOR"})
            ASSERT_TRUE(QFile::copy(builtProgram(name), installation.path(name)));

        m_display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
        ASSERT_TRUE(m_display.waitForReadyRead(PatienceMs));
        qputenv("DISPLAY", ":" + m_display.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    ~RealProgramsTest() override
    {
        for (const QString name : {"UpdaterHULPLOR", "HULPLOR"})
            platform::endProcesses(installation.path(name));
        client.waitForFinished();
        m_display.terminate();
        m_display.waitForFinished();
    }

    void startClient()
    {
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        client.start(installation.path("HULPLOR"), {});
    }

    static QString xdotool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start("xdotool", arguments);
        tool.waitForFinished(PatienceMs);
        return tool.readAllStandardOutput().trimmed();
    }

    /// Waits until so many windows with the title are shown, and gives the keyboard to the newest.
    static bool focusWindow(const QString& title, int count = 1)
    {
        QStringList windows;
        const auto shown = [&] {
            windows = xdotool({"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
            return windows.size() >= count;
        };
        if (!QTest::qWaitFor(shown, PatienceMs))
            return false;
        xdotool({"windowfocus", "--sync", std::ranges::max(windows)});
        return true;
    }

    bool endsWell()
    {
        return client.waitForFinished(PatienceMs) && client.exitStatus() == QProcess::NormalExit
               && client.exitCode() == 0;
    }

    QProcess client;

private:
    QProcess m_display;
};

TEST_F(RealProgramsTest, TheClientLogsInPollsAndEndsWhenTheServerSaysSo)
{
    installation.addAddressFiles();
    startClient();
    ASSERT_TRUE(focusWindow("로그인"));
    xdotool({"key", "h", "e", "a", "d", "Return", "1", "2", "3", "4", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() >= 2; }, PatienceMs));

    server.script("CS01_01_V05", {.code = "0", .message = "다른 곳에서 로그인했습니다.", .kind = PacketKind::Fatal});
    ASSERT_TRUE(focusWindow("우르센", 2));
    xdotool({"key", "Return"});
    EXPECT_TRUE(endsWell());
    EXPECT_THAT(installation.log(), Contains("Proc Close KillProcess Before"));
}

TEST_F(RealProgramsTest, TheClientHandsOverToTheUpdaterWhichStartsTheNewClient)
{
    server.command("publishUpdate",
                   {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"file", builtProgram("HULPLOR")}});
    startClient();
    ASSERT_TRUE(focusWindow("우르센"));
    xdotool({"key", "Return"});
    ASSERT_TRUE(endsWell());

    ASSERT_TRUE(focusWindow("로그인"));
    EXPECT_EQ(QFileInfo(installation.path("HULPLOR")).lastModified(), QDateTime({2026, 3, 1}, {9, 0, 1}));
    EXPECT_EQ(std::ranges::count(server.httpRequests(), "/update/files/HULPLOR", &standin::HttpRequest::path), 1);
    xdotool({"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs));
}

} // namespace
