#include "FaultRun.h"

#include "core/records/Devices.h"
#include "core/records/User.h"
#include "session/Settings.h"
#include "staff/PEOPLEU_NEW.h"

#include <QDir>
#include <QTemporaryDir>

using testing::AllOf;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The program's temporary files go to a folder of the test's own, so that the search reads what this program wrote,
/// and nothing of what other programs keep in the shared one. The home folder is the test's own too (TestMain.cpp).
class Secrets : public FaultRun {
protected:
    Secrets() { qputenv("TMPDIR", temporary.path().toLocal8Bit()); }
    ~Secrets() override { m_sharedTemporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", m_sharedTemporary); }

    QTemporaryDir temporary;

private:
    QByteArray m_sharedTemporary = qgetenv("TMPDIR");
};

TEST_F(Secrets, PasswordsAndPinsAreWrittenToNoFile)
{
    const QString loginPassword = "Qz7LoginMarker";
    const QString pin = "Qz7PinMarker";
    const QString appLinkPassword = "Qz7AppLinkMarker";
    const QString telecomPassword = "Qz7TelecomMarker";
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
        EXPECT_THAT(filesHolding(temporary.path(), marker), IsEmpty());
        EXPECT_THAT(filesHolding(QDir::homePath(), marker), IsEmpty());
    }
}

TEST_F(Secrets, AResidentNumberAndAPasswordFromTheStaffEditorAreWrittenToNoFile)
{
    const QString password = "Qz7StaffMarker";
    const QString residentNumber = "9901011234567";
    ASSERT_TRUE(QDir().mkpath(installation.path("trace")));
    start("branch");
    click(window(), "btnMainTopWorker");
    auto& page = *child<TFRM_PEOPLE_NEW>(window(), "FRM_PEOPLE_NEW");
    page.proc_Worker_Open(staff::EditMode::Register, "W");
    QWidget& editor = *child(page, "FRM_PPL_MNG");
    type(editor, "CTE_JUMINNUM", residentNumber.left(6));
    type(editor, "CTE_JUMINNUM2", residentNumber.mid(6));
    type(editor, "edtRealNM", "나새봄");
    type(editor, "CTE_PA_ID", "newrider");
    click(editor, "CBT_AUTH_ID");
    type(editor, "CTE_PA_PASS", password);
    type(editor, "CTE_PA_NAME", "나새봄");
    type(editor, "CTE_PA_AUTH_PHONE", "010-7777-1234");
    type(editor, "CTE_PA_PHONE", "01088881234");
    type(editor, "CTE_PA_ENO", "R777");
    click(editor, "CBT_AUTH_ENO");
    click(editor, "CBT_PEOPLE_SAVE");
    EXPECT_THAT(boxes.take(), testing::Contains("저장했습니다."));
    EXPECT_THAT(server.lastRequest("CS07_18_V03").params, testing::Contains(residentNumber));
    pass(3s);
    finish();

    EXPECT_THAT(filesHolding(installation.path("trace"), "CS07_18_V03"), Not(IsEmpty()));
    for (const QString& marker : {password, residentNumber, residentNumber.left(6) + "-" + residentNumber.mid(6)}) {
        SCOPED_TRACE(marker.toStdString());
        EXPECT_THAT(filesHolding(installation.folder(), marker), IsEmpty());
        EXPECT_THAT(filesHolding(temporary.path(), marker), IsEmpty());
        EXPECT_THAT(filesHolding(QDir::homePath(), marker), IsEmpty());
    }
}

} // namespace
