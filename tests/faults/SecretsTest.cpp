#include "FaultRun.h"

#include "core/records/Devices.h"
#include "core/records/User.h"
#include "session/Settings.h"

#include <QDir>

using testing::AllOf;
using testing::IsEmpty;
using testing::Not;

namespace {

using Secrets = FaultRun;

TEST_F(Secrets, PasswordsAndPinsAreWrittenToNoFile)
{
    const QString loginPassword = "Qz7LoginMarker";
    const QString pin = "Qz7PinMarker";
    const QString appLinkPassword = "Qz7AppLinkMarker";
    const QString telecomPassword = "Qz7TelecomMarker";
    const QDateTime since = QDateTime::currentDateTime().addSecs(-2);
    // With a trace folder every request and reply is traced too.
    ASSERT_TRUE(QDir().mkpath(installation.path("trace")));

    launch();
    submitLogin("head", loginPassword);
    QCoreApplication::processEvents();
    submitLogin("head");
    waitForStartUp();
    pass(3s);

    openPayPage();
    pay("1000", pin);
    EXPECT_EQ(server.lastRequest("CS01_21_V01").text(0), pin);

    EXPECT_TRUE(session::setOption(USER_SET.BT_PW, appLinkPassword));
    EXPECT_TRUE(session::setOption(CID_KT_INFO.PW, telecomPassword));
    pass(3s);
    finish();

    EXPECT_EQ(server.requests("LN02_01_V01").size(), 2);
    // The search reaches the traces and the settings, which hold the request and the saved passwords in their own form.
    EXPECT_THAT(filesHolding(installation.path("trace"), "CS01_21_V01"), Not(IsEmpty()));
    EXPECT_THAT(installation.read("HULPLOR_env.ini"), AllOf(HasText("BT_PW="), HasText("[KTCID]")));
    for (const QString& marker : {loginPassword, pin, appLinkPassword, telecomPassword}) {
        SCOPED_TRACE(marker.toStdString());
        EXPECT_THAT(filesHolding(installation.folder(), marker), IsEmpty());
        EXPECT_THAT(filesHolding(QDir::tempPath(), marker, since), IsEmpty());
    }
}

} // namespace
