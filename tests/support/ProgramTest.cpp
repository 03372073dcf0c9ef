/*
 * Runs the whole client inside a test. start() launches the program, fills in the login dialog and
 * waits for the global flag that ends the start-up; finish() takes it down again, at the latest
 * from the destructor.
 */
#include "support/ProgramTest.h"

#include "core/SessionState.h"
#include "mainwindow/login/LoginU.h"
#include "platform/Files.h"

#include <QTabWidget>
#include <QTest>

ProgramTest::ProgramTest(const standin::AgencySize& size, std::chrono::seconds serverAhead)
    : SessionTest(size, serverAhead)
{
    platform::replaceFile(installation.path("HULPLOR"), QByteArray());
    // Set after the write, which would give the file the current time.
    platform::setModificationTime(installation.path("HULPLOR"), ProgramBuilt);
}

ProgramTest::~ProgramTest()
{
    // Null when the test has already called finish() or never launched.
    if (program)
        finish();
}

void ProgramTest::launch()
{
    stopped = false;
    program = std::make_unique<shell::Program>(installation.path("HULPLOR"));
    // Connected before start(), so that a stop during the start is noticed too.
    QObject::connect(program.get(), &shell::Program::stopped, [this] { stopped = true; });
    program->start();
}

void ProgramTest::submitLogin(const QString& id, const QString& password)
{
    type(loginDialog(), "CTE_ID", id);
    type(loginDialog(), "CTE_PW", password);
    click(loginDialog(), "AdvGlassButton2");
}

void ProgramTest::start(const QString& id)
{
    launch();
    submitLogin(id);
    waitForStartUp();
    server.clearRequests();
    takeSounds();
}

void ProgramTest::waitForStartUp()
{
    if (!QTest::qWaitFor([] { return GB_INIT_DONE; }, 60'000))
        throw std::runtime_error("The start-up did not end");
    // Leaves a maximised state first, so that the resize takes effect and the layout does not
    // depend on the screen.
    window().showNormal();
    window().resize(window().minimumSize());
    window().activateWindow();
    // A failure here leaves only this function; the caller goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
}

void ProgramTest::finish()
{
    program->proc_ShutDown();
    program->tearDown();
    program.reset();
}

QWidget& ProgramTest::loginDialog() const
{
    return *program->loginDialog();
}

void ProgramTest::pass(std::chrono::seconds duration)
{
    // pass(3s) advances three times by one second and handles the pending events after each step,
    // not once after a jump.
    for (; duration > 0s; --duration) {
        advance(1s);
        QCoreApplication::processEvents();
    }
}

QWidget& ProgramTest::shownEntry(const QString& objectName) const
{
    QCoreApplication::processEvents();
    // The search finds hidden windows as well, and several may share the name, so the first
    // visible one is taken.
    const auto windows = window().findChildren<QWidget*>(objectName);
    const auto shown = std::ranges::find_if(windows, &QWidget::isVisible);
    if (shown == windows.end())
        throw std::runtime_error(("No " + objectName + " is shown").toStdString());
    return **shown;
}

QStringList ProgramTest::openTabs() const
{
    auto& sheets = *child(window(), "FRM_ACP")->findChild<QTabWidget*>("cxPageControl1");
    QStringList captions;
    for (int sheet = 0; sheet < sheets.count(); ++sheet) {
        // A hidden tab still counts in the tab widget and must be left out here.
        if (sheets.isTabVisible(sheet))
            captions << sheets.tabText(sheet);
    }
    return captions;
}
