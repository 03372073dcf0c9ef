/*
 * Runs one picked test of this very program again as a child process on a private X server, and
 * turns how that child ended and what it printed into assertions of the calling test.
 */
#include "e2e/WalkOnScreen.h"

#include "e2e/RealDesktop.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

#include <iostream>

QProcessEnvironment ownRunEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(name);
    return environment;
}

void walkOnScreen(QSize screen, const char* variable, const QString& test)
{
    if (!RealDesktop::available())
        GTEST_SKIP() << "Xvfb is not installed, so the windows cannot be seen as a user sees them.";
    const RealDesktop desktop(screen);
    // The skip above and this assertion return from this function alone, so a caller's statements
    // after the call still run.
    ASSERT_TRUE(desktop.started());

    QProcessEnvironment environment = ownRunEnvironment();
    environment.insert(variable, QString("%1x%2").arg(screen.width()).arg(screen.height()));
    if (qEnvironmentVariableIsEmpty("HULPLOR_SCREENSHOTS"))
        environment.insert("HULPLOR_SCREENSHOTS", HULPLOR_BUILD_DIR "/looks");
    QProcess walk;
    walk.setProcessEnvironment(environment);
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    // Ten minutes at most. On a time-out the function returns here, and walk, declared after
    // desktop, is destroyed first, so the child is killed while its X server still stands.
    ASSERT_TRUE(walk.waitForFinished(600'000));
    const std::string output = walk.readAll().toStdString();
    std::cout << output;
    EXPECT_EQ(walk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(walk.exitCode(), 0) << "The walk found faults; they are listed above.";
    // A walk that was never registered would pass by running nothing.
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test."));
}
