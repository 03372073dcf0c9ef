#include "StaffTest.h"

#include "core/records/User.h"
#include "staff/users/Users.h"

#include <QLineEdit>

using namespace testing;

namespace {

class StaffUsers : public StaffTest {
protected:
    GridDriver openAs(const QString& user)
    {
        open(user, "tbUserManager");
        return search("btnUserSearch", "cxGridUserManager");
    }

    bool isEnabled(const QString& name) const { return child(*window, name)->isEnabled(); }

    void checkId(const QString& id) const
    {
        type(*window, "edtUsrUsrID", id);
        click(*window, "btnUsrIdCheck");
    }
};

} // namespace

TEST_F(StaffUsers, AMasterChecksAnIdAndRegistersAUser)
{
    const GridDriver users = openAs("branch");
    EXPECT_EQ(sent("CS07_24_V01"), "B0001│5000│");
    saveScreenshot(*window, "staff-users");
    click(*window, "btnUserAdd");
    click(*window, "btnUserAdd");
    checkId("head");
    EXPECT_FALSE(isEnabled("btnUsrSave"));
    checkId("new-_1");
    EXPECT_EQ(sent("CS07_26_V01"), "new_1│");
    EXPECT_THAT(boxes.take(), ElementsAre("사용자 창이 실행되어 있습니다.", "이미 사용 중인 아이디입니다.",
                                          "사용할 수 있는 아이디입니다."));

    type(*window, "edtUsrUsrPW", " s3cret ");
    type(*window, "edtUsrUsrName", "한새봄");
    type(*window, "edtUsrMemo", "야간 ");
    filterBy("edtUsrUsrTel", "1234567890123456");
    QCoreApplication::processEvents();
    filterBy("edtUsrUsrTel", "01022223333");
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>(*window, "edtUsrUsrTel")->text(), "010-2222-3333");
    saveScreenshot(*child(*window, "FRM_PPL_USER"), "staff-user-editor");

    server.script("CS07_27_V01", {.code = "0", .message = "거절"});
    click(*window, "btnUsrSave");
    click(*window, "btnUsrSave");
    EXPECT_EQ(sent("CS07_27_V01"), "new_1│1││s3cret│한새봄│5004│branch│01022223333│야간│H0001│B0001││");
    EXPECT_THAT(boxes.take(), ElementsAre("전화번호 길이가 너무 깁니다.", "거절", "처리되었습니다"));
    EXPECT_FALSE(isOpen("FRM_PPL_USER"));
    filterBy("edtUserTel", "2222-33");
    EXPECT_THAT(users.texts("UUM_UserName") + users.texts("UUM_UserType"), ElementsAre("한새봄", "총판 4등급"));
    EXPECT_THAT(installation.log(), AllOf(Contains("CS07_27_V01 is Fail 0:거절"), Each(Not(HasText("s3cret")))));
}

TEST_F(StaffUsers, OthersOpenOnlyTheirOwnRecord)
{
    GridDriver users = openAs("branch2");
    EXPECT_FALSE(isEnabled("btnUserAdd"));
    users.doubleClick(0, "UUM_UserName");
    EXPECT_THAT(boxes.take(), ElementsAre("마스터 사용자가 아닙니다.\r\n로그인 사용자의 정보만 수정 할 수 있습니다."));

    users.doubleClick(users.rowOf("UUM_UserType", "총판 2등급"), "UUM_UserName");
    EXPECT_EQ(sent("CS07_25_V01"), "9│");
    EXPECT_FALSE(isEnabled("edtUsrUsrID") || isEnabled("btnUsrIdCheck") || isEnabled("cbUsrUsrType"));
    EXPECT_THAT(child<QLineEdit>(*window, "edtUsrUsrPW")->displayText(), Not(HasText("1234")));
    type(*window, "edtUsrUsrName", "새이름");
    click(*window, "btnUsrSave");
    EXPECT_EQ(sent("CS07_27_V01"), "branch2│1│9│1234│새이름│5002│branch2│01055500009││H0001│B0001││");

    server.clearRequests();
    choose(*window, "cbUserStatus", "정지");
    EXPECT_THAT(server.requestIds(), ElementsAre("CS07_24_V01"));
    EXPECT_EQ(users.rowCount(), 0);
}

TEST_F(StaffUsers, AFailedLoadLeavesTheEditorEmpty)
{
    GridDriver users = openAs("branch");
    users.doubleClick(0, "UUM_UserName");
    EXPECT_FALSE(isEnabled("cbUsrUsrStatus"));
    click(*window, "btnUsrClose");

    server.script("CS07_25_V01", {.message = "없음", .rows1 = {row(9, {{0, "branch1"}})}});
    users.doubleClick(1, "UUM_UserName");
    EXPECT_TRUE(isEnabled("cbUsrUsrStatus"));
    EXPECT_EQ(child<QLineEdit>(*window, "edtUsrUsrName")->text(), "");
    click(*window, "btnUsrSave");
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n없음", "사용자 비밀번호는 4~20자리 입니다."));

    click(*window, "btnUserGradeView");
    ASSERT_TRUE(isOpen("FRM_PPL_USER_GRADE_VIEW"));
    saveScreenshot(*child(*window, "FRM_PPL_USER_GRADE_VIEW"), "staff-user-rights");
}

TEST(UserRules, ObjectInOrder)
{
    struct Case {
        QString ownKind;
        staff::UserAccount user;
        QString objection;
        QString checkedId = "abcd";
    };
    const Case cases[]{
        {"5000", {.id = "abc"}, "사용자 ID는 4자 이상입니다."},
        {"5000", {.id = "abcd"}, "사용자 ID를 중복확인 해주세요.", ""},
        {"5000", {.id = "abcde"}, "중복 확인 후에 사용자ID를 변경하였습니다.\r\n다시 중복확인 해주세요."},
        {"5000", {.id = "abcd", .kind = "5000"}, "마스터 사용자는 등록할 수 없습니다."},
        {"5001", {.serial = "1", .id = "abcd"}, "자신의 아이디만 수정 가능합니다."},
        {"5001", {.serial = "1", .id = "self", .kind = "5002"}, "사용자 구분을 수정할 수 없습니다."},
        {"5000", {.serial = "1", .id = "self", .kind = "5001"}, "마스터 사용자는 사용자 구분을 수정할 수 없습니다."},
        {"5000", {.serial = "1", .id = "abcd", .kind = "5000"}, "마스터 사용자는 사용자 구분을 수정할 수 없습니다."},
        {"5000", {.id = "abcd", .password = "abc"}, "사용자 비밀번호는 4~20자리 입니다."},
        {"5000", {.id = "abcd", .password = QString(11, u'가')}, "사용자 비밀번호는 4~20자리 입니다."},
        {"5000", {.id = "abcd", .password = "ab cd"}, "비밀번호에 공백입력을 할 수 없습니다."},
        {"5000", {.id = "abcd", .password = "가나", .phone = QString(16, u'1')}, "전화번호는 최대 15자리 입니다."},
        {"5000", {.id = "abcd", .password = "가나", .name = QString(17, u'가')}, "사용자명은 최대 32자리 입니다."},
        {"5000", {.id = "abcd", .password = "가나", .memo = QString(101, u'가')}, "메모는 최대 200자리 입니다."},
        {"5000", {.id = "abcd", .password = QString(20, u'a'), .name = QString(16, u'가')}, ""},
    };
    USER_INFO.ID = "self";
    for (const Case& each : cases) {
        USER_INFO.USER_TYPE_CD = each.ownKind;
        EXPECT_EQ(staff::objectionTo(each.user, each.checkedId), each.objection);
    }
}
