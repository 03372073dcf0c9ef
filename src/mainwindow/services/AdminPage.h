#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QTemporaryFile>

#include <memory>

namespace shell {

/// Opens the administration site in the user's own browser, signed in. A browser cannot be told to POST, so it is
/// handed a page that submits itself; that file is private to the user and lives only for moments.
class AdminPage : public QObject {
public:
    AdminPage();

    /// Tells the user instead when the head office or branch is not in good standing, or when no browser takes the
    /// page.
    void open();

private:
    std::unique_ptr<QTemporaryFile> m_signInPage;
    platform::Timer m_removal{std::chrono::seconds(30), platform::Timer::Mode::SingleShot};
};

} // namespace shell
