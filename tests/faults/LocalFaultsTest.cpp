#include "FaultRun.h"

#include "platform/Cp949.h"
#include "platform/Files.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

class LocalFaults : public FaultRun {
protected:
    QString settingsPath() const { return installation.path("HULPLOR_env.ini"); }

    /// Starts the client, lets the board load and ends it again.
    void runADay()
    {
        start();
        pass(9s);
        EXPECT_THAT(boardRows(), Not(IsEmpty()));
        finish();
    }
};

TEST_F(LocalFaults, ADamagedSettingsFileIsReadAsFarAsItGoes)
{
    QByteArray garbage;
    for (int count = pick(1, 4000); count > 0; --count)
        garbage += char(pick(0, 255));
    garbage.insert(pick(0, int(garbage.size())), "\n[Main]\nWidth=abc\nHeight=-99999999999\n[");
    platform::replaceFile(settingsPath(), garbage);
    runADay();
    runADay();
}

TEST_F(LocalFaults, SettingsThatCannotBeWrittenLoseNothingElse)
{
    // Root may write to a read-only file; a folder in its place refuses everybody.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    runADay();
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
}

TEST_F(LocalFaults, ALogFolderThatCannotBeWrittenStopsNoWork)
{
    ASSERT_TRUE(QDir(installation.path("LOG")).removeRecursively());
    platform::replaceFile(installation.path("LOG"), QByteArray("not a folder"));
    runADay();
    EXPECT_EQ(installation.read("LOG"), "not a folder");
}

using StartUpFaults = FaultRun;

TEST_F(StartUpFaults, AManifestTrickledByteByByteHoldsTheStartOnlyForItsTimeOuts)
{
    // Thirty thousand bytes at a byte a millisecond: half a minute for each of the two tries.
    const QByteArray manifest = "<?xml version=\"1.0\"?><!--" + QByteArray(30000, '-') + "--><list></list>";
    server.scriptHttp("/update/KEP_MAIN_INFO.xml", {.body = manifest}, Repeat::Always);
    server.faultHttp("/update/KEP_MAIN_INFO.xml", {.trickle = 1}, Repeat::Always);
    QElapsedTimer held;
    held.start();

    launch();

    // Each try may take three seconds to connect and five to read.
    EXPECT_LT(held.elapsed(), 25'000);
    EXPECT_TRUE(loginDialog().isVisible());
    submitLogin("head");
    waitForStartUp();
}

} // namespace
