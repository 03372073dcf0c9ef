/*
 * Drives the riders' performance page and the popup that lists one rider's deliveries, against a
 * scripted server. A search fills the list for a period, and a double click on a row requests that
 * rider's detail for the same period. The tests compare the requests sent with the texts, footers,
 * message boxes and proposed file names that follow. The fixture's constructor has already opened
 * the page as the user "branch".
 */
#include "StaffTest.h"

#include <QDateEdit>

using namespace testing;

namespace {

class StaffPerformance : public StaffTest {
protected:
    StaffPerformance() { open("branch", "CTS_PEOPLE1"); }

    GridDriver searchRiders() const { return search("CBT_SEARCH1", "CTV_GRADE"); }
    GridDriver detail() const { return grid("CGTV_DETAIL_GRADE_VIEW"); }
};

} // namespace

TEST_F(StaffPerformance, APeriodOpensOneRidersDetail)
{
    press(*window, "CDE_SEARCH_SD1", Qt::Key_Up);
    GridDriver riders = searchRiders();
    EXPECT_EQ(sent("CS07_03_V01"), "S000001│M│20260228│20260301│");
    EXPECT_THAT(riders.grid().column("CTV_GRADEColumn4").band + riders.grid().column("CTV_GRADEColumn12").band,
                ElementsAre("내가게실적", "타가게실적"));
    saveScreenshot(*window, "staff-performance");

    riders.doubleClick(0, "CTV_GRADEColumn2");
    EXPECT_EQ(sent("CS07_05_V01"), "W00001│20260228│20260301│");
    // The list counts deliveries for the own store and for other stores in separate columns; the
    // popup shows both kinds together, so its rows must equal their sum.
    EXPECT_EQ(detail().rowCount(),
              riders.text(0, "CTV_GRADEColumn4").toInt() + riders.text(0, "CTV_GRADEColumn12").toInt());
    saveScreenshot(*child(*window, "FRM_PPL_DETAIL_GRADE"), "staff-performance-detail");

    server.clearRequests();
    // The period still ends on 1 March 2026. From 21 February that is eight days, which brings the
    // message and no request; from 22 February it is seven, which is sent.
    for (const int day : {21, 22}) {
        child<QDateEdit>(*window, "CDE_DGRADE_SD")->setDate({2026, 2, day});
        click(*window, "CBT_DGRADE");
    }
    EXPECT_THAT(boxes.take(), ElementsAre("검색기간은 시작일로부터 최대 7일입니다."));
    EXPECT_THAT(server.requestIds(), ElementsAre("CS07_05_V01"));
    click(*window, "CBT_GRADE_CLOSE");
    EXPECT_FALSE(isOpen("FRM_PPL_DETAIL_GRADE"));
}

TEST_F(StaffPerformance, DistancesAndRatingsAreRounded)
{
    server.script("CS07_03_V01", {.rows1 = {row(21, {{1, "가"}, {6, "1500"}, {15, "12345"}, {20, "4.6"}}),
                                            row(21, {{1, "나"}, {6, "x"}, {15, "250"}, {19, "-5"}, {20, "3.4"}})}});
    server.script("CS07_05_V01", {.rows1 = {row(15, {{6, "12345.9"}, {9, "01012345678"}}), row(15, {{6, "-1"}})}});
    GridDriver riders = searchRiders();
    // Tenths of a kilometre are cut, not rounded up: 250 metres show as 0.2Km. The footer's 12.5Km
    // fits this too, as 12,595 metres would round to 12.6. Ratings do round, 4.6 to 5 and 3.4 to
    // 3, and their footer is the average 4, not a sum.
    EXPECT_THAT(riders.texts("CTV_GRADEColumn16"), ElementsAre("12.3Km", "0.2Km"));
    EXPECT_THAT(riders.texts("CTV_GRADEColumn21"), Each("0.0Km"));
    EXPECT_THAT(riders.texts("CTV_GRADEColumn17"), ElementsAre("5", "3"));
    EXPECT_THAT((QStringList{riders.footer("CTV_GRADEColumn5"), riders.footer("CTV_GRADEColumn16"),
                             riders.footer("CTV_GRADEColumn17")}),
                ElementsAre("1,500", "12.5Km", "4"));

    // The filter leaves the second rider as row 0, so the double click must follow the shown row
    // and not the position in the reply.
    filterBy("cxTextEdit7", "나");
    riders.doubleClick(0, "CTV_GRADEColumn2");
    EXPECT_EQ(child<QLabel>(*window, "CLB_WK_NAME")->text(), "나");
    EXPECT_THAT(detail().texts("NO") + detail().texts("DISTANCE"), ElementsAre("1", "2", "12.345Km", "0.000Km"));
    EXPECT_EQ(detail().footer("DISTANCE") + " " + detail().text(0, "PHONE"), "12.3Km 010-1234-5678");
}

TEST_F(StaffPerformance, TheOpenPopupNeverKeepsAnotherRidersRows)
{
    server.script("CS07_03_V01", {.rows1 = {row(21, {{0, "W00001"}}), row(21, {{0, "W00002"}, {1, "../김[2]"}})}});
    GridDriver riders = searchRiders();
    riders.doubleClick(0, "CTV_GRADEColumn2");
    ASSERT_GT(detail().rowCount(), 0);
    // The lost reply must leave the popup empty; otherwise the rows of W00001 would stand under
    // W00002.
    loseNext("CS07_05_V01");
    riders.doubleClick(1, "CTV_GRADEColumn2");
    EXPECT_EQ(sent("CS07_05_V01"), "W00002│20260228│20260301│");
    EXPECT_EQ(detail().rowCount(), 0);

    dialogs.cancel();
    click(*window, "CBT_DGRADE_EXCEL");
    dialogs.cancel();
    click(*window, "CBT_EXCEL1");
    // The rider's name becomes part of a file name, so "../김[2]" loses its slash and gets round
    // brackets. Both dialogs were cancelled, hence no document follows.
    EXPECT_THAT(dialogs.takeProposedNames(),
                ElementsAre("..김(2)_20260228_20260301_배송원상세실적.xlsx", "배송원실적_20260228_20260301.xlsx"));
    EXPECT_THAT(documents.take(), IsEmpty());
}

TEST_F(StaffPerformance, OneRidersDetailIsExportedOnlyWithTheRights)
{
    open("branch3", "CTS_PEOPLE1");
    searchRiders().doubleClick(0, "CTV_GRADEColumn2");
    ASSERT_TRUE(isOpen("FRM_PPL_DETAIL_GRADE"));
    EXPECT_FALSE(child(*window, "CBT_DGRADE_EXCEL")->isEnabled());
}
