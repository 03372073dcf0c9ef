#include "FaultRun.h"

#include "platform/Cp949.h"
#include "platform/Files.h"

#include <QDirIterator>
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

/// Every file below the folder whose bytes contain the text in UTF-8 or in code page 949.
QStringList filesHolding(const QString& folder, const QString& text, const QDateTime& since = {})
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (since.isValid() && files.fileInfo().lastModified() < since)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(text.toUtf8()) || bytes.contains(platform::toCp949(text)))
            found << path;
    }
    return found;
}

TEST_F(LocalFaults, APasswordTypedAtTheLoginIsWrittenNowhere)
{
    const QString marker = "Qz7LoginMarker";
    const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
    launch();
    submitLogin("head", marker);
    QCoreApplication::processEvents();
    submitLogin("head");
    waitForStartUp();
    pass(9s);
    finish();

    EXPECT_EQ(server.requests("LN02_01_V01").size(), 2);
    EXPECT_THAT(filesHolding(installation.folder(), "LN02_01_V01"), Not(IsEmpty())) << "The log is searched too.";
    EXPECT_THAT(filesHolding(installation.folder(), marker), IsEmpty());
    EXPECT_THAT(filesHolding(QDir::tempPath(), marker, since), IsEmpty());
}

} // namespace
