/*
 * Drives the page of deduction groups and their rules, and the dialog that assigns riders to a
 * group. Opening the page and searching reads the groups and the rules of one of them; clicking
 * another group reads that group's rules. The editors read their group or rule again before they
 * open, check the input, and send one request per save. Later steps build on earlier ones: the
 * group made first gets a rule and is then assigned to riders from the rider list. Message boxes
 * pile up until they are taken, so each expected list covers several clicks.
 */
#include "StaffTest.h"

#include <QLineEdit>

using namespace testing;

namespace {

class StaffDeductions : public StaffTest {
protected:
    // Opens the page as the user and searches, so the returned grid already lists the groups when
    // a test clicks in it.
    GridDriver openAs(const QString& user)
    {
        open(user, "tbPeopleWkDvryRule");
        return search("btnPeopleWkGrpSearch", "cxGridPeopleWkGrp");
    }

    GridDriver rules() const { return grid("cxGridPeopleWkGrpRule"); }
    // The band above the range columns tells what the range counts, which depends on the type of
    // the chosen group.
    QString bandCaption() const { return rules().grid().column("PWG_RULE_S").band.value(0); }

    // Needs an open rule editor. A refused save leaves it open, so a test can call this again with
    // other numbers.
    void saveRule(const QString& from, const QString& to, const QString& charge) const
    {
        type(*window, "edtCntPayS", from);
        type(*window, "edtCntPayE", to);
        type(*window, "edtCharge", charge);
        click(*window, "btnWkGrpRuleSave");
    }
};

} // namespace

TEST_F(StaffDeductions, AGroupAndARuleAreMadeAndTwoRidersAssigned)
{
    GridDriver groups = openAs("branch");
    // Group number 0 asks for the whole list, while an editor asks for one group by its number.
    // The second request reads the rules of group 1.
    EXPECT_EQ(sent("CS07_28_V01") + sent("CS07_30_V01"), "S000001│0│1│0│");
    saveScreenshot(*window, "staff-deductions");

    click(*window, "btnPeopleWkGrpAdd");
    // A name of blanks counts as none and is refused; the next one is sent without the blanks
    // around it.
    type(*window, "edtWkGrpName", "  ");
    click(*window, "btnUsrSave");
    type(*window, "edtWkGrpName", " 심야 ");
    choose(*window, "cbWkGrpType", "대행료구간별");
    saveScreenshot(*child(*window, "FRM_PPL_WKGRP"), "staff-deduction-group");
    click(*window, "btnUsrSave");
    EXPECT_EQ(sent("CS07_29_V01"), "S000001│branch││1│심야│3│");
    EXPECT_THAT(boxes.take(), ElementsAre("차감그룹명이 없습니다.", "처리되었습니다"));

    groups.click(groups.rowOf("PWG_GRP_NM", "심야"), "PWG_GRP_NM");
    // The new group's number is given by the server, so it is taken from the request that the
    // click on its row sends.
    const QString number = server.lastRequest("CS07_30_V01").text(0);
    click(*window, "btnPeopleWkGrpRuleAdd");
    EXPECT_EQ(child<QLabel>(*window, "lbCntPayS")->text(), "요금시작구간(이상)");
    saveScreenshot(*child(*window, "FRM_PPL_WKGRP_RULE"), "staff-deduction-rule");
    saveRule("1000", "5000", "500");
    // The empty first field marks a new rule. This group goes by fee, so 1000 to 5000 fills the
    // second pair of range fields and the first pair is 0; a group that goes by count fills the
    // first pair instead.
    EXPECT_EQ(sent("CS07_31_V01"), "│branch│1│" + number + "│1│0│0│1000│5000│1│500│");
    EXPECT_THAT(rules().texts("PWG_RULE_E") + rules().texts("PWG_RULE_CHARGE"), ElementsAre("5,000", "500원"));
    EXPECT_EQ(bandCaption(), "배달대행료");

    showPage("CTS_PEOPLE0");
    GridDriver riders = search("CBT_SEARCH0", "CTV_PEOPLE_VIEW");
    // Nothing is ticked or clicked yet, so this press only brings up the box about no chosen
    // rider.
    click(*window, "cxButton7");
    riders.click(0, "GPV_CHK");
    riders.click(2, "GPV_CHK");
    // Makes an unticked row the current one: the ticks have to win over it when the dialog opens.
    riders.click(1, "NAME");
    click(*window, "cxButton7");
    EXPECT_THAT(itemTexts(child<QComboBox>(*window, "cbWkGrpNo")),
                ElementsAre("선택안함", "일반 배송원", "장거리 전담", "심야"));
    choose(*window, "cbWkGrpNo", "심야");
    EXPECT_THAT(grid("cxGridWkGrpRule").texts("PWG_RULE_S"), ElementsAre("1,000"));
    saveScreenshot(*child(*window, "FRM_PPL_WK_WKGRP"), "staff-deduction-assignment");
    click(*window, "cxButton12");

    // Both riders go in one batch request. The joined text "CMM123" is the call type CMM1, then 2
    // items of 3 columns each.
    const standin::Request batch = server.lastRequest("CS07_32_V01");
    EXPECT_EQ(batch.val, QString("W00001│branch│%1│W00004│branch│%1│").arg(number));
    EXPECT_EQ(batch.callType + batch.json["ITEM_CNT"].toString() + batch.json["COL_CNT"].toString(), "CMM123");
    EXPECT_THAT(boxes.take(), ElementsAre("처리되었습니다", "선택된 기사가 없습니다.", "정상적으로 처리되었습니다."));
    EXPECT_THAT(riders.texts("CPV_WK_GRP_NAME").mid(0, 3), ElementsAre("심야", "일반 배송원", "심야"));

    // The ticks are gone after the assignment, so the dialog now takes the current row, W00002. No
    // group is chosen in it, which goes as number 0.
    click(*window, "cxButton7");
    server.script("CS07_32_V01", {.code = "4", .message = "잠김"});
    click(*window, "cxButton12");
    EXPECT_EQ(sent("CS07_32_V01"), "W00002│branch│0│");
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n4:잠김"));
    EXPECT_TRUE(isOpen("FRM_PPL_WK_WKGRP"));
}

TEST_F(StaffDeductions, ARulesNumbersAreChecked)
{
    openAs("branch");
    click(*window, "btnPeopleWkGrpRuleAdd");
    choose(*window, "cbChargeType", "정률");
    choose(*window, "cbDvryType", "할인가맹점");
    // The four refused saves each break one check: the start is above the end, the start is
    // negative, the charge is negative, and a percentage is above 100. The last save shows that
    // exactly 100 is allowed.
    saveRule("5", "4", "0");
    saveRule("-1", "4", "0");
    saveRule("0", "0", "-1");
    saveRule("0", "0", "101");
    saveRule("2", "9", "100");
    EXPECT_THAT(boxes.take(), ElementsAre("시작구간 값이 종료구간 값보다 큽니다.", "시작구간 값이 0보다 작습니다.",
                                          "수수료는 0보다 작을 수 없습니다.",
                                          "정률의 수수료 값은 100보다 클 수 없습니다.", "처리되었습니다"));
    EXPECT_EQ(sent("CS07_31_V01"), "│branch│1│1│4│2│9│0│0│2│100│");
    // The three numbers are whole: a typed point takes no digits with it.
    click(*window, "btnPeopleWkGrpRuleAdd");
    choose(*window, "cbChargeType", "정률");
    saveRule("1.5", "10.5", "10.5");
    EXPECT_THAT(boxes.take(), ElementsAre("처리되었습니다"));
    EXPECT_EQ(sent("CS07_31_V01"), "│branch│1│1│1│1│10│0│0│2│10│");
    // The list is narrowed to one delivery type, so the rule of 10 percent, saved under the other
    // type, is not in it.
    choose(*window, "cbPeopleWkGrpDvryType", "할인가맹점");
    EXPECT_THAT(rules().texts("PWG_RULE_CHARGE"), ElementsAre("100%"));
    EXPECT_EQ(bandCaption(), "완료건수");
}

TEST_F(StaffDeductions, EditorsOpenOnlyOnWhatWasRead)
{
    GridDriver groups = openAs("branch");
    groups.click(1, "PWG_GRP_NM");
    rules().click(1, "PWG_RULE_TYPE");
    // The group request is refused and the rule request succeeds without a row. Both must give the
    // same message and open no editor.
    server.script("CS07_28_V01", {.code = "0"});
    server.script("CS07_30_V01", {});
    click(*window, "btnPeopleWkGrpMod");
    click(*window, "btnPeopleWkGrpRuleMod");
    EXPECT_THAT(boxes.take(),
                AllOf(SizeIs(2), Each("정보를 불러오는데 실패했습니다. \r\n검색 후 다시 수정하시기 바랍니다.")));
    EXPECT_FALSE(isOpen("FRM_PPL_WKGRP") || isOpen("FRM_PPL_WKGRP_RULE"));

    rules().doubleClick(1, "PWG_RULE_TYPE");
    // The delivery type of a stored rule is fixed. Its charge of 7.5 is sent back unchanged, since
    // only typed numbers lose their fraction.
    EXPECT_FALSE(child(*window, "cbDvryType")->isEnabled());
    click(*window, "btnWkGrpRuleSave");
    EXPECT_EQ(sent("CS07_31_V01"), "5│branch│1│2│1│0│0│4001│50000│2│7.5│");

    // A name longer than the box takes is saved whole.
    const QString name = "장거리 전담 " + QString(20, u'가');
    server.script("CS07_28_V01", {.rows1 = {row(7, {{0, "2"}, {1, name}, {4, "1"}, {5, "3"}})}});
    groups.doubleClick(1, "PWG_GRP_NM");
    EXPECT_EQ(sent("CS07_28_V01"), "S000001│2│");
    choose(*window, "cbWkGrpStatus", "정지");
    click(*window, "btnUsrSave");
    EXPECT_EQ(sent("CS07_29_V01"), "S000001│branch│2│2│" + name + "│3│");
    EXPECT_EQ(groups.text(1, "PWG_GRP_STATUS"), "정지");
}

TEST_F(StaffDeductions, AfterAFailedChangeOfBranchTheListedGroupsKeepTheirStore)
{
    GridDriver groups = openAs("head");
    loseNext("CS07_28_V01");
    // The reply is lost, so the box names the new branch while the grid still lists the groups of
    // S000001. Reading and saving a group must go by the store of the list, or group 1 of another
    // store would be overwritten.
    choose(*window, "cbPeopleWkGrpBR", "서초총판");
    groups.click(0, "PWG_GRP_NM");
    click(*window, "btnPeopleWkGrpMod");
    EXPECT_EQ(sent("CS07_28_V01"), "S000001│1│");
    click(*window, "btnUsrSave");
    EXPECT_EQ(sent("CS07_29_V01"), "S000001│head│1│1│일반 배송원│1│");
}

TEST_F(StaffDeductions, EditingNeedsAChoiceAndTheRights)
{
    open("head3", "tbPeopleWkDvryRule");
    // No group is chosen yet, and that is reported first. Once the other store's groups are
    // listed, the same button is answered by the missing right.
    click(*window, "btnPeopleWkGrpRuleAdd");
    choose(*window, "cbPeopleWkGrpBR", "서초총판");
    EXPECT_EQ(sent("CS07_28_V01"), "S000002│0│");
    EXPECT_EQ(rules().rowCount(), 0);
    click(*window, "btnPeopleWkGrpRuleAdd");
    click(*window, "btnPeopleWkGrpMod");
    EXPECT_THAT(boxes.take(),
                ElementsAre("선택된 차감그룹이 없습니다.", "권한이 없는 사용자입니다.", "권한이 없는 사용자입니다."));
}
