#include "core/Edition.h"
#include "core/Installation.h"
#include "core/SessionState.h"
#include "mainwindow/Program.h"
#include "mainwindow/window/Logos.h"
#include "platform/InstanceLock.h"
#include "platform/Memory.h"
#include "platform/Process.h"
#include "widgets/BrowserView.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>

int main(int argc, char** argv)
{
    platform::returnLargeBlocksWhenFreed();
    const QString programFile = platform::ownProgramFile();
    // The browser's engine takes its port before the application exists.
    loadDeployment(QFileInfo(programFile).path());
    BrowserView::prepareEngine(DEPLOYMENT.remoteDebuggingPort);

    const QApplication application(argc, argv);
    setEdition(EditionIndex::ThisBuild);
    QApplication::setApplicationName(GS_PROGRAM_ID);
    QApplication::setWindowIcon(shell::programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    Theme::apply();

    const platform::InstanceLock lock(GS_PROGRAM_ID);
    GB_FIRST_INSTANCE = lock.isFirst();

    shell::Program program(programFile);
    // Unlike quit(), exit() also ends the loops of open boxes, and no window can refuse it.
    QObject::connect(&program, &shell::Program::stopped, [] { QApplication::exit(); });
    QMetaObject::invokeMethod(&program, &shell::Program::start, Qt::QueuedConnection);
    QApplication::exec();
    program.tearDown();
    return EXIT_SUCCESS;
}
