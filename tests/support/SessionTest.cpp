/*
 * Prepares the client's global session state: the constructor resets it and loads the settings,
 * and logIn() adds the login and the data loaded after it.
 */
#include "support/SessionTest.h"

#include "core/ugnl.h"
#include "session/Login.h"
#include "session/Reference.h"
#include "session/Settings.h"
#include "session/WebAddresses.h"

#include <QCoreApplication>
#include <QFileInfo>

SessionTest::SessionTest(const standin::AgencySize& size, std::chrono::seconds serverAhead)
    : ClientTest(size, serverAhead)
{
    session::resetSession();
    installation.addAddressFiles();
    // Fetching the address files has itself made requests, which a test should not count.
    server.clearRequests();

    session::loadSettings();
    USER_INFO.GUBUN = USER_INFO.GUBUN_MODE = RunMode::Production;
    // A sound of the test before, still on its way, is not this test's.
    takeSounds();
}

void SessionTest::logIn(const QString& id)
{
    USER_INFO.ID = id;
    USER_INFO.PW = "1234";
    // Thrown, so that the test does not go on without a session.
    if (const session::LoginResult result = session::attemptLogin(); !result.accepted())
        throw std::runtime_error("The login failed: " + result.failure.toStdString());

    connectToServer();
    session::loadSavedBranchFilter();
    session::loadReferenceData();
    session::proc_Load_Config();
    GB_INIT_DONE = true;

    server.clearRequests();
    takeSounds();
}

QStringList SessionTest::takeSounds()
{
    // Delivers calls still queued for the application object first; otherwise their sounds would
    // turn up in a later take.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    QStringList names;
    for (const QString& path : m_sounds.takePlayed())
        names.append(QFileInfo(path).baseName());
    return names;
}
