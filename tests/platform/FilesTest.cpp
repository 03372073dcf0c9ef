#include "platform/Files.h"

#include "platform/IoError.h"

#include "Fixtures.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace platform;
using FilesTest = FolderTest;

TEST_F(FilesTest, AFailedReplacementLeavesOnlyTheOldFile)
{
    const QString file = write("program", "old");
    const auto breakOff = [](QIODevice& target) {
        target.write("half");
        throw IoError("cut short");
    };

    EXPECT_THAT([&] { replaceFile(file, breakOff); }, failsWith("cut short"));
    EXPECT_THAT([&] { replaceFile(path("missing/file"), "new"); }, failsWith("Cannot write"));

    EXPECT_EQ(read("program"), "old");
    EXPECT_THAT(QDir(folder()).entryList(QDir::Files), testing::ElementsAre("program"));
}

TEST_F(FilesTest, AReplacedProgramStaysExecutable)
{
    const QString file = write("program", "old");
    EXPECT_TRUE(makeExecutable(file));

    replaceFile(file, "new");

    EXPECT_EQ(readFile(file), "new");
    EXPECT_TRUE(QFileInfo(file).isExecutable());
}

TEST_F(FilesTest, AFileOfSomeMegabytesIsReadWhole)
{
    QByteArray content;
    for (int line = 0; content.size() < 6 * 1024 * 1024 + 7; ++line)
        content += "line " + QByteArray::number(line) + "\n";
    const QString file = write("large", content);

    EXPECT_EQ(readFile(file), content);
    EXPECT_EQ(readFile(path("missing")), std::nullopt);
    // A file that tells no size is read as it comes.
    EXPECT_EQ(readFile("/proc/self/stat")->left(QByteArray::number(QCoreApplication::applicationPid()).size()),
              QByteArray::number(QCoreApplication::applicationPid()));
}

TEST_F(FilesTest, ModificationTimesCountWholeSeconds)
{
    const QString file = write("data", "");

    EXPECT_TRUE(setModificationTime(file, {QDate(2026, 3, 2), QTime(12, 0, 7, 900)}));

    EXPECT_EQ(modificationTime(file), QDateTime(QDate(2026, 3, 2), QTime(12, 0, 7)));
    EXPECT_EQ(modificationTime(path("missing")), std::nullopt);
}
