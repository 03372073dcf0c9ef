/*
 * Checks reading, replacing, dating and appending files in a temporary folder, with the stress on
 * failures: a replacement that breaks off must leave the old file as it was, and a missing file
 * gives an empty optional instead of an error. The log tests also change files behind the back of
 * the open AppendFile.
 */
#include "platform/Files.h"
#include "platform/AppendFile.h"

#include "platform/IoError.h"

#include "Fixtures.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace platform;
using FilesTest = FolderTest;

TEST_F(FilesTest, AFailedReplacementLeavesOnlyTheOldFile)
{
    const QString file = write("program", "old");
    // Fails after part of the content is written, the point at which writing straight into the old
    // file would already have destroyed it.
    const auto breakOff = [](QIODevice& target) {
        target.write("half");
        throw IoError("cut short");
    };

    EXPECT_THAT([&] { replaceFile(file, breakOff); }, failsWith("cut short"));
    EXPECT_THAT([&] { replaceFile(path("missing/file"), "new"); }, failsWith("Cannot write"));

    EXPECT_EQ(read("program"), "old");
    // The listing also shows that no half-written file stays behind.
    EXPECT_THAT(QDir(folder()).entryList(QDir::Files), testing::ElementsAre("program"));
}

TEST_F(FilesTest, AReplacedProgramStaysExecutable)
{
    const QString file = write("program", "old");
    // Set on the old file only; the replacement has to take the permission over.
    EXPECT_TRUE(makeExecutable(file));

    replaceFile(file, "new");

    EXPECT_EQ(readFile(file), "new");
    EXPECT_TRUE(QFileInfo(file).isExecutable());
}

TEST_F(FilesTest, AFileOfSomeMegabytesIsReadWhole)
{
    QByteArray content;
    // Numbered lines make a lost, repeated or swapped block show up in the comparison.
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

    // The 900 milliseconds are cut off, not rounded up to second 8.
    EXPECT_EQ(modificationTime(file), QDateTime(QDate(2026, 3, 2), QTime(12, 0, 7)));
    EXPECT_EQ(modificationTime(path("missing")), std::nullopt);
}

TEST_F(FilesTest, AnAppendedLineIsInTheFileThatTheNameLeadsToAtOnce)
{
    AppendFile log;
    ASSERT_TRUE(log.append(path("day.log"), "one\n"));
    EXPECT_EQ(read("day.log"), "one\n");

    // Removed, and then replaced under its name, the file is opened anew; the old one keeps what it had.
    ASSERT_TRUE(QFile::remove(path("day.log")));
    ASSERT_TRUE(log.append(path("day.log"), "two\n"));
    // On Unix an open handle follows the renamed file, so writing on through it would put "three"
    // into kept.log.
    ASSERT_TRUE(QFile::rename(path("day.log"), path("kept.log")));
    write("day.log", "other\n");
    ASSERT_TRUE(log.append(path("day.log"), "three\n"));
    // The same object moves on to another name without being told to close the first file.
    ASSERT_TRUE(log.append(path("next.log"), "four\n"));

    EXPECT_EQ(read("kept.log"), "two\n");
    EXPECT_EQ(read("day.log"), "other\nthree\n");
    EXPECT_EQ(read("next.log"), "four\n");
    // A missing folder makes the append return false, and the folder is not created.
    EXPECT_FALSE(log.append(path("missing/day.log"), "lost\n"));
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}
