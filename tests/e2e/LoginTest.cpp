#include "core/ugnl.h"
#include "platform/Files.h"
#include "session/Progress.h"
#include "support/ProgramTest.h"
#include "updater/UpdatePass.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using updater::UpdatePass;
using namespace std::chrono_literals;

namespace {

// The refused character is the box-drawing line "│", not the keyboard's "|".
const QString SeparatorRefused = "아이디, 비밀번호와 별명에는 \"│\" 문자를 쓸 수 없습니다.";

class LoginTest : public ProgramTest {
protected:
    // Called before the login that brings the dialog up, because the work has to be waiting when
    // it opens. The leading :: reaches the free function; without it the name would find this
    // member again.
    void inDialog(const QString& name, std::function<void(QDialog&)> work) { ::inDialog(m_watches, name, work); }

    static void enterCode(QDialog& dialog, const QString& code)
    {
        type(dialog, "CTE_AUTH_NUM", code);
        click(dialog, "CBTN_REG");
    }

    // Events are handled before the checks, so that an ending posted by the key press has taken
    // place.
    void expectEscapeEndsWithoutSession()
    {
        press(&loginDialog(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(stopped);
        EXPECT_EQ(program->window(), nullptr);
    }

private:
    // Handed to the free inDialog with each piece of work; as a member it lasts as long as the
    // test.
    QObject m_watches;
};

TEST_F(LoginTest, ANewcomerRegistersAndIsRememberedNextTime)
{
    launch();
    saveScreenshot(loginDialog(), "login");
    submitLogin("newcomer", "");
    EXPECT_THAT(boxes.take(), ElementsAre("비밀번호를 입력하세요."));
    submitLogin("newcomer", "4321");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("아이디 또는 비밀번호가 올바르지 않습니다.")));
    // The separator of the request's fields cannot be part of them: changed, the password would fail unseen.
    submitLogin("new│comer", "1234");
    submitLogin("newcomer", "12│34");
    EXPECT_THAT(boxes.take(), ElementsAre(SeparatorRefused, SeparatorRefused));
    // Four logins were tried and one reached the server, the one with the wrong password. The
    // empty password and both separators were refused before a request was sent.
    EXPECT_EQ(server.requests("LN02_01_V01").size(), 1);

    inDialog("FRM_AUTH_PHONE", [this](QDialog& dialog) {
        click(dialog, "CBTN_REG");
        type(dialog, "CTE_AUTH_PHONE", "010-123");
        click(dialog, "CBTN_REQ_AUTH_NUM");
        click(dialog, "CBTN_REG");
        type(dialog, "CTE_AUTH_PHONE", "010-1234-5678");
        click(dialog, "CBTN_REQ_AUTH_NUM");
        click(dialog, "CBTN_REQ_AUTH_NUM");
        advance(5s);
        // The code's three minutes less the 5 s that have passed.
        EXPECT_EQ(child<QLabel>(dialog, "CLB_AUTH_TIME")->text(), "02:55");
        saveScreenshot(dialog, "register-phone");
        enterCode(dialog, "123");
        enterCode(dialog, "99999");
        // Seven presses give six boxes: the first request with the complete number is the silent
        // one. The short code is refused by its form, while 99999 is compared and does not match.
        EXPECT_THAT(boxes.take(),
                    ElementsAre("인증요청을 해야합니다.", "휴대전화번호를 정확히 입력하세요",
                                "인증확인 시간이 초과하였습니다.", "인증번호요청 상태입니다.",
                                "인증번호를 정확히 입력하세요", HasText("\n인증번호가 일치하지 않습니다.")));
        enterCode(dialog, "12345");
    });
    inDialog("FRM_REG_DEVICE", [this](QDialog& dialog) {
        // A code sent with a reply that brings no row: the code is on its way, so its time runs.
        server.script("LN00_03_V01", {.message = "인증번호를 발송했습니다."});
        click(dialog, "CBTN_REQ_AUTH_NUM");
        EXPECT_EQ(child<QLabel>(dialog, "CLB_AUTH_TIME")->text(), "03:00");
        EXPECT_THAT(boxes.take(), ElementsAre("인증번호를 발송했습니다."));
        // Uses up the full 03:00, after which a new code has to be requested.
        advance(180s);
        EXPECT_THAT(boxes.take(), ElementsAre("인증번호 요청을 다시하세요"));
        click(dialog, "CBTN_REQ_AUTH_NUM");
        saveScreenshot(dialog, "register-pc");
        // Drops what the new request showed, so that the next check sees the separator's refusal
        // alone.
        boxes.take();
        type(dialog, "CTE_ALIAS_NAME", "상황실│1번");
        enterCode(dialog, "12345");
        EXPECT_THAT(boxes.take(), ElementsAre(SeparatorRefused));
        EXPECT_THAT(server.requests("LN00_05_V01"), IsEmpty());
        type(dialog, "CTE_ALIAS_NAME", "상황실 1번");
        enterCode(dialog, "12345");
    });
    click(loginDialog(), "CCB_SAVE_ID");
    click(loginDialog(), "CCB_SAVE_PW");
    // This login opens the two dialogs prepared above, and the ticks for saving the ID and
    // password are already set.
    submitLogin("newcomer");
    waitForStartUp();

    const auto codeRequests = server.requests("LN00_03_V01");
    // One request came from the phone dialog and two from the device dialog. The incomplete number
    // and the press during a running request sent none.
    ASSERT_EQ(codeRequests.size(), 3);
    EXPECT_THAT(codeRequests[0].params, ElementsAre("5", "B0001", "newcomer", "1", "01012345678"));
    EXPECT_THAT(codeRequests[2].params, ElementsAre("5", "B0001", "newcomer", "2", "1"));
    // The first parameter is passed over and stays unchecked.
    EXPECT_THAT(server.lastRequest("LN00_04_V01").params.mid(1),
                ElementsAre("12345", "5", "B0001", "newcomer", "01012345678"));
    EXPECT_THAT(server.lastRequest("LN00_05_V01").params.mid(1),
                ElementsAre("12345", "5", "B0001", "newcomer", QString(USER_INFO.MC), "P", "상황실 1번"));
    EXPECT_EQ(pageInFront(), "FRM_CHR_MAIN");
    EXPECT_EQ(session::FRM_PROGRESS, nullptr);

    finish();
    // The password is remembered, as the second launch shows, but must not stand readable in the
    // settings file.
    EXPECT_THAT(installation.read(GS_INI_NAME), Not(HasText("=1234")));
    // These globals outlive the program within the test process. Cleared, they cannot fill the
    // dialog, so the second launch has to get both values from what was saved.
    USER_INFO.ID = USER_INFO.PW = QString();
    launch();
    EXPECT_EQ(child<QLineEdit>(loginDialog(), "CTE_ID")->text(), "newcomer");
    EXPECT_EQ(child<QLineEdit>(loginDialog(), "CTE_PW")->text(), "1234");
}

TEST_F(LoginTest, ARefusedSystemUserIsNotLetInByEscape)
{
    launch();
    submitLogin("system");
    EXPECT_THAT(boxes.take(), ElementsAre("시스템 사용자는 로그인 할 수 없습니다."));
    // Escape must end the program without a main window, not close the dialog over a half-made
    // session.
    expectEscapeEndsWithoutSession();
}

TEST_F(LoginTest, AnExpiredAndCancelledRegistrationLetsNobodyIn)
{
    launch();
    inDialog("FRM_AUTH_PHONE", [this](QDialog& dialog) {
        type(dialog, "CTE_AUTH_PHONE", "01012345678");
        click(dialog, "CBTN_REQ_AUTH_NUM");
        advance(180s);
        EXPECT_THAT(boxes.take(), ElementsAre("인증번호 요청을 다시하세요"));
        // The code would have been right a moment earlier; after the expiry it is not even sent,
        // as the check on LN00_04_V01 confirms.
        enterCode(dialog, "12345");
        EXPECT_THAT(boxes.take(), ElementsAre("인증요청을 해야합니다."));
        click(dialog, "CBTN_CANCLE");
    });
    submitLogin("newcomer");
    EXPECT_THAT(server.requests("LN00_04_V01"), IsEmpty());
    boxes.take();
    expectEscapeEndsWithoutSession();
}

TEST_F(LoginTest, TheStartMakesItsFoldersAndPrunesTheLog)
{
    // With the day at 2026-03-02, the log of 1 February goes and that of 2 February, exactly a
    // month old, stays.
    for (const char* name : {"LOG/20260201.log", "LOG/20260202.log"})
        platform::replaceFile(installation.path(name), "old\r\n");
    // Removed first, so that finding the folder afterwards proves that the start made it.
    QDir(installation.path("CID")).removeRecursively();
    launch();

    EXPECT_THAT(QDir(installation.path("LOG")).entryList(QDir::Files), ElementsAre("20260202.log", "20260302.log"));
    EXPECT_TRUE(QFile::exists(installation.path("CID")));
    EXPECT_THAT(installation.log(), Contains("---------- START PROGRAM HULPLOR ----------"));
}

TEST_F(LoginTest, ShowsTheTimeOfItsProgramFileAsItsBuild)
{
    launch();
    // The program file's time, 2026-02-27 18:05, written without separators.
    EXPECT_EQ(child<QLabel>(loginDialog(), "lbBuildVer")->text(), "Build Ver : 202602271805");
    finish();

    // A program file whose time cannot be read gives no build.
    QFile::remove(installation.path("HULPLOR"));
    launch();
    EXPECT_EQ(child<QLabel>(loginDialog(), "lbBuildVer")->text(), "Build Ver : ");
}

TEST_F(LoginTest, AnOversizedManifestIsRefusedUnreadAndTheStartGoesOn)
{
    // Were it read, it would ask for an update.
    const QString manifest = installation.path("huge.xml");
    // The update entry comes first and 17 MiB of blanks follow inside an XML comment, so the
    // manifest is well formed and its size is the only thing against it.
    platform::replaceFile(manifest, "<files><file><value>11</value><value>-</value><value>HULPLOR</value>"
                                    "<value>2026-03-01 09:00:01</value></file><!--"
                                        + QByteArray(17 << 20, ' ') + "--></files>");
    server.scriptHttp("/update/KEP_MAIN_INFO.xml", {.file = manifest}, Repeat::Always);
    launch();
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(loginDialog().isVisible());
}

TEST_F(LoginTest, AnUpdateWithoutAnUpdaterLeadsOnToTheLogin)
{
    // Newer than the installed program file of 2026-02-27, so an update is due.
    server.command("publishUpdate", {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"content", "new"}});
    launch();
    EXPECT_THAT(boxes.take(), ElementsAre("프로그램 업데이틀 실행합니다."));
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(loginDialog().isVisible());
}

// No list means that the updater could not read the list of files; an empty list means that it
// left nothing due. Must be called before launch().
void passFromUpdater(const std::optional<QList<updater::TUpdateInfos>>& dueFiles)
{
    qputenv(UpdatePass::Variable.toLatin1().constData(), UpdatePass::valueFor(dueFiles));
}

bool holdsPass()
{
    return qEnvironmentVariableIsSet(UpdatePass::Variable.toLatin1().constData());
}

TEST_F(LoginTest, AFileThatTheUpdaterHasJustLeftDueIsNotHandedBackToItAtThatStart)
{
    server.command("publishUpdate", {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"content", "new"}});
    // Name and time both match the published file, which is what holds the update back.
    passFromUpdater(QList<updater::TUpdateInfos>{{.dest_path = "HULPLOR", .file_time = "2026-03-01 09:00:01"}});
    launch();
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(loginDialog().isVisible());
    EXPECT_THAT(installation.log(), Contains("The updater could not bring these files up to date: HULPLOR"));
    // Taken out of the environment, so that no program started from here inherits it.
    EXPECT_FALSE(holdsPass());
    finish();

    // The pass counted for that start only.
    launch();
    EXPECT_THAT(boxes.take(), ElementsAre("프로그램 업데이틀 실행합니다."));
}

TEST_F(LoginTest, AnUpdaterThatCouldNotReadTheListOfFilesLetsThatStartGoOnToTheLogin)
{
    server.command("publishUpdate", {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"content", "new"}});
    passFromUpdater(std::nullopt);
    launch();
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_TRUE(loginDialog().isVisible());
    EXPECT_FALSE(holdsPass());
    finish();

    launch();
    EXPECT_THAT(boxes.take(), ElementsAre("프로그램 업데이틀 실행합니다."));
}

TEST_F(LoginTest, APassOfTheUpdaterKeepsNoOtherUpdateAway)
{
    server.command("publishUpdate", {{"name", "HULPLOR"}, {"time", "2026-03-01 09:00:01"}, {"content", "new"}});
    // Each value misses what would hold the update back: the time is a second early, the name is
    // another, the list is empty, or the JSON lacks its closing brace. The update must therefore
    // be announced in all four.
    const struct {
        const char* what;
        QByteArray value;
    } passes[] = {
        {"another time of the file", UpdatePass::valueFor(QList<updater::TUpdateInfos>{
                                         {.dest_path = "HULPLOR", .file_time = "2026-03-01 09:00:00"}})},
        {"another file", UpdatePass::valueFor(QList<updater::TUpdateInfos>{
                             {.dest_path = "HULPLOR_OLD", .file_time = "2026-03-01 09:00:01"}})},
        {"nothing left due", UpdatePass::valueFor(QList<updater::TUpdateInfos>{})},
        {"a damaged pass", R"({"main":"unread)"},
    };
    for (const auto& [what, value] : passes) {
        SCOPED_TRACE(what);
        // Set directly, because the damaged value cannot be made from a list of files.
        qputenv(UpdatePass::Variable.toLatin1().constData(), value);
        launch();
        EXPECT_THAT(boxes.take(), ElementsAre("프로그램 업데이틀 실행합니다."));
        EXPECT_FALSE(holdsPass());
        finish();
    }
}

} // namespace
