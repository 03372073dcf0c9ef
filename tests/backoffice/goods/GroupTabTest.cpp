/*
 * Drives the group tab by clicks and checks the requests that a save sends, the boxes shown and
 * what the grids hold afterwards. Most tests pick a store and a kind of group through openStore(),
 * edit with nameGroup() and addMembers(), and then save or leave the store. Edits gather on the
 * page until btnGrpInfoSave sends them, so leaving with unsaved edits and a save that fails are
 * covered too. Unusual replies are scripted before the click that asks for them.
 */
#include "GoodsTest.h"
#include "backoffice/goods/grouping/StoreGroups.h"

#include <QAbstractButton>

using namespace testing;

namespace {

const QString DiscardQuestion = "변경된 정보가 있습니다.\r\n저장을 하지 않고 계속 진행하실 경우 변경된 내용이 "
                                "삭제됩니다.\r\n계속 진행하시겠습니까?";

class GoodsGroups : public GoodsTest {
protected:
    void openStore(const QString& code, const QString& kind = "배달주문상품")
    {
        open("tsGroups");
        // The branch is chosen before the store and must be the store's own; the two names cover
        // B0001 and, for any other code, 서초총판.
        choose(*page, "CCB_GRP_BR", ST_LIST.find(code)->BR_CODE == "B0001" ? "강남총판" : "서초총판");
        chooseStore("CCB_GRP_ST", code);
        choose(*page, "cbGroupType", kind);
    }

    GridDriver groups() const { return grid("cxGridProductGrpGrp"); }
    GridDriver members() const { return grid("cxGridProductGrpGrpGoods"); }
    GridDriver allGoods() const { return grid("cxGridProductGrpAllGoods"); }
    QStringList memberNames() const { return members().texts("GRP_GRPGOODS_GOODSNM"); }
    QWidget& popup() const { return *child(*page, "FRM_PROD_ADMIN_GROUP"); }
    void select(const QString& name) const { groups().click(groups().rowOf("GRP_GRP_GRPNM", name), "GRP_GRP_GRPNM"); }

    void nameGroup(const QString& button, const QString& name, const QString& kind = "배달주문상품") const
    {
        // The popup exists only after this click: cxButton20 opens it for a new group, cxButton21
        // for renaming the selected one.
        click(*page, button);
        choose(popup(), "CCB_GROUP_TYPE", kind);
        type(popup(), "CTE_GRP_NAME", name);
        saveScreenshot(popup(), "goods-group-popup");
        click(popup(), "btnGoodsGrpApply");
    }

    void addMembers(const QList<int>& rows) const
    {
        for (const int row : rows)
            allGoods().click(row, "GRP_ALLGOODS_CHK");
        click(*page, "cxButton13");
    }
};

} // namespace

TEST_F(GoodsGroups, ANewGroupIsFilledOrderedAndSavedWithLaterEditsMerged)
{
    openStore(ChickenShop);
    nameGroup("cxButton20", "추천");
    select("추천");
    addMembers({0, 1, 2});
    members().click(2, "GRP_GRPGOODS_GOODSNM");
    // Together these two clicks bring the third member, 403, to the top, which gives 403, 401,
    // 402.
    click(*page, "cxButton12");
    click(*page, "cxButton17");

    // Ticking all members and removing them empties group 402, which the save reports as a single
    // record without a goods number.
    select("추가상품");
    click(*page, "CCK_GRP_GRP_GOODS");
    click(*page, "cxButton14");
    select("대표상품");
    click(*page, "btnGrpDeleteOrCancel");
    // A deleted group stays in its row, struck out, until the save. The rename tried on it below
    // is refused with the only box of this test.
    EXPECT_TRUE(groups().style(1, "GRP_GRP_GRPNM").strikeOut);
    EXPECT_EQ(child<QAbstractButton>(*page, "btnGrpDeleteOrCancel")->text(), "삭제취소");
    click(*page, "cxButton21");

    select("추천");
    // Row 0 is 401, already a member, so only 408 is appended: 403, 401, 402, 408. Row 2 is then
    // 402, and removing it leaves the three goods that are saved.
    addMembers({0, 7});
    members().click(2, "GRP_GRPGOODS_CHK");
    click(*page, "cxButton14");
    // Moves 401 one row down in the list of all goods, so 402 goes out at position 0 and 401 at
    // position 1.
    allGoods().click(0, "GRP_ALLGOODS_GOODSNM");
    click(*page, "cxButton29");
    saveScreenshot(*page, "goods-groups");

    entryWindowOpen = true;
    click(*page, "btnGrpInfoSave");
    EXPECT_THAT(sent("CS05_05_V01"), IsEmpty());
    entryWindowOpen = false;
    click(*page, "btnGrpInfoSave");
    // The new group has no number yet, and the deleted one carries 0 where the others carry 1.
    // Positions run from 0 to 3 over all kinds, so 주방 is sent too, although nobody edited it.
    EXPECT_THAT(sent("CS05_05_V01"), ElementsAre("S000004│head│추천││1│3│0│", "S000004│head│대표상품│401│0│3│1│",
                                                 "S000004│head│추가상품│402│1│3│2│", "S000004│head│주방│403│1│5│3│"));
    // The new group's members carry 10000001, a number its own request lacked, so groups have to
    // be saved before members. The second field is 0 for a group's first record and 1 for the
    // following ones.
    EXPECT_THAT(sent("CS05_06_V02"),
                ElementsAre("10000001│0│403│0│S000004│10000001│1│401│1│S000004│10000001│1│408│2│S000004│",
                            "402│0││0│S000004│"));
    EXPECT_TRUE(sent("CS05_08_V01").value(0).startsWith("S000004│402│0│head│S000004│401│1│head│S000004│403│2│head│"));
    EXPECT_THAT(boxes.take(), ElementsAre("삭제된 그룹은 수정할 수 없습니다.\r\n삭제취소 후 수정하시기 바랍니다."));

    choose(*page, "cbGroupType", "배달주문상품");
    EXPECT_THAT(groups().texts("GRP_GRP_GRPNM"), ElementsAre("추천", "추가상품"));
    select("추천");
    EXPECT_THAT(memberNames(), ElementsAre("간장 치킨", "후라이드 치킨", "콜라"));
    EXPECT_EQ(allGoods().text(0, "GRP_ALLGOODS_GOODSNM"), "양념 치킨");
}

TEST(GoodsGroupKinds, AreNamedFromOneAndAKindBelowHasNoName)
{
    // Names count from one. The smallest 32-bit integer is among the cases because subtracting one
    // from it would overflow.
    const std::pair<QString, QString> cases[] = {{"1", "매장판매상품"}, {"5", "프린터용"}, {"6", ""}, {"0", ""},
                                                 {"-2147483648", ""},   {"x", ""}};
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(goods::groupKindName(kind), name) << kind.toStdString();
}

TEST_F(GoodsGroups, AMasterGroupKeepsTheMembersThatTheLinkedStoreDoesNotSell)
{
    openStore("S000015", "프린터용");
    EXPECT_EQ(groups().rowCount(), 1);
    select("주방");
    EXPECT_THAT(memberNames(), ElementsAre("김치찌개"));
    addMembers({0});
    nameGroup("cxButton21", "본점 주방", "프린터용");
    click(*page, "btnGrpInfoSave");
    // The edits made in S000015 are sent for S000014, the store that owns the group.
    EXPECT_THAT(sent("CS05_05_V01"), ElementsAre("S000014│head│본점 주방│1403│1│5│2│"));
    // The grid showed one member and at most one was added, yet six are sent. At least four that
    // the linked store does not show therefore went along unharmed.
    EXPECT_THAT(sent("CS05_06_V02"), ElementsAre("1403│0│1401│0│S000014│1403│1│1402│1│S000014│1403│1│1403│2│S000014│"
                                                 "1403│1│1404│3│S000014│1403│1│1405│4│S000014│1403│1│1501│5│S000014│"));
}

TEST_F(GoodsGroups, GroupsWhoseMembersDidNotArriveCannotBeEdited)
{
    open("tsGroups");
    // Choosing the store requests the menu, so the reply has to be scripted first.
    server.script("CS00_06_V04", {.code = "0"});
    chooseStore("CCB_GRP_ST", ChickenShop);
    click(*page, "cxButton20");
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail, "선택된 가맹점이 없습니다."));
    EXPECT_EQ(groups().grid().recordCount(), 0);
}

TEST_F(GoodsGroups, AMenuWithoutAStampHasArrivedAllTheSame)
{
    open("tsGroups");
    server.script("CS00_06_V04", {.code = "1"});
    chooseStore("CCB_GRP_ST", ChickenShop);
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(groups().grid().recordCount(), 3);
}

TEST_F(GoodsGroups, EditsAreNotDroppedWithoutTheQuestion)
{
    openStore(ChickenShop);
    // With no group selected, each of these buttons only shows its own message. The unnamed group
    // after them keeps the popup open, which is why the search is refused as well.
    for (const char* button : {"cxButton21", "btnGrpDeleteOrCancel", "cxButton13"})
        click(*page, button);
    click(*page, "cxButton20");
    click(popup(), "btnGoodsGrpApply");
    click(*page, "btnGrpSearch");
    click(popup(), "btnClose");
    EXPECT_THAT(boxes.take(), ElementsAre("수정을 할 그룹이 선택되지 않았습니다.",
                                          "삭제를 할 그룹이 선택되지 않았습니다.", "선택된 그룹이 없습니다.",
                                          "그룹명을 입력하세요", "그룹 추가/변경 창이 열려있어 변경할 수 없습니다."));

    select("추가상품");
    addMembers({0});
    boxes.answer("아니오");
    chooseStore("CCB_GRP_ST", PizzaShop);
    boxes.answer("아니오");
    choose(*page, "CCB_GRP_BR", "서초총판");
    // Answering no keeps the store and the added member, while the branch combo holds the newly
    // chosen B0002.
    EXPECT_EQ(valueOf("CCB_GRP_ST"), ChickenShop);
    EXPECT_EQ(valueOf("CCB_GRP_BR"), "B0002");
    EXPECT_EQ(memberNames().size(), 4);

    boxes.answer("예");
    chooseStore("CCB_GRP_ST", ConvenienceStore);
    EXPECT_THAT(boxes.take(), ElementsAre(DiscardQuestion, DiscardQuestion, DiscardQuestion));
    EXPECT_THAT(memberNames(), IsEmpty());
    EXPECT_THAT(itemTexts(child<QComboBox>(*page, "cbGroupType")),
                ElementsAre("매장판매상품", "상품통계용", "프린터용"));
}

TEST_F(GoodsGroups, AFailedSaveIsShownAndCanBeRepeated)
{
    openStore(ChickenShop);
    select("대표상품");
    nameGroup("cxButton21", "치킨");
    allGoods().click(0, "GRP_ALLGOODS_GOODSNM");
    click(*page, "cxButton27");

    // Both faults hit one save: the group is refused and the order of the goods never arrives. The
    // no to the question keeps the edits, so the second click sends them again and succeeds.
    server.script("CS05_05_V01", {.code = "4", .message = "권한 없음"});
    server.fault("CS05_08_V01", {.requestLost = true});
    boxes.answer("아니오");
    click(*page, "btnGrpInfoSave");
    EXPECT_THAT(boxes.take(), ElementsAre("치킨: 실패했습니다.\r\n4:권한 없음", NetFail, DiscardQuestion));

    click(*page, "btnGrpInfoSave");
    EXPECT_THAT(boxes.take(), IsEmpty());
    // Row 0 had been moved to the end of the eight goods.
    EXPECT_EQ(allGoods().text(7, "GRP_ALLGOODS_GOODSNM"), "후라이드 치킨");
    EXPECT_EQ(ST_LIST.find(ChickenShop)->GOODS_GRP_LST.find("401")->GRP_NAME, "치킨");
}
