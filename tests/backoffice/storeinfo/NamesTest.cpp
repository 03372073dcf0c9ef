/*
 * Tests the place names of the system and of a store, and the groups a store sorts them into.
 * Edits to groups are collected on the page and sent only by the save button, first a group and
 * then its members, so most tests edit, save and compare the requests as one text. Unsaved edits
 * must survive a refusal or a failure, and whatever would discard them asks first. Some tests add
 * places straight to the shared address lists that the page searches.
 */
#include "StoreInfoTest.h"

#include "widgets/CheckCombo.h"
#include "widgets/CodeCombo.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridValueList.h"

#include <QAbstractButton>
#include <QTest>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString DiscardQuestion = "변경된 정보가 있습니다.\r\n저장을 하지 않고 계속 진행하실 경우 변경된 내용이 "
                                "삭제됩니다.\r\n계속 진행하시겠습니까?";

// Builds one of the 17-field rows in which the server delivers a member. The name stands in it
// twice, and group "0" is 기타.
QStringList nameRow(const QString& group, const QString& number, const QString& name, const QString& province = "서울",
                    const QString& district = "강남구")
{
    return {"S000004", group, number, name, province, district, "동", "지번", "도로",
            "",        "",    name,   "",   "",       "",       "",   "0"};
}

class NamesTest : public StoreInfoTest {
protected:
    GridDriver groups() const { return grid("cxGridProductGrpGrp"); }
    GridDriver members() const { return grid("CTV_GRP_ADDR_DATA"); }
    GridDriver places() const { return grid("cxGridADDRGrpAll"); }
    QStringList groupNames() const { return groups().texts("GRP_GRP_GRPNM"); }
    void selectGroup(const QString& name) const { groups().click(groups().rowOf("GRP_GRP_GRPNM", name), 0); }

    void openGroups()
    {
        open("tsNameGroups");
        pickStore("CCB_ADDR_GRP_ST", Shop);
    }

    void nameGroup(const QString& button, const QString& name) const
    {
        click(*page, button);
        type(*page, "CTE_GRP_NAME", name);
        click(*page, "btnGoodsGrpApply");
    }

    // Searches, ticks all that was found and adds it. The places go to the selected group, or to
    // groups by keyword if none is selected.
    void addPlaces(const QString& searchText) const
    {
        type(*page, "CTE_ADDR_WORD_S2", searchText);
        press(*page, "CTE_ADDR_WORD_S2", Qt::Key_Return);
        click(*page, "CCK_GRP_ALL_ADDR");
        click(*page, "cxButton13");
    }

    /// The parameters of all requests with this id, with ";" between requests.
    QString allSent(const QString& id)
    {
        QString text;
        for (const standin::Request& request : server.requests(id))
            text += request.val + ";";
        return text;
    }
};

TEST_F(NamesTest, ANameIsRegisteredGroupedOrderedAndSaved)
{
    open("tsSystemNames");
    click(*page, "cxButton5");
    QWidget* window = child(*page, "FRM_WORD_ADDR");
    auto* browser = child<BrowserView>(*window, "Chromium1");
    awaitLoad(browser);
    // Runs the page's own search and form, and the text comes back only when the whole chain is
    // done.
    EXPECT_EQ(evaluate(browser, R"(search().then(() => {
        form.address.selectedIndex = 0;
        form.elements.name.value = "별빛타워";
        return form.onsubmit(new Event("submit"));
    }).then(() => outcome.textContent))"),
              "등록했습니다.");
    EXPECT_THAT(boxes.take(), ElementsAre("=등록했습니다.")) << "The page's alerts are shown.";
    saveScreenshot(*window, "storeinfo-registration");
    window->close();
    choose(*page, "CCB_WORD_ADDR2", "강남구");
    type(*page, "CTE_ADDR_WORD_S3", "별빛");
    click(*page, "btnWordAddrFind");
    EXPECT_THAT(grid("cxGridADDRGrpAll2").texts("KEYWORD_TEXT"), ElementsAre("별빛타워"));

    showTab("tsNameGroups");
    pickStore("CCB_ADDR_GRP_ST", Shop);
    nameGroup("cxButton20", " 단골 ");
    selectGroup("단골");
    addPlaces("역삼햇살아파트");
    addPlaces("별빛");
    EXPECT_EQ(members().text(1, "CAPTION"), "별빛타워\r\n역삼동 601-1[테헤란로 10]");
    // Moves 별빛타워 from the second place to the first, which is why 900027 is saved with position 0.
    members().click(1, "CAPTION");
    click(*page, "cxButton12");
    addPlaces("논현햇살아파트");
    type(*page, "CTE_ADDR_WORD_S2", "지역검색");
    click(*page, "btnGrpAddrFind");
    saveScreenshot(*page, "storeinfo-groups");

    // The first save must send nothing while an entry window counts as open. The comparisons below
    // would show its requests twice otherwise.
    entryWindowOpen = true;
    click(*page, "btnAreaGrpInfoSave");
    entryWindowOpen = false;
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_EQ(allSent("CS08_07_V01"), "S000004│head│단골││1│3│;");
    // Each place sends store, user, group, a 0 for the first or 1 for the others, its number and
    // its position. The group's number was still empty in the request before and is 10000001 here.
    EXPECT_EQ(allSent("CS08_08_V01"), "S000004│head│10000001│0│900027│0│S000004│head│10000001│1│900001│1│"
                                      "S000004│head│10000001│1│900004│2│;");
    EXPECT_EQ(ST_LIST.find(Shop)->ST_MSG_ADDR.find("10000001")->MSG_LIST.at(0).WORD_ADDR, "별빛타워");
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(NamesTest, ThePickersNarrowTheDistrict)
{
    open("tsSystemNames");
    const GridDriver found = grid("cxGridADDRGrpAll2");
    choose(*page, "CCB_WORD_ADDR2", "서초구");
    choose(*page, "cxComboBox5", "행정동");
    choose(*page, "CCB_WORD_ADDR3", "반포1동");
    click(*page, "btnWordAddrFind");
    // The search is by administrative dong, but the column shows the legal one, so 반포1동 finds rows
    // of 반포동.
    EXPECT_EQ(found.texts("ADDR_3"), QStringList(24, "반포동"));
    saveScreenshot(*page, "storeinfo-names");
    choose(*page, "CCB_ADDR_NAME", "반포한울아파트");
    click(*page, "btnWordAddrFind");
    EXPECT_THAT(found.texts("NO"), ElementsAre("1"));

    showTab("tsNameGroups");
    auto* dongs = child<CheckCombo>(*page, "CCB_ADDR3");
    dongs->toggle(dongs->findText("역삼동"));
    dongs->toggle(dongs->findText("논현동"));
    // The summary follows the order of the list, not that of the ticks.
    EXPECT_EQ(dongs->summary(), "논현동;역삼동");
    EXPECT_EQ(places().rowCount(), 48);
}

TEST_F(NamesTest, WithoutASelectedGroupPlacesAreGroupedByKeyword)
{
    openGroups();
    // A reference, so the places are added to the very list the page searches. Three share the
    // keyword 학교 and must form a new group, while 7004 has none and falls to 기타.
    TADDR_2& district = *ADDR_LIST.find("서울")->ADDR2.find("강남구");
    district.ADDR_INFO.add("7001", {.ADDR_NO = 7001, .KEYWORD_TEXT = "학교", .ADDR_10 = "시험"});
    district.ADDR_INFO.add("7002", {.ADDR_NO = 7002, .KEYWORD_TEXT = "학교", .ADDR_10 = "시험"});
    district.ADDR_INFO.add("7003", {.ADDR_NO = 7003, .KEYWORD_TEXT = "학교", .ADDR_10 = "시험"});
    district.ADDR_INFO.add("7004", {.ADDR_NO = 7004, .ADDR_10 = "시험"});
    addPlaces("시험");
    // Takes 7002 out again. The positions close up, so 7001 is sent with 0 and 7003 with 1.
    members().click(1, "CHK");
    click(*page, "cxButton14");
    EXPECT_THAT(groupNames(), ElementsAre("기타", "아파트", "오피스텔", "학교"));

    click(*page, "btnAreaGrpInfoSave");
    const auto batches = server.requests("CS08_08_V01");
    ASSERT_EQ(batches.size(), 2);
    EXPECT_THAT(batches[0].val, HasText("S000004│head│0│1│7004│"));
    EXPECT_EQ(batches[1].val, "S000004│head│10000001│0│7001│0│S000004│head│10000001│1│7003│1│");
}

TEST_F(NamesTest, MembersOfLongNamedProvincesAreFoundAndUnknownOnesAreKept)
{
    open("tsNameGroups");
    ADDR_LIST.findOrAdd("세종").ADDR2.findOrAdd("세종").ADDR_INFO.add(
        "71", {.WORD_ADDR = "청사", .ADDR_4 = "세종 세종 보람동"});
    ADDR_LIST.findOrAdd("제주").ADDR2.findOrAdd("제주시").ADDR_INFO.add("72", {.WORD_ADDR = "공항", .ADDR_10 = "1관"});
    // The rows carry full province names while the address list has short ones, and 세종 comes
    // without a district. Members that are found show the list's current name instead of 옛. Number
    // 7300 is in no list, so its caption is made from the row itself.
    server.script("CS00_07_V05",
                  {.rows2 = {nameRow("0", "71", "옛", "세종특별자치시", ""),
                             nameRow("0", "72", "옛", "제주특별자치도", "제주시"), nameRow("0", "7300", "없는곳")}});
    pickStore("CCB_ADDR_GRP_ST", Shop);
    selectGroup("기타");
    EXPECT_THAT(members().texts("CAPTION"), ElementsAre("청사\r\n보람동[]", "공항 1관\r\n[]", "없는곳\r\n지번[도로]"));

    // Removes 71. The unknown 7300 must still be sent, or saving would lose it.
    members().click(0, "CHK");
    click(*page, "cxButton14");
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_EQ(allSent("CS08_08_V01"), "S000004│head│0│0│72│0│S000004│head│0│1│7300│1│;");

    server.fault("CS00_07_V05", {.requestLost = true});
    pickStore("CCB_ADDR_GRP_ST", "S000005");
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_THAT(groupNames(), IsEmpty());
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail, "선택된 가맹점이 없습니다."));
}

TEST_F(NamesTest, EveryEditIsAskedAboutAndARefusalPutsThePickerBack)
{
    openGroups();
    // Five kinds of edit, and each alone must count as a change. Every round ends with a reload
    // that restores the three groups, so the next one starts from the same state.
    const std::function<void()> edits[] = {[&] { nameGroup("cxButton20", "새것"); },
                                           [&] { nameGroup("cxButton21", "주택"); },
                                           [&] { click(*page, "btnGrpDeleteOrCancel"); },
                                           [&] { click(*page, "cxButton17"); }, [&] { addPlaces("햇살빌딩"); }};
    for (const auto& edit : edits) {
        selectGroup("아파트");
        edit();
        boxes.answer("아니오");
        pickStore("CCB_ADDR_GRP_ST", "S000005");
        EXPECT_EQ(child<CodeCombo>(*page, "CCB_ADDR_GRP_ST")->value(), Shop);
        boxes.answer("예");
        click(*page, "btnAreaGrpSearch");
        EXPECT_THAT(boxes.take(), ElementsAre(DiscardQuestion, DiscardQuestion));
        EXPECT_THAT(groupNames(), ElementsAre("기타", "아파트", "오피스텔"));
    }

    // The reload has left 기타 selected, which can be neither changed nor deleted. The next click
    // opens the entry window that blocks both searches after it.
    click(*page, "btnGrpDeleteOrCancel");
    click(*page, "cxButton20");
    click(*page, "btnAreaGrpSearch");
    showTab("tsStoreNames");
    click(*page, "btnAreaNameStSearch");
    EXPECT_THAT(boxes.take(),
                ElementsAre("기타 그룹은 수정, 삭제할수 없습니다.", "그룹 추가/변경 창이 열려있어 변경할 수 없습니다.",
                            "입력 창이 열려있어 변경할 수 없습니다."));
}

TEST_F(NamesTest, ARefusedSaveIsShownAndCanBeRepeated)
{
    openGroups();
    nameGroup("cxButton20", "버림");
    nameGroup("cxButton20", "하나");
    selectGroup("버림");
    click(*page, "btnGrpDeleteOrCancel");
    nameGroup("cxButton20", "둘");
    selectGroup("둘");
    addPlaces("역삼햇살아파트");
    selectGroup("아파트");
    // Ticks and removes all members of 아파트. The emptied group is still sent, with an empty place
    // number, as 401│0││0│.
    click(*page, "CCK_GRP_GRP_ADDR");
    click(*page, "cxButton14");

    // The refusal of 하나 ends the first save before 둘 is sent. The second save begins with 하나
    // again, so it appears twice and 둘 once. 버림 was deleted before it was ever saved, so it is not
    // sent and takes up no position: 하나 gets 3 and 둘 gets 4.
    server.script("CS08_07_V01", {.code = "9", .message = "점검"});
    boxes.answer("아니오");
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("9:점검"), HasText("둘그룹이 입력에 실패하여"), DiscardQuestion));
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_EQ(allSent("CS08_07_V01"), "S000004│head│하나││1│3│;S000004│head│하나││1│3│;S000004│head│둘││1│4│;");
    EXPECT_EQ(allSent("CS08_08_V01"), "S000004│head│401│0││0│;S000004│head│10000002│0│900001│0│;");
}

TEST_F(NamesTest, OnlyTheNamesThatTheFilterShowsAreTickedAndDeleted)
{
    open("tsStoreNames");
    GridDriver names = grid("cxGridAddr");
    server.script("CS00_07_V05", {.rows1 = {{"S000004", "5", "가게", "1", "0"}},
                                  .rows2 = {nameRow("0", "1", "가"), nameRow("5", "2", "나"), nameRow("5", "3", "다"),
                                            nameRow("5", "4", "라")}});
    pickStore("CCB_ADDR_ST", Shop);
    // This tick is set before the filter, which may hide the row but must not let a hidden name be
    // deleted.
    names.click(0, "CHK");

    // The button's exact place is not known, so the header is clicked every 4 pixels across its
    // second seventh until the list of values opens.
    const int filterButtonX = names.grid().findChild<GridHeader*>()->width() / 7;
    for (int x = filterButtonX; !names.grid().findChild<GridValueList*>() && x < 2 * filterButtonX; x += 4)
        QTest::mouseClick(names.grid().findChild<GridHeader*>(), Qt::LeftButton, {}, {x, 10});
    auto* values = names.grid().findChild<GridValueList*>();
    ASSERT_TRUE(values);
    const QRect item = values->visualItemRect(values->findItems("가게", Qt::MatchExactly).at(0));
    QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, item.center());
    values->close();
    // The clicks above may have sorted the grid as well. Clearing that restores the order that the
    // question and the request below depend on.
    names.grid().clearSort();
    click(*page, "cxCheckBox1");

    boxes.answer("예");
    click(*page, "btnAddrNameDelete");
    EXPECT_THAT(boxes.take(), ElementsAre("나외 2개 지역을 삭제하시겠습니까?", "삭제했습니다."));
    EXPECT_EQ(allSent("CS08_09_V01"), "S000004│head│5│2│S000004│head│5│3│S000004│head│5│4│;");
    EXPECT_EQ(names.rowCount(), 18) << "The names are fetched anew and the filter is lifted.";
    saveScreenshot(*page, "storeinfo-store-names");

    choose(*page, "CCB_ST_GRP_NAME", "아파트");
    click(*page, "cxButton15");
    // Each() also accepts an empty list, so the second matcher makes sure that rows are left.
    EXPECT_THAT(names.texts("GRP_TEXT"), testing::AllOf(Each("아파트"), testing::Not(IsEmpty())));
    boxes.answer("예");
    click(*page, "cxButton2");
    EXPECT_EQ(allSent("CS08_10_V01"), "S000004│head│;");
    EXPECT_EQ(names.rowCount(), 0);
}

TEST_F(NamesTest, NamesThatArrivedOnlyInPartAreNotEdited)
{
    open("tsNameGroups");
    // The first packet is good and the second reports a failure. Showing the part that arrived
    // would let a later save work on incomplete groups, so nothing is shown until a search
    // succeeds.
    server.scriptPackets("CS00_07_V05", {{.rows2 = {nameRow("0", "1", "가")}}, {.code = "0", .message = "중단"}});
    pickStore("CCB_ADDR_GRP_ST", Shop);
    EXPECT_THAT(groupNames(), IsEmpty());
    EXPECT_THAT(boxes.take(), ElementsAre(NetFail));

    click(*page, "btnAreaGrpSearch");
    EXPECT_THAT(groupNames(), ElementsAre("기타", "아파트", "오피스텔"));
}

TEST_F(NamesTest, AGroupIsDeletedOrRestored)
{
    openGroups();
    selectGroup("아파트");
    click(*page, "btnGrpDeleteOrCancel");
    EXPECT_EQ(textOf("btnGrpDeleteOrCancel"), "삭제취소");
    click(*page, "cxButton21");
    EXPECT_THAT(boxes.take(), ElementsAre("삭제된 그룹은 수정할 수 없습니다.\r\n삭제취소 후 수정하시기 바랍니다."));
    click(*page, "btnGrpDeleteOrCancel");
    selectGroup("오피스텔");
    click(*page, "btnGrpDeleteOrCancel");

    // The field before the position is 0 for a deleted group and 1 otherwise. 아파트 was deleted and
    // restored, so it is sent with 1 and stays, while 오피스텔 goes out with 0 and disappears.
    click(*page, "btnAreaGrpInfoSave");
    EXPECT_EQ(allSent("CS08_07_V01"), "S000004│head│아파트│401│1│1│;S000004│head│오피스텔│402│0│2│;");
    EXPECT_THAT(groupNames(), ElementsAre("기타", "아파트"));
}

} // namespace
