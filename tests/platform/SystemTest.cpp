/*
 * Checks the services the program takes from the machine: its serial, desktop shortcuts, the
 * single-instance lock, password storage and messages between local processes. The tests work on
 * real files, locks and sockets, so several first build the state that a crash or an earlier run
 * would leave behind.
 */
#include "platform/System.h"

#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/LocalMessages.h"
#include "platform/ProtectedPassword.h"

#include "Fixtures.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace platform;

TEST(System, TheMachineSerialIsStable)
{
    EXPECT_THAT(machineSerial().toStdString(), testing::MatchesRegex("[0-9A-F]{4}-[0-9A-F]{4}"));
    EXPECT_EQ(machineSerial(), machineSerial());
}

TEST(System, AShortcutQuotesItsTarget)
{
    EXPECT_FALSE(hasDesktopShortcut("원격지원"));

    createDesktopShortcut("/opt/my tools/100% $help", "원격지원");

    EXPECT_TRUE(hasDesktopShortcut("원격지원"));
    // In a desktop entry % starts a field code and is doubled; $ is escaped inside the quotes, and
    // that backslash is escaped once more as part of a string value. Path is the folder of the
    // target.
    EXPECT_EQ(readFile(specialFolder(SpecialFolder::Desktop) + "/원격지원.desktop"),
              "[Desktop Entry]\nType=Application\nName=원격지원\n"
              R"(Exec="/opt/my tools/100%% \\$help")"
              "\nPath=/opt/my tools\n");
}

TEST(InstanceLock, OnlyOneHolderIsFirst)
{
    std::optional<InstanceLock> first(std::in_place, "app");

    EXPECT_TRUE(first->isFirst());
    EXPECT_FALSE(InstanceLock("app").isFirst());
    // Asked twice, because a refused holder that goes away must not free the name for the next
    // one.
    EXPECT_FALSE(InstanceLock("app").isFirst());
    EXPECT_TRUE(InstanceLock("other").isFirst());

    first.reset();
    EXPECT_TRUE(InstanceLock("app").isFirst());
}

TEST(InstanceLock, ACrashedHolderFreesTheName)
{
    const auto crashWhileHolding = [] {
        const InstanceLock lock("app");
        // _Exit skips destructors, so the lock is not released by its own code, as in a crash.
        // EXPECT_EXIT runs this in a child process; code 0 says that the child did hold the name.
        std::_Exit(lock.isFirst() ? 0 : 1);
    };
    EXPECT_EXIT(crashWhileHolding(), testing::ExitedWithCode(0), "");

    EXPECT_TRUE(InstanceLock("app").isFirst());
}

TEST(ProtectedPassword, ComesBackOnlyUnalteredAndWithTheUsersKey)
{
    const QString stored = protectPassword("비밀 secret");

    EXPECT_TRUE(isProtectedPassword(stored));
    EXPECT_NE(stored, protectPassword("비밀 secret"));
    EXPECT_EQ(unprotectPassword(stored), "비밀 secret");

    QString altered = stored;
    // Picks a character that surely differs from the one already there.
    altered[30] = altered[30] == 'A' ? 'B' : 'A';
    EXPECT_EQ(unprotectPassword(altered), std::nullopt);
    EXPECT_EQ(unprotectPassword(stored.first(20)), std::nullopt);

    QFile keyFile(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "HULPLOR/password.key"));
    EXPECT_EQ(keyFile.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    ASSERT_TRUE(keyFile.remove());
    EXPECT_EQ(unprotectPassword(stored), std::nullopt);
}

TEST(ProtectedPassword, OlderFormsAreToldApart)
{
    EXPECT_FALSE(isProtectedPassword("BDCDDDED"));
    EXPECT_EQ(unprotectPassword("BDCDDDED"), std::nullopt);
    EXPECT_EQ(protectPassword(""), "");
}

TEST(LocalMessages, ArriveWholeAtTheFirstReceiver)
{
    replaceFile(runtimeFilePath("app.socket"), "left by a crash");
    LocalMessageReceiver receiver;
    QSignalSpy messages(&receiver, &LocalMessageReceiver::received);
    ASSERT_TRUE(receiver.listen("app"));
    EXPECT_FALSE(LocalMessageReceiver().listen("app"));
    EXPECT_FALSE(QFile::permissions(runtimeFilePath("app.socket")).testAnyFlags(QFile::WriteGroup | QFile::WriteOther));

    QLocalSocket cutShort;
    cutShort.connectToServer(runtimeFilePath("app.socket"));
    // Read as little-endian numbers, this is 0x8064, then a length of 5, followed by just two
    // bytes. The receiver must drop it, so that the first message reported is the whole one sent
    // below.
    cutShort.write(QByteArray::fromHex("64800000 05000000 6162"));
    cutShort.flush();
    cutShort.close();
    const QByteArray block(1'000'000, 'x');
    // Sending from another thread leaves this one free to run the receiver's events in wait().
    const std::jthread sender([&] { sendLocalMessage("app", 0x8064, block); });

    ASSERT_TRUE(messages.wait());
    EXPECT_EQ(messages[0][0], 0x8064);
    EXPECT_TRUE(messages[0][1] == block);
    EXPECT_THAT([] { sendLocalMessage("nobody", 1, ""); }, failsWith(""));
}
