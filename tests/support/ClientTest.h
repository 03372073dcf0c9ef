#pragma once

#include "platform/Clock.h"
#include "support/MessageBoxes.h"
#include "support/Printers.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

/// When every test starts: a Monday, at lunch time.
inline const QDateTime TestStart(QDate(2026, 3, 2), QTime(12, 30));

/// The client's surroundings: a stand-in server, an installation that points to it, a clock that stands still, and
/// someone to answer the message boxes.
class ClientTest : public testing::Test {
protected:
    /// The server's clock runs `serverAhead` ahead of this computer's (behind it when negative).
    explicit ClientTest(const standin::AgencySize& size = {}, std::chrono::seconds serverAhead = {});
    ~ClientTest() override;

    /// Opens the persistent connection without a login.
    void connectToServer();

    /// Moves the server's clock on, then the client's, whose timers fire on the way.
    void advance(std::chrono::milliseconds duration);

    const std::chrono::seconds serverAhead;

    platform::ManualClock clock{TestStart};
    /// No test sets this computer's clock.
    platform::SystemClockRecorder systemClock;
    StandIn server;
    ScratchInstallation installation{server};
    MessageBoxes boxes;
};

/// Matches a text that contains the part.
inline auto HasText(const QString& part)
{
    return testing::ResultOf([](const QString& text) { return text.toStdString(); },
                             testing::HasSubstr(part.toStdString()));
}
