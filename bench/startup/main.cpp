// From the login button to the painted main window that takes input. A process has one session, so this is one run.

#include "core/Installation.h"
#include "core/ugnl.h"
#include "mainwindow/MainU.h"
#include "mainwindow/Program.h"
#include "mainwindow/login/LoginU.h"
#include "support/Drivers.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/BrowserView.h"
#include "widgets/Theme.h"

#include <QApplication>

int main(int argc, char** argv)
{
    BrowserView::prepareEngine();
    const QApplication application(argc, argv);
    Theme::apply();
    setEdition(EditionIndex::ThisBuild);
    // Of these, the head office has 2,000 stores and 500 riders.
    StandIn server({.size = {.stores = 2126, .riders = 600}});
    const ScratchInstallation installation(server);
    installation.addAddressFiles();
    loadDeployment(installation.folder());

    shell::Program program(installation.path("HULPLOR"));
    QObject::connect(&program, &shell::Program::started, [] { QApplication::exit(); });
    program.start();
    type(*program.loginDialog(), "CTE_ID", "head");
    type(*program.loginDialog(), "CTE_PW", "1234");

    const bench::Stopwatch stopwatch;
    click(*program.loginDialog(), "AdvGlassButton2");
    QApplication::exec();
    program.window()->repaint();
    bench::report("login_to_usable_ms", stopwatch.milliseconds());
    bench::report("startup_stores", ST_LIST.size());
    bench::report("startup_riders", MY_WORKER.size());

    program.proc_ShutDown();
    program.tearDown();
}
