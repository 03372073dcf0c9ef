#include "e2e/RealDesktop.h"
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
        if (!RealDesktop::available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed, so the built programs cannot be worked here.";
        desktop.emplace();
        ASSERT_TRUE(desktop->started());
        for (const QString name : {"HULPLOR", "UpdaterHULPLOR"})
            ASSERT_TRUE(QFile::copy(builtProgram(name), installation.path(name)));
    }

    void TearDown() override
    {
        if (!desktop)
            return;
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
        EXPECT_EQ(QFileInfo(installation.path("HULPLOR")).lastModified(), QDateTime({2026, 3, 1}, {9, 0, 1}));
        EXPECT_EQ(std::ranges::count_if(server.httpRequests(),
                                        [](const standin::HttpRequest& request) {
                                            return request.method == "GET" && request.path == "/update/files/HULPLOR";
                                        }),
                  1);
        RealDesktop::keys({"Escape"});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !platform::isProgramRunning(installation.path("HULPLOR")); }, PatienceMs));
    }

    std::optional<RealDesktop> desktop;
    QProcess client;
};

TEST_F(RealProgramsTest, TheClientLogsInPollsAndEndsWhenTheServerSaysSo)
{
    installation.addAddressFiles();
    startClient();
    ASSERT_TRUE(focusWindow("로그인"));
    RealDesktop::keys({"h", "e", "a", "d", "Return", "1", "2", "3", "4", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests("CS01_01_V05").size() >= 2; }, PatienceMs));

    server.script("CS01_01_V05", {.code = "0", .message = "다른 곳에서 로그인했습니다.", .kind = PacketKind::Fatal});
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
    updateTheClient();
    EXPECT_TRUE(QFileInfo(installation.path("UpdaterHULPLOR")).isExecutable());
    EXPECT_FALSE(QFile::exists(installation.path("UpdaterPLORTemp")));
}

} // namespace
