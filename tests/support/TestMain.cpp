/*
 * Starts the test program in an environment of its own, set up before Qt's application object
 * exists, because Qt reads it from then on.
 */
#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs neither a display nor a temporary home.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Nothing that a test does may reach the real user's folders, desktop or key ring.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // Otherwise a test that closes its last window would ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
