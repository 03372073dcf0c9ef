/*
 * Exercises starting, finding and ending programs with real processes: shell scripts and copies of
 * /bin/cat placed in the test's folder. Process names are built from that folder's name, so a
 * lookup does not meet another test's helper. One test runs the test binary itself a second time,
 * and the last one stands in for the desktop's URL handler.
 */
#include "platform/Process.h"

#include "platform/Files.h"

#include "Fixtures.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace platform;

namespace {

class ProcessTest : public FolderTest {
protected:
    QString script(const QString& name, const QByteArray& commands) const
    {
        const QString file = write(name, "#!/bin/sh\n" + commands);
        makeExecutable(file);
        return file;
    }

    /// A copy of a harmless program, which runs until its input ends.
    QString startCopy(QProcess& process, const QString& name) const
    {
        QFile::copy("/bin/cat", path(name));
        // The copy of cat reads from a pipe that `process` holds open, so it lives until the
        // caller closes or destroys `process`.
        process.start(path(name), QStringList());
        EXPECT_TRUE(process.waitForStarted());
        return path(name);
    }

    /// A name that no process outside this test can have.
    QString uniqueName() const { return "Helper" + QFileInfo(folder()).fileName(); }
};

// The file handler calls `open` by its name, which needs Q_OBJECT and the moc file included at the
// end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST_F(ProcessTest, ArgumentsPassUntouchedByAShell)
{
    const QString program = script("my tool", "printf '%s|' \"$@\" > out; exit 7");

    EXPECT_EQ(runProgram(program, {"a b", "$(id);*"}), 7);

    EXPECT_EQ(read("out"), "a b|$(id);*|");
    EXPECT_EQ(runProgram(path("missing")), std::nullopt);
    EXPECT_EQ(startProgram(path("missing")), std::nullopt);
}

TEST_F(ProcessTest, StartsFindsAndEndsACompanionScript)
{
    // 300 rounds of 0.1 s bound the script to roughly 30 s if ending it fails, and a killed shell
    // leaves a sleep of at most 0.1 s behind.
    const QString program = script(uniqueName(), "for i in $(seq 300); do sleep 0.1; done");
    EXPECT_FALSE(isProgramRunning(program));

    ASSERT_TRUE(startProgram(program));

    EXPECT_TRUE(QTest::qWaitFor([&] { return isProgramRunning(program); }));
    EXPECT_TRUE(endProcesses(program));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isProgramRunning(program); }));
}

TEST_F(ProcessTest, EndsAProgramByNameEvenAfterItsFileWasReplaced)
{
    QProcess process;
    // The argument is evaluated first, so the program already runs when its file is replaced.
    replaceFile(startCopy(process, uniqueName()), "newer");

    EXPECT_FALSE(isProgramRunning(path("elsewhere/" + uniqueName())));
    EXPECT_FALSE(isProgramRunning(""));
    EXPECT_TRUE(endProcesses(uniqueName().toUpper()));
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_FALSE(endProcesses(uniqueName()));
}

TEST_F(ProcessTest, OurOwnNameMeansOurOwnPathAndNeverOurselves)
{
    // Other tests run this very program, so the question is put by a copy with a name of its own.
    if (const QString ownName = qEnvironmentVariable("ASKED_NAME"); !ownName.isEmpty()) {
        // This is the copy in `ours`: neither itself nor the namesake one folder up may count.
        EXPECT_FALSE(isProgramRunning(ownName));
        return;
    }
    QProcess namesake;
    startCopy(namesake, uniqueName());
    QDir(folder()).mkdir("ours");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), path("ours/" + uniqueName())));
    qputenv("ASKED_NAME", uniqueName().toUtf8());

    // The copy inherits ASKED_NAME and the filter limits it to this test, so it takes the branch
    // above and exits with 0 if the check holds.
    EXPECT_EQ(runProgram(path("ours/" + uniqueName()), {"--gtest_filter=*.OurOwnName*", "--gtest_brief"}), 0);

    namesake.close();
}

TEST_F(ProcessTest, OpensOnlyFilesThatExist)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");

    int failures = 0;
    openDocument(write("상품 #1.xlsx", ""), nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    openDocument(path("missing.xlsx"), nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);

    // Unset before the ASSERT, which may leave the test while the handler still points at the
    // local `catcher`.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), path("상품 #1.xlsx"));
}

#include "ProcessTest.moc"
