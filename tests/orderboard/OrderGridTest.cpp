/*
 * Checks what the two order grids and the counters show, how they react to input, and how little
 * they paint. Rows reach the board through receive, through scripted replies or from the simulated
 * server, and the clock of the test is moved by advance and poll, so ages and colours can be
 * stated exactly. The paint tests let pending events run out first, then install an event filter
 * and compare what is painted afterwards. The last group breaks a reload off halfway and checks
 * that focus and scroll position return with the next complete one. Settings live in globals, so
 * those that a test needs are set before the rows or the board that depend on them.
 */
#include "BoardTest.h"

#include "core/uTcpClient.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/panels/ConnectionView.h"
#include "orderboard/panels/NoticeTicker.h"
#include "orderboard/panels/StatusStrip.h"
#include "orderboard/sync/Requests.h"
#include "platform/Xlsx.h"
#include "session/Settings.h"
#include "support/EventCount.h"
#include "widgets/Layouts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

#include <functional>

using namespace testing;

namespace {

using OrderGrids = BoardTest;

// Enough live orders that the grid has to scroll; the tests check for more than 30 rows before
// they rely on it.
class BusyBoard : public BoardTest {
protected:
    BusyBoard()
        : BoardTest({.stores = 60, .riders = 30, .orders = 400, .liveOrders = 48})
    {
    }
};

/// The class of each widget, the widget or one of its children, that is painted while this lives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget)
        : m_widget(widget)
    {
        // A filter on the application sees the events of all widgets in its thread, hence the
        // check for the widget and its descendants in eventFilter. Qt passes over a filter object
        // that has been destroyed, so nothing has to remove it.
        QCoreApplication::instance()->installEventFilter(this);
    }

    QStringList painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // One entry is added per paint event, so a class can appear several times and the tests
        // ask for Contains or IsEmpty instead of counting.
        if (event->type() == QEvent::Paint && widget && (widget == &m_widget || m_widget.isAncestorOf(widget)))
            m_painted << widget->metaObject()->className();
        // False lets the event go on to its widget. True would swallow the paint and so change
        // what is being measured.
        return false;
    }

private:
    QWidget& m_widget;
    QStringList m_painted;
};

// Names come in the order of display, with the hidden columns left out, so the first name is the
// leftmost column that the operator sees.
QStringList shownColumns(const GridView& grid)
{
    QStringList names;
    for (const ColumnPlacement& placement : grid.columnLayout()) {
        if (grid.column(placement.name).isShown())
            names << placement.name;
    }
    return names;
}

} // namespace

TEST_F(OrderGrids, CellsShowWhatTheirFieldsMean)
{
    // The fields of a case replace those of orderRow(1); an empty set shows the defaults, such as
    // an order placed at 12:15. The clock stands at 12:30.
    struct Case {
        const char* column;
        Fields fields;
        const char* text;
    };
    // Field 68 is Y, so the cooking time counts from the dispatch: 5 minutes since 12:25 less the
    // 20 of field 38 give -15. Without a dispatch the same 20 minutes show as -20.
    const Fields dispatched{{5, "3001"},  {38, "20"},  {49, "1233"}, {50, "2026-03-02 12:25:00"},
                            {52, "8002"}, {58, "300"}, {68, "Y"}};
    // Here the cooking time counts from the request: 10 minutes since 12:20 less the 5 of field 38
    // give 5.
    const Fields requested{{5, "2001"}, {38, "5"}, {51, "2026-03-02 12:20:00"}, {52, "8002"}, {58, "300"}, {86, "2"}};
    // Distances are cut and not rounded, so 1234.9 shows as 1.234Km, and a negative one becomes
    // zero. Minutes drop whole days: from 11:30 yesterday to 12:30 today are 1,500 minutes, less
    // 1,440 leaves 60. The arrival time counts from the clock time in field 49 until field 67
    // holds a real arrival, so 1233 gives -3 and 12:28:00 gives 2.
    const Case cases[] = {
        {"CTV_MAIN_TODAY_ALL_NO", {{3, "x"}}, "1"},
        {"CTV_MAIN_ORD_DATE", {}, "03-02 12:15"},
        {"CTV_MAIN_PICKUP_DATE", {{8, "nonsense"}}, ""},
        {"CTV_MAIN_CTH_DATE", dispatched, "12:25:00"},
        {"CTV_MAIN_DISTANCE", {{14, "1234.9"}}, "1.234Km"},
        {"CTV_MAIN_DISTANCE", {{14, "-5"}}, "0.000Km"},
        {"CTV_MAIN_ADDR4",
         {{37, "3층 뒷문 옆"}, {44, "한빛빌딩"}, {70, "한빛 빌딩"}},
         "역삼동 601-1 3층 뒷문 옆 [한빛빌딩]"},
        {"CTV_MAIN_ADDR4", {{5, "2001"}, {45, "테헤란로 10 별관"}, {70, "A동"}}, "테헤란로 10 별관A동"},
        {"CTV_MAIN_ADDR4", {{32, "Y"}}, ""},
        {"CTV_MAIN_SearchSTNAME", {}, "ㅎㄱㅊㅋ"},
        {"CTV_MAIN_SA_ADDR", {{93, "a"}, {95, "b"}, {96, "c"}, {97, "d"}, {98, "e"}, {99, "f"}}, "a d[b e(c)]f"},
        {"CTV_MAIN_DVRY_AMT", {{15, " 3500 "}}, "3,500"},
        {"CTV_MAIN_DVRY_AMT", {{15, "3500"}, {32, "Y"}}, "0"},
        // A fee that no whole number of 64 bits holds is refused as any fee that is no number.
        {"CTV_MAIN_DVRY_AMT", {{15, "1e30"}}, "0"},
        {"CTV_MAIN_DVRY_AMT", {{15, "-1e19"}}, "0"},
        {"CTV_MAIN_ORD_AMT", {{16, "1e30"}}, "0"},
        {"CTV_MAIN_ORD_AMT", {{16, "-1e19"}}, "0"},
        {"CTV_MAIN_ORD_AMT", {{16, "9007199254740992"}}, "9,007,199,254,740,992"},
        {"CTV_MAINPAY_TYPE_CD", {{90, "2"}}, "현금(P)"},
        {"CTV_MAINPAY_TYPE_CD", {{19, " 3 "}, {20, "1002"}}, "출발지-카드"},
        {"CTV_MAINPAY_TYPE_CD", {{19, "2"}}, "선결제"},
        {"CTV_MAIN_ORG_PAY_TYPE", {}, "선결제"},
        {"CTV_MAIN_TRAN_TYPE", {{23, "12"}}, "승인취소"},
        {"CTV_MAIN_CU_TEL", {{11, "01012345678"}, {65, "H0002"}}, "010-1234-5678"},
        {"CTV_MAIN_CU_TEL", {{11, "01012345678"}, {65, "H0002"}, {33, "S999999"}}, "010-1234-****"},
        {"CTV_MAIN_MNG_FEE", dispatched, "300"},
        {"CTV_MAIN_MNG_FEE", requested, "0"},
        {"CTV_MAIN_CTH_DVRY_TYPE_CD", dispatched, "서초그룹"},
        {"CTV_MAIN_CTH_DVRY_TYPE_CD", requested, ""},
        {"CTV_MAIN_DVRY_GRP_TYPE", requested, "2"},
        {"CTV_MAIN_SHARE_OVER", requested, "2026-03-02 12:20:40"},
        {"CTV_MAIN_ADD_TIME", {{6, "2026-03-01 11:30:00"}}, "60분"},
        {"CTV_MAIN_ADD_TIME", dispatched, "5분"},
        {"CTV_MAIN_ADD_TIME_ALL", requested, "10분"},
        {"CTV_MAIN_READY_TIME", {{38, "20"}}, ""},
        {"CTV_MAIN_READY_TIME", requested, "5분"},
        {"CTV_MAIN_READY_TIME", dispatched, "-15분"},
        {"CTV_MAIN_READY_TIME", {{5, "2001"}, {38, "20"}, {68, "Y"}}, "-20분"},
        {"CTV_MAIN_COOK_AFT", dispatched, "배차후"},
        {"CTV_MAIN_CTH_WK_ARR_TIME", dispatched, "-3분"},
        {"CTV_MAIN_CTH_WK_ARR_TIME", {{5, "3001"}, {49, "1233"}, {67, "2026-03-02 12:28:00"}}, "2분"},
    };
    open();
    // The second digit belongs to the dispatch time; 4 is the form with seconds that the case for
    // 12:25:00 expects.
    USER_SET.ORDER_TIME_VIEW = "0400";
    for (const Case& cell : cases) {
        // Each case sends order 1 again, so the cell has to be read before the next case replaces
        // its fields.
        receive({orderRow(1, cell.fields)}, "A");
        EXPECT_EQ(live().text(0, cell.column), cell.text) << cell.column;
    }

    receive({orderRow(1, {{5, "4001"}, {10, "2026-03-02 13:20:00"}}), orderRow(2, {{5, "4002"}})}, "A");
    // From 12:15 to the completion at 13:20 is 01:05. The cancelled order has no completion time
    // and shows nothing.
    EXPECT_THAT(completed().texts("CTV_MAIN_COMP_ADD_TIME"), ElementsAre("", "01:05"));
    EXPECT_EQ(completed().text(0, "CTV_MAIN_COMP_DVRY_TYPE_CD"), "강남그룹");
    EXPECT_EQ(completed().footer("CTV_MAIN_COMP_PAY_AMT"), "30,000");
    for (const GridDriver& grid : {live(), completed()}) {
        EXPECT_EQ(grid.grid().columnCount(), 109);
        EXPECT_EQ(shownColumns(grid.grid()).size(), 58);
    }
}

TEST_F(OrderGrids, TimesShowInTheFormChosenForTheirColumn)
{
    // One character for each of the requested, dispatch, departure and completion times; 0 when it is no digit.
    const struct {
        const char* views;
        const char* dispatched;
    } cases[] = {
        {"0000", "12:25"}, {"0100", "03-02 12:25"}, {"0300", "03-02\n12:25"}, {"0400", "12:25:00"}, {"0200", ""},
        {"0900", ""},      {"4", "12:25"},          {"4x44", "12:25"},        {"4 44", "12:25"},    {"", "12:25"},
    };
    open();
    for (const auto& [views, dispatched] : cases) {
        // The second character alone decides this column. Forms 2 and 9 show nothing, while a
        // letter, a space or a string too short to have a second character falls back to form 0.
        USER_SET.ORDER_TIME_VIEW = views;
        receive({orderRow(1, {{5, "3001"}, {50, "2026-03-02 12:25:00"}})}, "A");
        EXPECT_EQ(live().text(0, "CTV_MAIN_CTH_DATE"), dispatched) << views;
        // A time that the order does not have shows empty in any form.
        EXPECT_EQ(live().text(0, "CTV_MAIN_PICKUP_DATE"), "") << views;
    }
}

TEST_F(OrderGrids, RowsThatNeedAnEyeStandOut)
{
    open();
    const Fields fromApp{{29, "1016"}, {6, "2026-03-02 12:29:50"}, {36, "3"}};
    receive({orderRow(4, fromApp), orderRow(3, {{29, "1016"}, {89, "1300"}, {36, "3"}, {32, "Y"}}),
             orderRow(2, {{23, "22"}}), orderRow(1, {{20, "1002"}, {23, "11"}})});
    // The text colour is added only where the style sets one, so "#ff8000 bold" also states that
    // the row keeps the default text colour.
    const auto look = [&](int row) {
        const CellStyle style = live().style(row, "CTV_MAIN_ORD_NO");
        return style.background.name() + (style.foreground.isValid() ? style.foreground.name() : "")
               + (style.bold ? " bold" : "");
    };
    EXPECT_EQ(look(0), "#ff8000 bold");
    EXPECT_EQ(look(1), "#ffffff bold");
    EXPECT_EQ(look(2), "#ffffff#ff0000 bold");
    EXPECT_EQ(look(3), "#ffffff#000000");
    EXPECT_THAT(takeSounds(), IsEmpty());

    // The order of 12:29:50 is exactly ten seconds old at 12:30:00 and still orange. One second
    // later it is past the limit and changes to yellow on blue, and from then on the sounds come.
    advance(1s);
    EXPECT_EQ(look(0), "#0000ff#ffff00");
    advance(5s);
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE0", "WAVE0"));
}

TEST_F(OrderGrids, RowsSortedByTheMinutesFollowThemAsTheyAge)
{
    open();
    // Whole days drop out of the minutes, so the order of yesterday's 12:35 falls behind today's 12:15.
    receive({orderRow(1), orderRow(2, {{6, "2026-03-01 12:35:00"}})});
    live().clickHeader("CTV_MAIN_ADD_TIME");
    EXPECT_THAT(live().texts("CTV_MAIN_ADD_TIME"), ElementsAre("15분", "1,435분"));

    // At 12:40 order 2 is 1,445 minutes old, which shows as 5, while order 1 has reached 25. The
    // rows must change places although no new data came in.
    advance(10min);
    EXPECT_THAT(live().texts("CTV_MAIN_ADD_TIME"), ElementsAre("5분", "25분"));
    EXPECT_THAT(liveNumbers(), ElementsAre("2", "1"));
}

TEST_F(OrderGrids, ClicksAskForTheModifyWindowsTheMapAndTheMenu)
{
    open();
    board->setPickingForMap(true);
    receive({orderRow(3, {{4, "1009"}}), orderRow(2, {{4, "1006"}, {5, "2001"}}), orderRow(1)});
    QStringList asked;
    QObject::connect(board.get(), &TFRM_ORD::modifyRequested, [&](const board::OrderOpening& opening) {
        const bool quick = opening.window == board::OrderOpening::Window::Quick;
        asked << QStringList{quick ? "quick" : "delivery", opening.orderNumber, opening.status}.join(u' ');
    });
    QObject::connect(board.get(), &TFRM_ORD::mapToggleRequested,
                     [&](const QString& order) { asked << "map " + order; });
    QObject::connect(board.get(), &TFRM_ORD::orderTicked,
                     [&](const QString& order, bool ticked) { asked << (ticked ? "tick " : "untick ") + order; });

    // Row 0 holds order 3, whose field 4 is 1009, and asks for no window. Field 4 also decides
    // between the other two: 1006 opens the quick window, the default the delivery window.
    for (const int row : {0, 1, 2})
        live().doubleClick(row, "CTV_MAIN_STATUS_CD");
    // Ctrl alone asks for the map, which needs the picking mode set above. With Shift added the
    // click asks for nothing, so the list holds no "map 3".
    live().click(1, "CTV_MAIN_STATUS_CD", Qt::ControlModifier);
    live().click(0, "CTV_MAIN_STATUS_CD", Qt::ControlModifier | Qt::ShiftModifier);
    for (const int row : {1, 2, 2})
        live().click(row, "CTV_MAIN_CHK");
    EXPECT_THAT(asked, ElementsAre("quick 2 2001", "delivery 1 1001", "map 2", "tick 2", "untick 1"));
}

// The focus belongs to an order and not to a row index: order 1 keeps it while new rows push it
// down and while the whole day is reloaded. Once order 1 is cancelled and leaves the live grid,
// the first row takes over, which is order 3 and not the neighbour 2.
TEST_F(OrderGrids, TheFocusFollowsItsOrderUntilThatLeaves)
{
    open();
    receive({orderRow(1), orderRow(2)});
    live().click(1, "CTV_MAIN_STATUS_CD");
    receive({orderRow(3), orderRow(1, {{5, "2001"}, {87, later(1)}})});
    EXPECT_EQ(board->selectedOrder()->number(), "1");
    receive({orderRow(1), orderRow(2), orderRow(3)}, "ALL");
    EXPECT_EQ(board->selectedOrder()->number(), "1");
    receive({orderRow(1, {{5, "4002"}, {87, later(2)}})});
    EXPECT_EQ(board->selectedOrder()->number(), "3");
}

TEST_F(OrderGrids, LayoutColoursDistanceAndBranchesSurviveARestart)
{
    open();
    GridView& grid = live().grid();
    grid.moveColumn("CTV_MAIN_ADDR4", 0);
    grid.setColumnWidth("CTV_MAIN_ADDR4", 333);
    emit grid.columnMoved();
    // Switches one column off in the settings, which is why the completed grid shows 57 columns
    // after the restart and not 58.
    ENV_INI->writeString("ORD_COLUMN", "소속배송그룹", "0");
    ENV_INI->writeString("MAIN_GIRD_COMP", "Name_2", "CTV_MAIN_COMP_WK_NAME");
    // The answer has to be queued before the double click that opens the colour dialog. Despite
    // its name, the pickup counter sets the colour of status 3001, which is the Dispatched kind.
    dialogs.answerColor(QColor("#123456"));
    QTest::mouseDClick(child(*board, "CLB_PICKUP_CNT"), Qt::LeftButton);
    press(*board, "TrackBar1", Qt::Key_End);
    toggleBranches({1});
    // The settings store the bytes as blue, green, red, so #123456 is written as 56 34 12.
    EXPECT_EQ(ENV_INI->readString("Status", "CB_3001"), "$00563412");
    EXPECT_EQ(ENV_INI->readString("MAIN_GIRD", "Name_0"), "CTV_MAIN_ADDR4");
    EXPECT_EQ(ENV_INI->readString("ORD", "DISPOS"), "10");
    EXPECT_EQ(GS_COLOR_3001, "#123456");

    // These globals outlive the board. They are emptied so that the values checked below can come
    // only from the stored settings.
    GSL_SEL_BR_CODE.clear();
    session::VIEW_SET = {};
    session::loadSettings();
    reopen();
    EXPECT_THAT(shownColumns(live().grid()).first(3),
                ElementsAre("CTV_MAIN_ADDR4", "CTV_MAIN_TODAY_ALL_NO", "CTV_MAIN_ORD_BR_NAME"));
    // The check column comes first although the settings name CTV_MAIN_ADDR4 as the first column.
    // It is hidden here, so shownColumns still starts with the address.
    EXPECT_EQ(live().grid().columnLayout().first(2),
              (QList<ColumnPlacement>{{"CTV_MAIN_CHK", 25}, {"CTV_MAIN_ADDR4", 333}}));
    EXPECT_EQ(completed().grid().columnLayout()[2], (ColumnPlacement{"CTV_MAIN_COMP_WK_NAME", 100}));
    EXPECT_EQ(shownColumns(completed().grid()).size(), 57);
    EXPECT_EQ(board::statusColors().of(board::StatusKind::Dispatched), QColor("#123456"));
    EXPECT_EQ(child<QLabel>(*board, "lbDvryDistance")->text(), "무제한");
    EXPECT_EQ(GSL_SEL_BR_CODE, QStringList{"B0002"});
    EXPECT_EQ(GSL_SEL_DVRY_TYPE, QStringList{"8002"});
}

TEST_F(OrderGrids, TheExportWritesWhatBothGridsShow)
{
    open();
    receive({orderRow(1, {{34, "보이는집"}}), orderRow(2, {{34, "숨은집"}, {20, "1002"}}),
             orderRow(3, {{34, "끝난집"}, {5, "4001"}})});
    // Order 2 has 1002 in field 20 and is hidden by this filter, so its store must be missing from
    // the exported sheets.
    click(*board, "CBT_PAY_CARD");
    const QStringList paths{installation.path("live.xlsx"), installation.path("done.xlsx")};
    // The answers are used in the order in which the export asks: first for the live grid, then
    // for the completed one.
    dialogs.answer(paths[0]);
    dialogs.answer(paths[1]);
    click(*board, "btnOrdExcelSave");

    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("20260302실시간내역.xlsx", "20260302완료내역.xlsx"));
    EXPECT_EQ(documents.take(), paths);
    const auto stores = [](const QString& path) {
        QStringList names;
        // The store is the fourth column of both sheets. A shorter row yields an empty string from
        // value, and trimmed removes the spaces that such rows leave at the ends.
        for (const QStringList& row : platform::readXlsx(path))
            names << row.value(3);
        return names.join(u' ').trimmed();
    };
    EXPECT_EQ(stores(paths[0]), "발주가맹점 보이는집");
    EXPECT_EQ(stores(paths[1]), "발주가맹점 끝난집");
}

TEST_F(OrderGrids, TheLowestGradeGetsNeitherExportNorSettingsNorCompletedOrders)
{
    open("branch4");
    // The export button is checked for being disabled, the settings button and the second tab for
    // being out of sight.
    EXPECT_FALSE(child(*board, "btnOrdExcelSave")->isEnabled());
    EXPECT_FALSE(child(*board, "btnDvryGrpSet")->isVisible());
    EXPECT_FALSE(child<QTabWidget>(*board, "cxPageControl1")->isTabVisible(1));
}

TEST_F(BusyBoard, APollThatBringsNothingPaintsNothing)
{
    open();
    advance(4s);
    ASSERT_GT(live().rowCount(), 30);
    live().click(2, "CTV_MAIN_STATUS_CD");
    // Lets the paints of the click happen now, or they would be counted as paints of the idle
    // poll.
    QCoreApplication::processEvents();

    // Short of the tenth second, when the minutes are shown anew.
    const PaintCount idle(*board);
    poll();
    QCoreApplication::processEvents();
    EXPECT_THAT(idle.painted(), IsEmpty());

    const PaintCount changed(*board);
    // Status 4002 ends the order of the first row, so the poll has to take a row out of the live
    // grid.
    server.command("setStatus", {{"order", live().text(0, "CTV_MAIN_ORD_NO")}, {"status", 4002}});
    poll();
    QCoreApplication::processEvents();
    // The order leaves the rows and the count of the footer; the captions stay as they are.
    EXPECT_THAT(changed.painted(), Contains("GridFooter"));
    EXPECT_THAT(changed.painted(), Not(Contains("GridHeader")));
}

TEST_F(BusyBoard, APollThatChangesARowAndTheCountsPaintsThemAndNothingAroundThem)
{
    open();
    advance(4s);
    // The board as the operator sees it after a while, its first layouts and paints long done.
    poll();
    // A layout or paint can post further events, so one round would not be enough to settle the
    // board before the count starts.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();

    const PaintCount changed(*board);
    const int rows = live().rowCount();
    server.command("dispatch", {{"order", live().text(0, "CTV_MAIN_ORD_NO")}, {"rider", "W00001"}});
    poll();
    QCoreApplication::processEvents();
    // A dispatched order stays live. With the same number of rows, what is painted comes from a
    // changed row and changed counts and not from rows moving up.
    ASSERT_EQ(live().rowCount(), rows);
    EXPECT_THAT(changed.painted(), Contains("board::StatusCounter"));
    EXPECT_THAT(changed.painted(), Contains("GridFooter"));
    // Nothing of the board around its counters and its grid's rows and footer.
    for (const char* around : {"TFRM_ORD", "QFrame", "QTabWidget", "QStackedWidget", "GridView", "GridTable"})
        EXPECT_THAT(changed.painted(), Not(Contains(around))) << around;
}

/// The counters read their colours from the settings.
class StatusCounters : public SessionTest {};

TEST_F(StatusCounters, ANewCountLaysNothingOutAgain)
{
    QWidget window;
    // The strip becomes a descendant of the window, as findChild shows below, so the window on the
    // stack deletes it.
    auto* strip = new board::StatusStrip;
    fill(&window, strip);
    window.show();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();

    const EventCount layouts(QEvent::LayoutRequest);
    board::OrderTally tally;
    // A count much longer than the one before is the hard case: a label that grew with its text
    // would ask the layout to run again.
    tally.FI_CALL_SUM[0] = 12345;
    tally.FI_CALL_SUM[2] = 7;
    strip->showCounts(tally);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.findChild<QLabel*>("CLB_TOTAL_CNT")->text(), "12345");
    EXPECT_EQ(layouts.count(), 0);
}

TEST_F(StatusCounters, ANewCountRepaintsItsOwnCounterAloneAndTheSameCountsRepaintNone)
{
    QWidget window;
    auto* strip = new board::StatusStrip;
    fill(&window, strip);
    window.show();
    board::OrderTally tally;
    // The first figure is the total of the other eight: 3+2+1+1+2+1+1+1 is 12. The later change
    // keeps to this with 4 and 13.
    tally.FI_CALL_SUM = {12, 3, 2, 1, 1, 2, 1, 1, 1};
    strip->showCounts(tally);
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();

    // The name of each widget that the counts paint.
    const auto paintedBy = [&](const board::OrderTally& counts) {
        struct Names : QObject {
            QStringList names;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    names << watched->objectName();
                return false;
            }
        } painted;
        QCoreApplication::instance()->installEventFilter(&painted);
        strip->showCounts(counts);
        QCoreApplication::processEvents();
        // Ends the recording with this set of counts. The lambda is used twice, and each call
        // starts with a recorder of its own.
        QCoreApplication::instance()->removeEventFilter(&painted);
        return painted.names;
    };
    EXPECT_THAT(paintedBy(tally), IsEmpty());
    tally.FI_CALL_SUM[0] = 13;
    tally.FI_CALL_SUM[1] = 4;
    // The match is exact: a second paint of a counter fails it, and so does a paint of the window
    // or the strip around them, which would add a name of its own or an empty one.
    EXPECT_THAT(paintedBy(tally), UnorderedElementsAre("CLB_TOTAL_CNT", "CLB_ORD_CNT"));
    const auto text = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("CLB_TOTAL_CNT"), "13");
    EXPECT_EQ(text("CLB_ORD_CNT"), "4");
    EXPECT_EQ(text("CLB_READY_CNT"), "2");
}

TEST_F(BusyBoard, AReloadOfTheWholeDayKeepsTheFocusAndTheRowsInView)
{
    USER_SET.ORDER_FOCUS_VIEW = "1";
    open();
    advance(4s);
    GridView& grid = live().grid();
    ASSERT_GT(live().rowCount(), 30);
    grid.scrollByRows(6);
    ASSERT_EQ(grid.topRow(), 6);
    // Row 8 is already in view below top row 6, so the click moves the focus without scrolling the
    // grid.
    live().click(8, "CTV_MAIN_STATUS_CD");
    const QString focused = live().text(8, "CTV_MAIN_ORD_NO");
    completed().click(3, "CTV_MAIN_COMP_STATUS_CD");
    const QString focusedDone = completed().text(3, "CTV_MAIN_COMP_ORD_NO");
    const QStringList numbers = liveNumbers();

    // The server sends the whole day in place of the changes.
    Replies day = SendRequestList(board::ordersRequest({}));
    day.front().message = "ALL";
    board->feed().applyOrders(day);
    EXPECT_EQ(liveNumbers(), numbers);
    EXPECT_EQ(grid.topRow(), 6);
    EXPECT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), focused);
    EXPECT_EQ(completed().text(completed().focusedRow(), "CTV_MAIN_COMP_ORD_NO"), focusedDone);

    // Unlike the reload that the server starts, the button drops the focus in both grids, yet the
    // rows in view stay.
    click(*board, "btnLoadOrderAll");
    EXPECT_EQ(liveNumbers(), numbers);
    EXPECT_EQ(grid.topRow(), 6);
    EXPECT_EQ(live().focusedRow(), -1) << "The reload button starts without a focus";
    EXPECT_EQ(completed().focusedRow(), -1);
}

TEST_F(BusyBoard, FillsByItselfAndAdvances)
{
    open();
    board->ticker().setNotices({{"우천 할증이 적용됩니다", 1}});
    board->connections().showServer(board::ConnectionView::Link::Up);
    board->connections().showCallerId(board::ConnectionView::Link::Down);
    advance(4s);
    ASSERT_GT(live().rowCount(), 30);
    live().click(2, "CTV_MAIN_STATUS_CD");
    saveScreenshot(*board, "board");

    const int ended = completed().rowCount();
    // Two simulated minutes are enough for some orders to end, and the next poll brings them into
    // the completed grid.
    server.command("simulate", {{"seconds", 120}});
    poll();
    EXPECT_GT(completed().rowCount(), ended);

    toggleBranches({2});
    click(*board, "btnSelectGrp");
    DVRY_GRP_INFO.findOrAdd("8001") = {.STATUS_TYPE = "1", .ST_2001 = 9, .WK_3001 = 8, .WK_3003 = 6, .MNG_YN = true};
    board->ticker().proc_Dvry_Display();
    board->setPickingForMap(true);
    board->resize(1850, 990);
    saveScreenshot(*board, "board-large");
}

namespace {

/// The region of the viewport that is painted while this lives.
class ViewportPaints : public QObject {
public:
    // The rows are drawn on the viewport of the scroll area inside the grid, so the filter sits
    // there and ignores headers and footers. The grid must contain such an area and outlive this
    // object.
    explicit ViewportPaints(GridView& grid)
        : viewport(grid.findChild<QAbstractScrollArea*>()->viewport())
    {
        viewport->installEventFilter(this);
    }

    /// Whether the whole of the first row was painted.
    bool coverFirstRow() const { return QRegion(0, 2, viewport->width(), 1).subtracted(painted).isEmpty(); }

    QWidget* viewport;
    // Collects the regions of all paints since it was last emptied. coverFirstRow takes them away
    // from a strip one pixel high at y = 2, so several partial paints may cover the row together.
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == viewport && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST_F(OrderGrids, ARowThatTurnsUnconfirmedIsRepaintedWholeByThePollThatFollows)
{
    open();
    receive({orderRow(4, {{29, "1016"}, {6, "2026-03-02 12:29:50"}, {36, "3"}})});
    QApplication::processEvents();
    QApplication::processEvents();
    // Taken before the time passes, to prove below that the background really changed and was not
    // blue from the start.
    const CellStyle received = live().style(0, "CTV_MAIN_ORD_NO");
    ViewportPaints paints(live().grid());
    advance(4s); // polls at which nothing changed, and the ten seconds of an answer have run out
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(live().style(0, "CTV_MAIN_ORD_NO").background, QColor("#0000FF"));
    EXPECT_NE(live().style(0, "CTV_MAIN_ORD_NO").background, received.background);
    EXPECT_TRUE(paints.coverFirstRow()) << "painted " << paints.painted.rectCount() << " rects";

    // Once turned, the row is not painted again until something changes.
    paints.painted = {};
    poll();
    QApplication::processEvents();
    EXPECT_TRUE(paints.painted.isEmpty());
}

TEST_F(OrderGrids, MinutesSortedByArePaintedAsTheyAge)
{
    open();
    receive({orderRow(1), orderRow(2, {{6, "2026-03-02 12:20:00"}})});
    live().clickHeader("CTV_MAIN_ADD_TIME");
    QApplication::processEvents();
    QApplication::processEvents();
    ViewportPaints paints(live().grid());
    // The ages go from 10 and 15 minutes to 12 and 17, so the rows keep their order and the
    // repaint cannot come from a new sorting.
    advance(2min);
    QApplication::processEvents();
    EXPECT_TRUE(paints.coverFirstRow());
}

namespace {

/// Forty orders, the 32nd focused with the seventh row on top, and reloads that bring part of them and break off.
class KeptPositions : public BoardTest {
protected:
    // The server starts without orders, so the grids hold only the rows that the tests send.
    KeptPositions()
        : BoardTest({.orders = 0, .liveOrders = 0})
    {
    }

    void SetUp() override
    {
        // Has to be set before open. With this setting the tests expect focus and top row to
        // outlast a reload.
        USER_SET.ORDER_FOCUS_VIEW = "1";
        open();
        // Counting down puts order 40 in row 0, so row 8 holds order 32.
        for (int number = 40; number > 0; --number)
            day << orderRow(number);
        receive(day);
        focus32();
    }

    /// Order 32 focused by a click, with the seventh row on top.
    void focus32()
    {
        // Scrolls by the difference, which reaches top row 6 from wherever an earlier case left
        // the grid.
        live().grid().scrollByRows(6 - live().grid().topRow());
        live().click(8, "CTV_MAIN_ORD_NO");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(focused(), "32");
    }

    QString focused() const
    {
        return live().focusedRow() < 0 ? QString("none") : live().text(live().focusedRow(), "CTV_MAIN_ORD_NO");
    }

    /// A reload whose first packet brings these rows, its second refused or cut off.
    void breakOff(const QList<QStringList>& firstPacket = {orderRow(40), orderRow(39)},
                  const ScriptedReply& second = {.code = "0", .message = "busy"})
    {
        board->feed().forgetSyncKeys();
        // The packets must be in place before proc_Load_Order asks for them. The second one ends
        // the load after the rows of the first have already replaced the grid.
        server.scriptPackets(OrdersId, {{.value = "x", .rows1 = firstPacket}, second});
        board->proc_Load_Order();
        QApplication::processEvents();
    }

    /// The whole day comes and brings back order 32 and the rows from the seventh on.
    void expectKeptPositionBack()
    {
        receive(day);
        // Stops here when there is no focus, since text below would otherwise be asked for row -1.
        ASSERT_GE(live().focusedRow(), 0);
        EXPECT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "32");
        EXPECT_EQ(live().grid().topRow(), 6);
    }

    QList<QStringList> day;
};

} // namespace

TEST_F(KeptPositions, ComeBackWithTheFirstReloadThatDoesNotBreakOff)
{
    breakOff();
    EXPECT_EQ(liveNumbers(), (QStringList{"40", "39"}));
    // The second failure finds order 40 focused and only two rows in the grid. That state must not
    // replace the kept position, which still is order 32 from before the first failure.
    breakOff({orderRow(40), orderRow(39)}, {.body = "{\"OUT_CODE\":\"1\","});
    expectKeptPositionBack();
    EXPECT_EQ(liveNumbers().size(), 40);
    EXPECT_EQ(counters(), "40 40 0 0 0 0 0 0 0");
}

// Whatever the operator does on the row that the broken reload focused is his choice of it.
TEST_F(KeptPositions, TheOperatorsInputBetweenTheLoadsHolds)
{
    // Home, Up, Enter, Space and the clicks leave the focus on order 40, where the broken reload
    // had put it. Comparing the focus before and after would miss them, so the input itself has to
    // count as the choice.
    const struct {
        const char* input;
        std::function<void(GridDriver)> give;
        QString focused;
    } cases[] = {
        {"click", [](GridDriver grid) { grid.click(0, "CTV_MAIN_ORD_NO"); }, "40"},
        {"right click", [](GridDriver grid) { grid.rightClick(0, "CTV_MAIN_ORD_NO"); }, "40"},
        {"double click", [](GridDriver grid) { grid.doubleClick(0, "CTV_MAIN_ORD_NO"); }, "40"},
        {"Home", [](GridDriver grid) { grid.pressKey(Qt::Key_Home); }, "40"},
        {"Up", [](GridDriver grid) { grid.pressKey(Qt::Key_Up); }, "40"},
        {"Enter", [](GridDriver grid) { grid.pressKey(Qt::Key_Return); }, "40"},
        {"Space", [](GridDriver grid) { grid.pressKey(Qt::Key_Space); }, "40"},
        {"Down", [](GridDriver grid) { grid.pressKey(Qt::Key_Down); }, "39"},
    };
    for (const auto& [input, give, expected] : cases) {
        SCOPED_TRACE(input);
        // The case before ended with the whole day loaded, so order 32 is there again and becomes
        // the kept position of this case.
        focus32();
        breakOff();
        ASSERT_EQ(focused(), "40");
        give(live());
        // An open context menu would catch the input of the following cases, so it is closed.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        receive(day);
        EXPECT_EQ(focused(), expected);
    }
}

// The rows that he scrolls to in the part that came stay in view.
TEST_F(KeptPositions, TheOperatorsScrollBetweenTheLoadsHolds)
{
    // Thirty rows, 40 down to 11: enough to keep row 6 on top after the broken reload and to leave
    // room for scrolling further down.
    QList<QStringList> part;
    for (int number = 40; number > 10; --number)
        part << orderRow(number);
    const struct {
        const char* input;
        std::function<void(GridDriver)> give;
    } cases[] = {
        {"wheel", [](GridDriver grid) { grid.turnWheel(3); }},
        {"scroll bar", [](GridDriver grid) { grid.clickScrollBarEnd(); }},
    };
    for (const auto& [input, give] : cases) {
        SCOPED_TRACE(input);
        focus32();
        breakOff(part);
        ASSERT_EQ(live().grid().topRow(), 6);
        give(live());
        // How far the wheel or the scroll bar goes depends on the height of the view, so the row
        // is measured and not fixed.
        const int scrolled = live().grid().topRow();
        ASSERT_GT(scrolled, 6);
        receive(day);
        EXPECT_EQ(live().grid().topRow(), scrolled);
    }
}

// The reload button starts without a focus, also when a broken reload left none and so nothing changes as it drops it,
// and keeps the rows in view as it does without a broken reload.
TEST_F(KeptPositions, TheReloadButtonStartsWithoutAFocusAlsoAfterABrokenReload)
{
    // The only order of this packet has ended, so the live grid is empty and has no focus to drop.
    breakOff({orderRow(41, {{5, "4001"}})});
    ASSERT_EQ(live().rowCount(), 0);
    ASSERT_EQ(live().focusedRow(), -1);
    server.script(OrdersId, {.value = "y", .rows1 = day});
    click(*board, "btnLoadOrderAll");
    EXPECT_EQ(liveNumbers().size(), 40);
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(live().grid().topRow(), 6);
}

// Neither branches chosen again in between (as the branch list does when it closes) nor a search that hides the row
// that the broken reload focused are the operator's choice of a row.
TEST_F(KeptPositions, BranchesChosenBetweenTheLoadsKeepWhatWasKept)
{
    breakOff();
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    // Chooses the same branches again. The rows and the focus on order 40 stay as they were, and
    // order 32 must still come back.
    board->feed().selectBranches(GSL_SEL_BR_CODE);
    ASSERT_EQ(liveNumbers(), (QStringList{"40", "39"}));
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    expectKeptPositionBack();
}

TEST_F(KeptPositions, ASearchBetweenTheLoadsKeepsWhatWasKept)
{
    breakOff();
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    // Hides order 40, so the focus has to leave it without any input by the operator. The empty
    // text after that ends the search.
    board->search({board::SearchField::DailySerial, "39"});
    ASSERT_EQ(liveNumbers(), QStringList{"39"});
    board->search({board::SearchField::DailySerial, ""});
    expectKeptPositionBack();
}
