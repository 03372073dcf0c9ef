/*
 * Drives a grid of four riders through mouse and keyboard and checks what it reports and what its
 * records then hold. The fixture writes each cell signal into one list of texts, so that a test
 * can compare kinds, records, columns and order at once. Rows are positions on the screen and
 * records are positions in the data; the two differ once the grid is sorted or filtered. Filters
 * typed by the user wait on a clock that the tests move by hand.
 */
#include "RiderGrid.h"

#include "platform/Clock.h"
#include "widgets/grid/GridFindPanel.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridTable.h"
#include "widgets/grid/GridValueList.h"

#include "support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class GridUse : public RiderGrid {
protected:
    GridUse()
    {
        log(&GridView::cellClicked, "click");
        log(&GridView::cellDoubleClicked, "double");
        log(&GridView::cellRightClicked, "right");
        log(&GridView::buttonClicked, "button");
        log(&GridView::cellEdited, "edited");
    }

    // The record and column are looked up by name while the signal runs, so the record must still
    // be there at that moment.
    template <typename Signal>
    void log(Signal signal, const QString& what)
    {
        QObject::connect(&grid, signal, [this, what](const GridCell& cell) {
            events.append(what + ' ' + grid.record(cell.record).name + ' ' + grid.column(cell.column).name
                          + (cell.modifiers == Qt::ControlModifier ? " ctrl" : ""));
        });
    }

    // Where the press falls decides the outcome: on the edge between two columns it resizes,
    // inside a caption it moves the column.
    void dragHeader(int fromX, int toX)
    {
        QTest::mousePress(header, Qt::LeftButton, {}, {fromX, 10});
        QTest::mouseMove(header, {toX, 10});
        QTest::mouseRelease(header, Qt::LeftButton, {}, {toX, 10});
    }

    // Replaces the whole text without key events. A line editor must be open: a combo box or no
    // editor would give a null pointer here.
    void type(const QString& text) { qobject_cast<QLineEdit*>(driver.editor())->setText(text); }

    // Stands still until a test advances it.
    platform::ManualClock clock{QDateTime({2024, 3, 1}, {12, 0})};
    GridHeader* header = grid.findChild<GridHeader*>();
    QWidget* viewport = grid.findChild<GridTable*>()->viewport();
    QStringList events;
};

} // namespace

TEST_F(GridUse, ReportsClicksByRecordWhateverTheOrder)
{
    grid.sortBy("NAME");
    driver.click(0, "NAME", Qt::ControlModifier);
    driver.doubleClick(1, "KM");
    driver.click(2, "CALL");
    driver.rightClick(3, "NAME");
    // A double click reports its first click too, and a button reports itself before the click on
    // its cell.
    EXPECT_THAT(events, ElementsAre("click Kim NAME ctrl", "click 김철수 KM", "double 김철수 KM", "button 박민수 CALL",
                                    "click 박민수 CALL", "right 이영희 NAME"));
    // The right click moved the focus as well.
    EXPECT_EQ(focusedName(), "이영희");
}

TEST_F(GridUse, WorksFromTheKeyboard)
{
    QSignalSpy activated(&grid, &GridView::recordActivated);
    // The first Return activates nothing. End goes to the last row, record 3, Down finds no row
    // below, and Up leads to record 2, which Space ticks and the last Return activates.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return})
        driver.pressKey(key);
    EXPECT_THAT(activated, ElementsAre(QVariantList{2}));
    EXPECT_TRUE(grid.record(2).ticked);

    driver.pressKey(Qt::Key_F2);
    // Goes on from the cell that F2 opened to the cash.
    driver.pressKey(Qt::Key_Tab);
    type("70");
    driver.pressKey(Qt::Key_Return);
    EXPECT_EQ(grid.record(2).cash, "70");
}

TEST_F(GridUse, EditsInPlace)
{
    driver.edit(0, "CASH", "1,500");
    driver.edit(1, "STATUS", "출근");
    // A tick box changes at the click and counts as an edit, with no editor opened.
    driver.click(2, "CHK");
    driver.click(3, "CASH");
    type("5");
    // Drops the typed 5: the cell stays empty and no edit is reported for that record.
    driver.pressKey(Qt::Key_Escape);

    EXPECT_THAT(driver.texts("CASH"), ElementsAre("1,500", "12,000", "-500", ""));
    // The cell takes the choice's text, while the record stores its code.
    EXPECT_EQ(grid.record(1).status, "1");
    EXPECT_THAT(events.filter("edited"),
                ElementsAre("edited 김철수 CASH", "edited 이영희 STATUS", "edited 박민수 CHK"));
}

TEST_F(GridUse, EditEndsWithAChoiceOrWhenTheFocusLeaves)
{
    // Focus moves between widgets only in an active window, and the end of this test depends on
    // that.
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    driver.click(0, "STATUS");
    QAbstractItemView* choices = qobject_cast<QComboBox*>(driver.editor())->view();
    QTest::keyClick(choices, Qt::Key_Down);
    QTest::keyClick(choices, Qt::Key_Return);
    EXPECT_EQ(driver.text(0, "STATUS"), "퇴근");

    driver.click(0, "CASH");
    type("42");
    // Any other widget would do; leaving the editor commits the 42 and closes it.
    grid.findChild<QLineEdit*>("NAME")->setFocus();
    EXPECT_EQ(driver.text(0, "CASH"), "42");
    EXPECT_EQ(driver.editor(), nullptr);
}

TEST_F(GridUse, OpenEditorStaysWithItsRecord)
{
    driver.click(1, "CASH");
    type("1");
    // The edited record slides from 1 to 0, and the commit must follow it there.
    grid.remove(0);
    grid.commitEdit();
    EXPECT_THAT(driver.texts("CASH"), ElementsAre("1", "-500", ""));

    driver.click(0, "CASH");
    // Nothing was typed into the open editor, so its old 1 must not overwrite the program's 2.
    grid.setValue(0, "CASH", 2);
    grid.commitEdit();
    EXPECT_EQ(grid.record(0).cash, "2");

    driver.click(0, "CASH");
    type("3");
    // Now the edited record itself goes: the typed 3 is lost with it and must not land on the
    // record that takes its place.
    grid.remove(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(driver.editor(), nullptr);
    EXPECT_THAT(driver.texts("CASH"), ElementsAre("-500", ""));
}

TEST_F(GridUse, HandlersMayChangeTheRecords)
{
    // Connected after the fixture's own log, so it runs second, when the text is already written.
    // With the record gone, the click that otherwise follows a button is not reported.
    QObject::connect(&grid, &GridView::buttonClicked, [&](const GridCell& cell) { grid.remove(cell.record); });
    driver.click(0, "CALL");
    EXPECT_THAT(events, ElementsAre("button 김철수 CALL"));

    // Empties the grid in the middle of a double click, after which neither click nor double click
    // may be reported.
    QObject::connect(&grid, &GridView::focusedRecordChanged, [&] { grid.clear(); });
    driver.doubleClick(1, "CHK");
    EXPECT_EQ(events.size(), 1);
}

TEST_F(GridUse, RecordThatSlidesUnderThePointerIsNotOpened)
{
    // Within the name column of the first row.
    const QPoint firstName(60, 10);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, firstName);
    // The new record takes the first row between the two clicks, so the double click would fall on
    // another record than the first click did.
    grid.insert(0, {"최지우"});
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, firstName);
    EXPECT_THAT(events.filter("double"), ElementsAre());
}

TEST_F(GridUse, HeaderSortsMovesAndResizes)
{
    driver.clickHeader("STATUS");
    // Shift adds the cash as a second key; the plain clicks below make it the only one, ending
    // with the largest first.
    driver.clickHeader("CASH", Qt::ShiftModifier);
    EXPECT_EQ(names(), "Kim 박민수 김철수 이영희");
    driver.clickHeader("CASH");
    driver.clickHeader("CASH");
    EXPECT_EQ(names(), "이영희 김철수 박민수 Kim");

    QSignalSpy moved(&grid, &GridView::columnMoved);
    QSignalSpy resized(&grid, &GridView::columnResized);
    // The name column spans 30 to 120, so this pulls its edge and makes it 120 wide.
    dragHeader(120, 150);
    // From inside the name to inside the status, which now begins at 150: the two change places.
    dragHeader(60, 180);
    EXPECT_EQ(grid.columnLayout().first(3), (QList<ColumnPlacement>{{"CHK", 30}, {"STATUS", 90}, {"NAME", 120}}));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(resized.count(), 1);
}

TEST_F(GridUse, UserFiltersCombineWithTheProgramsOwn)
{
    grid.setFilter(GridFilter::notEqual("NAME", "Kim"));
    // The status column spans 120 to 210, which puts this on its filter button.
    QTest::mouseClick(header, Qt::LeftButton, {}, {200, 10});
    auto* values = grid.findChild<GridValueList*>();
    ASSERT_EQ(values->count(), 3);
    QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, values->visualItemRect(values->item(1)).center());
    EXPECT_EQ(names(), "김철수 박민수");
    saveScreenshot(*values, "grid-values");
    // A press outside the list closes it.
    QTest::mouseClick(values, Qt::LeftButton, {}, {-20, -20});
    EXPECT_FALSE(values->isVisible());

    driver.pressKey(Qt::Key_F, Qt::ControlModifier);
    auto* find = grid.findChild<GridFindPanel*>()->findChild<QLineEdit*>();
    find->setText("9000");
    // The search waits 100 ms after the last change: nothing happens at 99, and the next
    // millisecond applies it.
    clock.advance(99ms);
    EXPECT_EQ(names(), "김철수 박민수");
    clock.advance(1ms);
    EXPECT_EQ(names(), "김철수");
    driver.click(0, "CASH");
    saveScreenshot(grid, "grid-filters");

    // Ends the search too; otherwise its 9000 would still hide the record that the name filter
    // finds next.
    QTest::keyClick(find, Qt::Key_Escape);
    grid.findChild<QLineEdit*>("NAME")->setText("민");
    clock.advance(100ms);
    EXPECT_EQ(names(), "박민수");

    // Hiding a column lifts the user's filter on it, but the program's own filter on the name
    // still keeps record 3 out.
    grid.setColumnVisible("NAME", false);
    grid.setColumnVisible("STATUS", false);
    clock.advance(100ms);
    EXPECT_EQ(names(), "김철수 이영희 박민수");
}

TEST_F(GridUse, HintOfACutOffCellIsPlainText)
{
    grid.setValue(0, "NAME", "<b>문 앞에 놓고 벨을 눌러 주세요</b>");
    // Sent by hand, in place of a pointer resting on the name cell, whose text is far too long for
    // its column.
    QHelpEvent help(QEvent::ToolTip, {60, 10}, viewport->mapToGlobal(QPoint(60, 10)));
    QCoreApplication::sendEvent(viewport, &help);
    EXPECT_TRUE(QToolTip::text().startsWith("<b>문 앞에"));
}
