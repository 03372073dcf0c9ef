/*
 * Drives the monthly attendance sheet against a scripted server and checks the cells, the totals,
 * the export and the requests sent. Choosing a month requests its riders and day rows and fills
 * one grid row per rider, with a column per day and a total. Double-clicking a day opens an
 * editor; saving it sends one request and, when that is accepted, updates the cell and the totals
 * if the sheet still shows that month and branch. Replies, file dialog answers and box hooks are
 * queued before the action that uses them, and message boxes are taken in the order they appeared.
 */
#include "StaffTest.h"

#include "platform/Xlsx.h"
#include "widgets/Theme.h"

#include <QLineEdit>

using namespace testing;

namespace {

class StaffAttendance : public StaffTest {
protected:
    StaffAttendance() { open("head", "CTS_PEOPLE2"); }

    GridDriver sheet() const { return grid("TCG_COMMUTE_BV"); }
    void chooseMonth(const QString& month) const { choose(*window, "CICB_COMMUTE_MONTH", month); }
    QString totalCaption() const { return sheet().grid().column("TOTAL").caption; }
    QString text(const QString& edit) const { return child<QLineEdit>(*window, edit)->text(); }
    QString factor() const { return child<QComboBox>(*window, "CICB_FIXTYPE")->currentText(); }

    /// February, with one rider paid by the hour and one by the month.
    void showTwoRiders()
    {
        // Builds the fifteen fields of a person row: the code is field 3, the pay basis field 6
        // and the pay field 9. In these tests basis 4 pays by the hour and 1 by the month.
        const auto rider = [](const QString& kind, const QString& code, const QString& basis, const QString& pay) {
            return QStringList{kind, "",  "",    code,           "이름" + code, "1",           basis, "2",
                               "1",  pay, "004", "110520381000", "예금주",      "01011112222", "R1"};
        };
        // Builds ten fields: four fixed ones, then start, end, worked minutes, fixed minutes, pay
        // and memo. split() keeps empty parts, so the times text needs exactly five commas.
        const auto day = [](const QString& code, const QString& date, const QString& times) {
            return QStringList{"W", code, date, ""} + times.split(',');
        };
        // Only some rows may count. The row of kind E gets no line in the sheet, and the rows with
        // a pay of 777 name a day February lacks or a rider who is not listed, so 777 must not
        // reach any total.
        server.script("CS07_02_V01",
                      {.rows1 = {rider("W", "W00001", "4", "9860"), rider("E", "E1", "1", "1"),
                                 rider("W", "W00002", "1", "2000000")},
                       .rows2 = {day("W00001", "20260202", "2026-02-02 09:05:00,2026-02-02 10:40:00,95,59,1000.5,메모"),
                                 day("W00001", "202602xx", ",,,,,"), day("W00001", "20260203", "오전,,6005,0,x,"),
                                 day("W00001", "20260230", ",,60,60,777,"), day("W00001", "20260299", ",,60,60,777,"),
                                 day("W00009", "20260202", ",,60,60,777,"), day("W00002", "20260227", ",,,,500,")}});
        chooseMonth("2월");
    }
};

} // namespace

TEST_F(StaffAttendance, AMonthHasItsOwnDaysAndWeekends)
{
    // The reference is kept over the month changes below, so the grid has to be refilled in place,
    // not replaced.
    const GridView& view = sheet().grid();
    EXPECT_TRUE(view.column("31").isShown());
    // The second of the opening month is a Monday, and with no pay loaded the total caption has no
    // amount in brackets.
    EXPECT_EQ(view.column("02").caption + totalCaption(), "월합계");

    chooseMonth("2월");
    EXPECT_EQ(sent("CS07_02_V01"), "S000001│M│202602│");
    EXPECT_TRUE(view.column("28").isShown() && !view.column("29").isShown());
    EXPECT_EQ(view.column("07").caption, "토");
    const QColor red = Theme::color(Theme::Color::Danger);
    // 7 February 2026 is a Saturday and the 8th a Sunday: one is checked by its header and the
    // other by its cell, so both days and both places have to turn red.
    EXPECT_THAT((QList{view.column("07").captionColor, sheet().style(0, "08").foreground}), Each(red));
    EXPECT_THAT((QList{sheet().style(0, "09").foreground, sheet().style(0, "TOTAL").foreground}), Each(Ne(red)));
    saveScreenshot(*window, "staff-attendance");
    sheet().click(1, "ACCOUNT");
    saveScreenshot(*window, "staff-attendance-totals");

    chooseMonth("3월");
    EXPECT_TRUE(view.column("31").isShown());
    // The total and the line labels are not days, so a double click there must open nothing.
    sheet().doubleClick(0, "TOTAL");
    sheet().doubleClick(0, "LABELS");
    EXPECT_FALSE(isOpen("FRM_PPL_ATTEND"));
    sheet().doubleClick(0, "31");
    EXPECT_EQ(text("CTE_DAILYFIXDATE"), "2026-03-31[화]");
}

TEST_F(StaffAttendance, DaysAndTotalsAreShownFilteredAndExportedInFourLines)
{
    showTwoRiders();
    // The cells show what odd input becomes. The row dated 202602xx lands on day 01, which gets a
    // "~", while day 04 has no row and stays blank. An unreadable start shows as --:--, 6005
    // minutes as 100:05, and the pay "x" as 0.
    EXPECT_THAT(
        (QStringList{sheet().text(0, "01"), sheet().text(0, "02"), sheet().text(0, "03"), sheet().text(0, "04")}),
        ElementsAre("~\n\n\n", "09:05~10:40\n01:35\n00:59\n1,001", "--:--~\n100:05\n00:00\n0", "\n\n\n"));
    // 95 + 6005 worked minutes are 6100, or 101:40. The first line stays empty because times of
    // day cannot be added up.
    EXPECT_THAT(sheet().texts("TOTAL"), ElementsAre("\n101:40\n00:59\n1,001", "\n\n\n500"));
    EXPECT_THAT(sheet().text(0, "ACCOUNT"), HasText("예금주\r\n국민은행\r\n"));
    // 1000.5 + 500 is 1500.5, which the caption rounds to 1,501.
    EXPECT_EQ(totalCaption(), "합계\r\n(1,501)");

    dialogs.answer(installation.path("출근.xlsx"));
    click(*window, "CBT_EXCEL2");
    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("배송원출근표_202602.xlsx"));
    QStringList rows;
    // Cell 3 would be day 01, so cell 4 is the column of day 02.
    for (const QStringList& cells : platform::readXlsx(installation.path("출근.xlsx")))
        rows << cells[1] + "," + cells[2] + "," + cells[4];
    // Two header rows come first, then four rows for each rider with the name on the first one
    // only. Seven rows therefore end on the first line of the second rider.
    EXPECT_THAT(rows.mid(0, 7),
                ElementsAre("성명,내용,02", ",,월", "이름W00001,출퇴근시간,09:05~10:40", ",근무시간,01:35",
                            ",확정시간,00:59", ",확정급여,1,001", "이름W00002,출퇴근시간,"));

    filterBy("cxTextEdit1", "W00002");
    // The caption adds up only the riders the filter leaves.
    EXPECT_EQ(totalCaption(), "합계\r\n(500)");
}

TEST_F(StaffAttendance, ADaysTimeAndPayAreEditedAndTheTotalsFollow)
{
    showTwoRiders();
    sheet().doubleClick(0, "02");
    EXPECT_THAT((QStringList{text("commuteTime"), text("workedTime"), text("CTE_DAILYFIXMEMO"), factor()}),
                ElementsAre("09:05~10:40", "01:35", "메모", "00"));
    click(*window, "CBT_DAILYFIX_SAVE");
    // The cell shows 1,001, but an untouched save sends the stored 1000.5: rounding is for display
    // only.
    EXPECT_EQ(sent("CS07_04_V01"), "head│W│W00001│20260202│59│1000.5│메모│");

    sheet().doubleClick(0, "02");
    // 1 hour 30 goes as 90 minutes. The pay does not follow from those minutes but from the
    // factor: 9860 × 8 = 78880.
    choose(*window, "CICB_DAILYFIX_H", "01");
    choose(*window, "CICB_DAILYFIX_M", "30");
    choose(*window, "CICB_FIXTYPE", "08");
    saveScreenshot(*child(*window, "FRM_PPL_ATTEND"), "staff-attendance-day");
    // A refused save must leave the editor open with its values and the totals as they were, so
    // the second click can send the same edit.
    server.script("CS07_04_V01", {.code = "0", .message = "마감"});
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_EQ(totalCaption(), "합계\r\n(1,501)");
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_EQ(sent("CS07_04_V01"), "head│W│W00001│20260202│90│78880│메모│");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다.", "실패했습니다.\r\n마감", "저장했습니다."));
    EXPECT_EQ(sheet().text(0, "02"), "09:05~10:40\n01:35\n01:30\n78,880");

    sheet().doubleClick(1, "05");
    EXPECT_EQ(factor(), "31");
    // 2,000,000 / 31 = 64516.129. Three decimals are sent, and the cell shows 64,516.
    choose(*window, "CICB_FIXTYPE", "31");
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_EQ(sent("CS07_04_V01"), "head│W│W00002│20260205│0│64516.129││");
    EXPECT_EQ(sheet().text(1, "05"), "\n\n00:00\n64,516");
    // 78,880 + 500 + 64,516.129 is 143,896.129, shown without the fraction.
    EXPECT_EQ(totalCaption(), "합계\r\n(143,896)");
    // Searching reads the month again, so the cell now has to come from the server's rows and not
    // from the edit.
    click(*window, "CBT_SEARCH2");
    EXPECT_THAT(sheet().text(1, "05"), HasText("\n00:00\n64,516"));

    // A typed amount is whole: the point takes no digits with it.
    sheet().doubleClick(1, "05");
    type(*window, "CCE_DAILYFIXAMT", "80000.5");
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_THAT(sent("CS07_04_V01"), HasText("│20260205│0│80000│"));
}

TEST_F(StaffAttendance, APayThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    // Both amounts lie outside a signed 64-bit number, which ends near 9.2e18 on either side. They
    // must count as 0 in the cell, the total, the caption and the editor.
    server.script("CS07_02_V01", {.rows1 = {{"W", "", "", "W00001", "이름", "1", "4", "2", "1", "9860", "004",
                                             "110520381000", "예금주", "01011112222", "R1"}},
                                  .rows2 = {{"W", "W00001", "20260202", "", "", "", "", "", "1e30", ""},
                                            {"W", "W00001", "20260203", "", "", "", "", "", "-1e19", ""}}});
    chooseMonth("2월");
    EXPECT_THAT((QStringList{sheet().text(0, "02"), sheet().text(0, "03")}), ElementsAre("~\n\n\n0", "~\n\n\n0"));
    EXPECT_THAT(sheet().texts("TOTAL"), ElementsAre("\n\n\n0"));
    EXPECT_EQ(totalCaption(), "합계\r\n(0)");
    sheet().doubleClick(0, "03");
    EXPECT_EQ(text("CCE_DAILYFIXAMT"), "0");
}

TEST_F(StaffAttendance, AMemoLongerThanTheBoxTakesIsSavedWhole)
{
    const QString memo = QString(160, u'메');
    server.script("CS07_02_V01", {.rows1 = {row(15, {{0, "W"}, {3, "W00001"}, {6, "1"}})},
                                  .rows2 = {row(10, {{0, "W"}, {1, "W00001"}, {2, "20260202"}, {9, memo}})}});
    chooseMonth("2월");
    sheet().doubleClick(0, "02");
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_EQ(sent("CS07_04_V01"), "head│W│W00001│20260202│0│0│" + memo + "│");
}

TEST_F(StaffAttendance, ASavedDayGoesOnlyToItsOwnRiderAndMonth)
{
    // Two ways to refill the sheet under an open editor. The first changes the month; the second
    // keeps February and changes the branch, so comparing dates alone would not keep the edit off
    // the new rows.
    const std::function<void()> reloads[]{[&] { chooseMonth("1월"); },
                                          [&] { choose(*window, "cbPeopleAttendBR", "서초총판"); }};
    for (const auto& reload : reloads) {
        chooseMonth("2월");
        sheet().doubleClick(0, "02");
        type(*window, "CCE_DAILYFIXAMT", "4321");
        reload();
        click(*window, "CBT_DAILYFIX_SAVE");
        // The request still carries the rider and date the editor was opened on, while the sheet
        // now shown must not take the amount.
        EXPECT_THAT(sent("CS07_04_V01"), AllOf(HasText("│W00001│20260202│"), HasText("│4321│")));
        EXPECT_THAT(sheet().texts("02"), Each(Not(HasText("4,321"))));
    }
}

TEST_F(StaffAttendance, AfterAFailedChangeOfMonthEditsAreDatedByTheMonthShown)
{
    chooseMonth("2월");
    loseNext("CS07_02_V01");
    chooseMonth("1월");
    // The reply for January was lost, so the sheet still has the columns of February although the
    // month box was changed. Edits must be dated by the sheet, not by the box.
    EXPECT_FALSE(sheet().grid().column("31").isShown());
    sheet().doubleClick(0, "10");
    EXPECT_EQ(text("CTE_DAILYFIXDATE"), "2026-02-10[화]");

    // Destroys the window while the box that reports the save is open. Whatever runs after the box
    // closes must not touch the window or the editor.
    boxes.duringNext([this](QDialog&) { window.reset(); });
    click(*window, "CBT_DAILYFIX_SAVE");
    EXPECT_THAT(sent("CS07_04_V01"), HasText("│20260210│"));
    EXPECT_THAT(boxes.take(), ElementsAre(NoReplyText, "저장했습니다."));
}
