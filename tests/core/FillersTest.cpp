/*
 * Runs the functions that fill combo boxes from the global lists, and the grid helpers that
 * search, tick and move rows. The fixture loads head offices, branches and stores in several
 * states, and each test compares the texts or the row order that come out. Expected orders follow
 * the order in which the constructor adds entries, so adding or moving one there changes several
 * tests.
 */
#include "core/fillers/ComboFillers.h"
#include "core/fillers/GridHelpers.h"
#include "core/request/RowGrid.h"
#include "core/ugnl.h"
#include "widgets/Controls.h"

#include "support/ClientTest.h"

using namespace testing;

namespace {

QStringList textsOf(const QComboBox& combo)
{
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts << combo.itemText(index);
    return texts;
}

class Fillers : public ClientTest {
protected:
    Fillers()
    {
        // `first` is used only until the next HD_LIST.add, so nothing here depends on the
        // reference outliving a growing list.
        THD_LIST& first = HD_LIST.add("H1", {.HD_CODE = "H1", .HD_Name = "서울", .DATA_STATUS = "1"});
        first.BR_LIST.add("B1", {.BR_CODE = "B1", .BR_Name = "강남", .DATA_STATUS = "1", .DVRY_TYPE_CD = "G1"});
        first.BR_LIST.add("B2", {.BR_CODE = "B2", .BR_Name = "정지", .DATA_STATUS = "2"});
        first.BR_LIST.add("B3", {.BR_CODE = "B3", .BR_Name = "삭제", .DATA_STATUS = "0"});
        HD_LIST.add("H2", {.HD_CODE = "H2", .HD_Name = "경기", .DATA_STATUS = "1"})
            .BR_LIST.add("B4", {.BR_CODE = "B4", .BR_Name = "분당", .DATA_STATUS = "1"});

        ST_LIST.add("S1", {.ST_CODE = "S1", .ST_NAME = "강남치킨", .DATA_STAUS = "1", .BR_CODE = "B1"});
        ST_LIST.add("S2", {.ST_CODE = "S2", .ST_NAME = "폐업치킨", .DATA_STAUS = "0", .BR_CODE = "B1"});
        // S3 names no status and belongs to B4, but carries the type G1 itself; the store filter
        // test needs both.
        ST_LIST.add("S3", {.ST_CODE = "S3", .ST_NAME = "분당치킨", .DVRY_TYPE_CD = "G1", .BR_CODE = "B4"});

        grid.setRecords(
            {Row::fromText("가1│N"), Row::fromText("나│N"), Row::fromText("가2│N"), Row::fromText("가3│N")});
    }

    // Joins one field of all the records, filtered ones included, so a single string shows both
    // their order and their values.
    QString column(int index) const
    {
        QString values;
        for (const Row& row : grid.records())
            values += row[index];
        return values;
    }

    CodeCombo combo;
    RowGrid grid{{{{.name = "NAME"}, RowField{0}}, {{.name = "CHK", .kind = ColumnKind::Check}, RowField{1}}}};
};

} // namespace

TEST_F(Fillers, HeadOfficesComeLastFirstBeforeTheBranches)
{
    FillHdBranchCombo(&combo, "7", WithAll::No);
    // B3 is missing because its status is "0", while B2 with "2" stays. Only the head offices are
    // reversed; the branches keep their list order.
    EXPECT_THAT(textsOf(combo),
                ElementsAre("제휴본사:경기", "제휴본사:서울", " 총  판 :강남", " 총  판 :정지", " 총  판 :분당"));
    EXPECT_EQ(combo.tag(), 7000);

    FillHdBranchCombo(&combo, "5", WithAll::No);
    EXPECT_THAT(textsOf(combo), ElementsAre("강남", "정지", "분당"));
    EXPECT_EQ(combo.tag(), 5000);
}

TEST_F(Fillers, AStoreFilterWithoutAMatchLeavesTheCombo)
{
    // S2 matches the branch and the text too, but its status "0" keeps it out.
    FillStoreCombo(&combo, "B1", "치킨");
    EXPECT_FALSE(FillStoreCombo(&combo, "", "피자"));
    EXPECT_THAT(textsOf(combo), ElementsAre("강남치킨"));

    // Branch and type widen the choice rather than narrow it: S1 comes in through B1, S3 through
    // its own G1 although its branch is B4.
    FillStoreComboEx(&combo, "B1", "G1", "", WithAll::Yes);
    EXPECT_THAT(textsOf(combo), ElementsAre("전체", "강남치킨", "분당치킨"));
    EXPECT_EQ(combo.value(), "0");
}

TEST_F(Fillers, TheUsersBranchesAreThoseInService)
{
    CheckCombo ticks;
    USER_INFO.GRP_NAME = "내 그룹";
    // With no branches assigned, the group's name stands in as a single unticked entry.
    FillMyBranchCheckCombo(&ticks, WithAll::No);
    EXPECT_THAT(textsOf(ticks), ElementsAre("내 그룹"));
    EXPECT_FALSE(ticks.isChecked(0));

    // The result follows HD_LIST, not this order, and B2 drops out because its status is "2". The
    // three ticks are the entry for all, B1 and B4.
    GSL_MY_BR = QStringList{"B4", "B2", "B1"};
    GSL_BRMST.add("B1", {"S1", "G7"});
    FillMyBranchCheckCombo(&ticks, WithAll::Yes);
    EXPECT_EQ(ticks.checkedIndexes().size(), 3);
    // The last two fields come from GSL_BRMST; B4 has no entry there and gets 99999999 for both.
    EXPECT_THAT(myBranchChoices(WithAll::Yes),
                ElementsAre(FieldsAre("전체", "0", "0", "", "0"), FieldsAre("강남", "B1", "G1", "S1", "G7"),
                            FieldsAre("분당", "B4", "", "99999999", "99999999")));
}

TEST_F(Fillers, CodesAndPrinterGroupsAreFiltered)
{
    COM_CODE_LIST = {{.SY_CODE = "GD", .DT_CODE = "1", .DT_NAME = "치킨", .PARENT_DT_CODE = "A", .DATA_STATUS = "1"},
                     {.SY_CODE = "GD", .DT_CODE = "2", .DT_NAME = "중지", .PARENT_DT_CODE = "A", .DATA_STATUS = "2"},
                     {.SY_CODE = "GD", .DT_CODE = "3", .DT_NAME = "콜라", .PARENT_DT_CODE = "B", .DATA_STATUS = "1"}};
    // Code 2 fails on its status and code 3 on its parent, so each condition is tested by itself.
    FillCodeCombo(&combo, "GD", "A", CodeChoice::ActiveOnly);
    EXPECT_THAT(textsOf(combo), ElementsAre("치킨"));

    ST_LIST[0].GOODS_GRP_LST.add("7", {.GRP_NO = "7", .GRP_NAME = "주방", .DATA_STATUS = "1", .GRP_USE_TYPE = "5"});
    ST_LIST[0].GOODS_GRP_LST.add("8", {.GRP_NO = "8", .GRP_NAME = "메뉴", .DATA_STATUS = "1", .GRP_USE_TYPE = "3"});
    FillGoodsGroupCombo(&combo, "7");
    EXPECT_EQ(combo.currentText(), "주방[강남치킨]");
    // Group 8 differs from group 7 in its use type, 3 instead of 5, and is not offered, so the
    // choice falls on the entry for all.
    FillGoodsGroupCombo(&combo, "8");
    EXPECT_EQ(combo.currentText(), "전체");
}

TEST_F(Fillers, AddressListsFollowTheirParent)
{
    using enum AddressList;
    TADDR_2& district = ADDR_LIST.add("서울").ADDR2.add("강남구");
    district.SL_ADDR3.add("역삼동");
    district.SL_ADDR8.add("역삼1동");
    // All three share the key "1", so the list must keep entries with equal keys; the combo then
    // shows each keyword once, sorted.
    for (const char* keyword : {"학교", "아파트", "학교"})
        district.ADDR_INFO.add("1", {.KEYWORD_TEXT = keyword});

    // The parent is a path of province and district joined by "|". With the district left out, the
    // dongs give an empty list but the keywords still give the entry for all.
    const std::tuple<AddressList, QString, QStringList> cases[]{
        {ProvincesWithAll, "", {"전체", "서울"}},
        {Districts, "서울", {"강남구"}},
        {Districts, "전체", {"전체"}},
        {LegalDongs, "서울|강남구", {"전체", "역삼동"}},
        {LegalDongs, "서울", {}},
        {AdministrativeDongs, "서울|전체", {"전체"}},
        {Keywords, "서울|강남구", {"전체", "아파트", "학교"}},
        {Keywords, "서울", {"전체"}},
    };
    // One combo serves all the cases, so a fill that failed to clear the previous texts would show
    // up in the next case.
    QComboBox plain;
    for (const auto& [list, parent, expected] : cases) {
        FillAddrCombo(list, parent, &plain);
        EXPECT_EQ(textsOf(plain), expected);
    }

    CheckCombo ticks;
    FillAddrCheckCombo(AdministrativeDongs, "서울|강남구", &ticks);
    EXPECT_THAT(textsOf(ticks), ElementsAre("역삼1동"));
}

TEST_F(Fillers, SearchAndTickingRespectTheFilter)
{
    grid.setRecordFilter([](const Row& row) { return row[0] != "가2"; });

    EXPECT_EQ(GridFindNext(&grid, "  ", "NAME", 1), 1);
    // Positions count from 1 and the search starts after the given one: from 1 it passes 나 and the
    // hidden 가2, finds 가3 at index 3 and returns 4.
    EXPECT_EQ(GridFindNext(&grid, "가", "NAME", 1), 4);
    EXPECT_EQ(grid.focusedRecordIndex(), 3);
    // The search doesn't wrap round to 가1; it returns 0 and shows the one message. The blank
    // search above showed none.
    EXPECT_EQ(GridFindNext(&grid, "가", "NAME", 4), 0);
    EXPECT_THAT(boxes.take(), ElementsAre("찾는 검색어가 더이상 없습니다."));

    // The hidden 가2 keeps its N here, whereas GridSetColumnValue below ignores the filter.
    GridSetFilteredValue(&grid, true, "CHK");
    EXPECT_EQ(column(1), "YYNY");
    GridSetColumnValue(&grid, true, "CHK");
    EXPECT_EQ(column(1), "YYYY");
}

TEST_F(Fillers, ARowMovesWithItsFocusUntilItReachesAnEnd)
{
    using enum MoveDirection;
    // No record has the focus yet, so there is nothing to move.
    EXPECT_FALSE(GridMoveRow(&grid, Down));

    grid.focusRecord(1);
    // The steps build on each other without a new focusRecord, so they hold only if the focus
    // travels with 나. A move past either end returns false and leaves the order alone.
    const std::tuple<MoveDirection, bool, QString> steps[]{{Down, true, "가1가2나가3"},  {Bottom, true, "가1가2가3나"},
                                                           {Down, false, "가1가2가3나"}, {Up, true, "가1가2나가3"},
                                                           {Top, true, "나가1가2가3"},   {Up, false, "나가1가2가3"}};
    for (const auto& [direction, moved, order] : steps) {
        EXPECT_EQ(GridMoveRow(&grid, direction), moved);
        EXPECT_EQ(column(0), order);
    }
}
