#pragma once

#include "mainwindow/MainU.h"
#include "mainwindow/Program.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <memory>

using namespace std::chrono_literals;

/// The time of the program file that the scratch installation holds, which the login shows as its build.
inline const QDateTime ProgramBuilt(QDate(2026, 2, 27), QTime(18, 5, 42));

/// The whole client, as main() runs it, in the scratch installation.
class ProgramTest : public SessionTest {
protected:
    /// Puts a program file of the time ProgramBuilt in the installation, where the program is said to run from.
    explicit ProgramTest(const standin::AgencySize& size = {}, std::chrono::seconds serverAhead = {});
    ~ProgramTest() override;

    /// Starts the program, which then waits in its login dialog.
    void launch();
    void submitLogin(const QString& id, const QString& password = "1234");

    /// Launches, logs in and waits for the end of the start-up. Its requests and sounds are forgotten afterwards.
    void start(const QString& id = "head");
    void waitForStartUp();

    /// Ends the program as main() does.
    void finish();

    QWidget& loginDialog() const;
    TFRM_MAIN& window() const { return *program->window(); }

    /// The object name of the page in front.
    QString pageInFront() const { return window().pages().currentWidget()->objectName(); }

    /// The entry window of this object name in front, "FRM_ACCEPT" or "FRM_ACCEPT_QUICK"; throws when none is shown.
    QWidget& shownEntry(const QString& objectName = "FRM_ACCEPT") const;

    /// The captions of the entry page's tabs that are shown.
    QStringList openTabs() const;

    /// Lets time pass second by second.
    void pass(std::chrono::seconds duration);

    std::unique_ptr<shell::Program> program;
    bool stopped = false;
};
