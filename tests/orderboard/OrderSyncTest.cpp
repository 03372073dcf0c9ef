#include "BoardTest.h"

#include "core/uTcpClient.h"
#include "orderboard/sync/Requests.h"
#include "platform/Clock.h"
#include "session/CodeTables.h"
#include "session/Reference.h"
#include "support/FloodPeer.h"
#include "widgets/CheckCombo.h"
#include "widgets/grid/GridTable.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <new>
#include <random>

#include <malloc.h>

using namespace testing;

namespace {

/// The objects that this thread has allocated while counting; Qt's texts and lists do not go through operator new,
/// but every order's state does.
constinit thread_local bool countingAllocations = false;
constinit thread_local int allocations = 0;

int allocationsDuring(const std::function<void()>& work)
{
    allocations = 0;
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations;
}

} // namespace

void* operator new(std::size_t size)
{
    if (countingAllocations)
        ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr qint64 MiB = 1 << 20;

class OrderSync : public BoardTest {
protected:
    OrderSync()
        : BoardTest({.orders = 0, .liveOrders = 0})
    {
    }

    void setStatus(const QString& order, int status)
    {
        server.command("setStatus", {{"order", order}, {"status", status}});
    }

    /// An inquiry keeps the minutes of its earlier status, which a fresh load cannot know.
    static bool knowsItsPast(const GridColumn& column) { return column.name == "CTV_MAIN_ADD_TIME"; }

    /// Every cell, footer and row colour of both grids, their focus and top rows, the counters of the board and of
    /// the stores, and the riders' orders.
    QStringList snapshot() const
    {
        QStringList lines{counters()};
        for (const GridDriver& grid : {live(), completed()}) {
            const GridView& view = grid.grid();
            for (int column = 0; column < view.columnCount(); ++column) {
                if (!knowsItsPast(view.column(column)))
                    lines << grid.texts(column).join(u'|') << "footer " + view.footerText(column);
            }
            QStringList colours;
            for (int row = 0; row < grid.rowCount(); ++row) {
                const CellStyle style = grid.style(row, 1);
                colours << style.background.name() + ' ' + style.foreground.name() + (style.bold ? " bold" : "");
            }
            const int focused = grid.focusedRow();
            lines << colours.join(u'|')
                  << QString("focus %1 top %2").arg(focused < 0 ? QString() : grid.text(focused, 1)).arg(view.topRow());
        }
        for (const TST_LIST& store : ST_LIST)
            lines << QString::asprintf("%d %d %d %d %d", store.IST1, store.IST2, store.IST3, store.IST4, store.IST5);
        for (const TMyWorker& rider : MY_WORKER) {
            QStringList orders;
            for (const WorkerOrder& order : rider.WkOrders)
                orders << order.WkOrderData;
            orders.sort();
            lines << rider.WkCode + orders.join(u' ');
        }
        return lines;
    }

    void changeSomething(std::mt19937& dice, QStringList& orders)
    {
        const auto pick = [&](const auto& choices) { return choices[dice() % choices.size()]; };
        const unsigned roll = dice() % 10;
        if (roll < 2 || orders.isEmpty()) {
            // Some come from the delivery app, whose store must answer them.
            const QJsonObject draft{{"store", pick(QStringList{"S000004", "S000005", "S000006", "S000007"})},
                                    {"group", pick(QStringList{"8001", "8002", "8003"})},
                                    {"path", pick(QStringList{"1001", "1003", "1016"})}};
            orders << server.command("addOrder", draft).toString();
        } else if (roll < 5) {
            server.command("dispatch",
                           {{"order", pick(orders)}, {"rider", pick(QStringList{"W00001", "W00003", "W00006"})}});
        } else {
            setStatus(pick(orders), pick(QList{1001, 1002, 2001, 2001, 3003, 4001, 4001, 4002, 4003}));
        }
    }

    void spoilNextPoll(std::mt19937& dice)
    {
        const unsigned roll = dice() % 8;
        if (roll == 0)
            server.fault(OrdersId, {.cutAfter = dice() % 400});
        else if (roll == 1)
            server.scriptPackets(OrdersId, {{.value = "2026-03-03 00:00:00.000"}, {.code = "0", .message = "busy"}});
        else if (roll == 2)
            server.dropConnections();
    }
};

class RandomRun : public OrderSync, public WithParamInterface<const char*> {
protected:
    static void expectSameLines(const QStringList& run, const QStringList& fresh)
    {
        ASSERT_EQ(run.size(), fresh.size());
        for (qsizetype line = 0; line < run.size(); ++line)
            EXPECT_EQ(run[line], fresh[line]) << "line " << line << " differs from a fresh load";
    }

    /// The grid's header, rows and footer as they were last painted on the screen, with the minutes that a fresh load
    /// cannot know blacked out; nothing for a grid on a tab in the back.
    QImage painted(const GridDriver& grid, bool (*clearsOfMinutes)(const GridColumn&) = knowsItsPast) const
    {
        QCoreApplication::processEvents();
        if (!grid.grid().isVisible())
            return {};
        const auto& table = *grid.grid().findChild<GridTable*>();
        const QImage screen = board->screen()->grabWindow(board->winId()).toImage();
        return withoutMinutes(grid, screen.copy(QRect(table.mapTo(board.get(), QPoint()), table.size())),
                              clearsOfMinutes);
    }

    /// The grid drawn whole at this moment, as `painted()` takes it; what the screen shows after the grid painted
    /// only what changed must be the same.
    QImage paintedWhole(const GridDriver& grid, bool (*clearsOfMinutes)(const GridColumn&)) const
    {
        QCoreApplication::processEvents();
        if (!grid.grid().isVisible())
            return {};
        auto& table = *grid.grid().findChild<GridTable*>();
        return withoutMinutes(grid, table.grab().toImage().convertToFormat(QImage::Format_RGB32), clearsOfMinutes);
    }

    /// The image with the columns blacked out that the predicate picks.
    static QImage withoutMinutes(const GridDriver& grid, QImage image, bool (*clearsOfMinutes)(const GridColumn&))
    {
        const auto& table = *grid.grid().findChild<GridTable*>();
        const int rowsLeft = table.viewport()->geometry().left();
        for (const GridGeometry::Section& section : table.columnGeometry().sections()) {
            if (clearsOfMinutes(grid.grid().column(section.column)) && section.isInView()) {
                const QRect column(rowsLeft + section.viewLeft, 0, section.viewRight - section.viewLeft,
                                   image.height());
                QPainter(&image).fillRect(column, Qt::black);
            }
        }
        return image;
    }

    /// Whether what the grids painted of the changes since they were last drawn shows what grids drawn whole at this
    /// moment show. The minutes are worked out as a row is painted and shown anew on the refresh alone, so rows left
    /// alone may show older minutes than a whole grid: those columns are left out. So are the scroll bars, which the
    /// grid does not paint and a grab draws otherwise than the screen shows it.
    void expectPaintedAsWhole(const char* when) const
    {
        // A scroll bar shown or hidden lays the grid out again in an event of its own, painted in the round after.
        QCoreApplication::processEvents();
        const auto movesWithTheClock = [](const GridColumn& column) {
            return column.readsClock || knowsItsPast(column);
        };
        const auto differs = [&](const GridDriver& grid) {
            const auto& table = *grid.grid().findChild<GridTable*>();
            const QScrollBar& across = *table.horizontalScrollBar();
            const int bottom = across.isVisible() ? across.mapTo(&table, QPoint()).y() : table.height();
            const QRect drawn(0, 0, table.viewport()->geometry().right() + 1, bottom);
            return differingArea(painted(grid, movesWithTheClock).copy(drawn),
                                 paintedWhole(grid, movesWithTheClock).copy(drawn));
        };
        EXPECT_EQ(differs(live()), "") << "the live grid " << when;
        EXPECT_EQ(differs(completed()), "") << "the completed grid " << when;
    }

    /// What both grids paint and show. Reading the grids may paint them anew, so the pictures come first.
    struct Look {
        QImage live;
        QImage completed;
        QStringList snapshot;
    };
    Look look() const { return {painted(live()), painted(completed()), snapshot()}; }

    /// Lets the clock run second by second, painting what waits to be painted after each, as the event loop would.
    void leaveAlone(std::chrono::seconds duration)
    {
        QCoreApplication::processEvents();
        for (auto passed = 0s; passed < duration; passed += 1s) {
            advance(1s);
            QCoreApplication::processEvents();
        }
    }

    /// Lets the clock run until the minutes were shown anew, so that what is painted is of this moment.
    void untilTheMinutesAreShown()
    {
        const auto sinceOpened = std::chrono::milliseconds(openedAt.msecsTo(platform::now()));
        const auto refresh = std::chrono::milliseconds(10s);
        advance(refresh - sinceOpened % refresh);
    }

    /// Where the two pictures differ, as "x,y width x height": empty when they are the same.
    static QString differingArea(const QImage& run, const QImage& fresh)
    {
        if (run.size() != fresh.size())
            return "the sizes";
        QRect area;
        for (int y = 0; y < run.height(); ++y) {
            for (int x = 0; x < run.width(); ++x) {
                if (run.pixel(x, y) != fresh.pixel(x, y))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area.isEmpty() ? QString()
                              : QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    }

    /// Where the user left the live grid.
    struct Position {
        QString focused;
        QString top;
        int left = 0;
        bool keyboardFocus = false;
    };

    Position position() const
    {
        const auto numberAt = [this](int row) { return row < 0 ? QString() : live().text(row, "CTV_MAIN_ORD_NO"); };
        return {.focused = numberAt(live().focusedRow()),
                .top = numberAt(live().rowCount() > 0 ? live().grid().topRow() : -1),
                .left = liveTable().horizontalScrollBar()->value(),
                .keyboardFocus = QApplication::focusWidget() == &liveTable()};
    }

    /// What the operator chose on the board besides the sort, the focus and the scroll. The branches are kept by the
    /// session, so a fresh board takes them by itself.
    struct Choices {
        QString searchEdit;
        QString searchText;
        QStringList clickedButtons; ///< Status and payment buttons, in the order clicked.
        QString filteredColumn;
        QSet<QString> filteredTexts;
    };

    void search(const Choices& choices)
    {
        // A popup that closed leaves no window active.
        board->activateWindow();
        QCoreApplication::processEvents();
        type(*board, choices.searchEdit, choices.searchText);
        press(*board, choices.searchEdit, Qt::Key_Return);
        // Editing holds the polls.
        liveTable().setFocus();
    }

    /// Between polls the operator searches for part of what a row shows, or for nothing; ticks some of the texts of a
    /// column under its filter button, or none; ticks or unticks a branch; or turns a status or payment button.
    void chooseSomething(std::mt19937& dice, Choices& choices)
    {
        const auto pick = [&](const auto& list) { return list[dice() % std::size(list)]; };
        const auto someRowsText = [&](const char* column) {
            return live().rowCount() == 0 ? QString()
                                          : live().text(static_cast<int>(dice() % live().rowCount()), column);
        };
        const unsigned roll = dice() % 4;
        if (roll == 0) {
            static const std::pair<const char*, const char*> searches[] = {{"CTE_CU_NAME", "CTV_MAIN_ORD_ST_NAME"},
                                                                           {"CTE_CU_TEL", "CTV_MAIN_CU_TEL"},
                                                                           {"CTE_CU_ADDR", "CTV_MAIN_ADDR4"},
                                                                           {"CTE_WK_NAME", "CTV_MAIN_WK_NAME"},
                                                                           {"CTE_ORD_NO", "CTV_MAIN_TODAY_ALL_NO"}};
            const auto [edit, column] = pick(searches);
            const QString shown = dice() % 4 == 0 ? QString() : someRowsText(column);
            choices.searchEdit = edit;
            choices.searchText = shown.mid(static_cast<qsizetype>(dice() % std::max<qsizetype>(shown.size(), 1)), 2);
            search(choices);
        } else if (roll == 1) {
            const char* column = pick(std::array{"CTV_MAIN_ORD_ST_NAME", "CTV_MAIN_STATUS_CD"});
            QSet<QString> texts;
            for (unsigned count = dice() % 3; count > 0; --count)
                texts << someRowsText(column);
            texts.remove({});
            if (!choices.filteredColumn.isEmpty() && choices.filteredColumn != column)
                live().chooseValues(choices.filteredColumn, {});
            live().chooseValues(column, texts);
            choices.filteredColumn = texts.isEmpty() ? QString() : column;
            choices.filteredTexts = texts;
        } else if (roll == 2) {
            toggleBranches({static_cast<int>(dice() % child<CheckCombo>(*board, "cccbBrName")->count())});
        } else {
            static const char* const buttons[] = {"CBT_ST_ALL",    "CBT_ST_ACC",   "CBT_ST_READY",  "CBT_ST_BAECHA",
                                                  "CBT_ST_PICKUP", "CBT_ST_WAIT",  "CBT_ST_CANCEL", "CBT_ST_QUE",
                                                  "CBT_PAY_ALL",   "CBT_PAY_CASH", "CBT_PAY_CARD",  "CBT_PAY_PRE"};
            choices.clickedButtons << pick(buttons);
            click(*board, choices.clickedButtons.back());
        }
    }

    /// Opens a new board at the same moment, with the operator's choices made before it loads, and the live grid
    /// sorted, focused and scrolled as the user left it.
    void openAFreshBoard(const char* sortedBy, const Position& position, const Choices& choices)
    {
        reopen();
        openedAt = platform::now();
        click(*board, "btnSelectGrp");
        for (const QString& button : choices.clickedButtons)
            click(*board, button);
        if (!choices.searchEdit.isEmpty())
            search(choices);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        board->proc_Load_Order();
        // The list under a filter button offers the texts of the records, so the column is filtered once they came;
        // a chosen text that no record shows any more cannot be ticked there.
        if (!choices.filteredColumn.isEmpty())
            live().chooseValues(choices.filteredColumn, choices.filteredTexts);
        if (sortedBy)
            sortLiveOrdersBy(sortedBy);
        if (const int row = live().rowOf("CTV_MAIN_ORD_NO", position.focused); row >= 0)
            live().grid().focusRecord(live().recordAt(row));
        if (const int row = live().rowOf("CTV_MAIN_ORD_NO", position.top); row >= 0)
            live().grid().scrollByRows(row - live().grid().topRow());
        liveTable().horizontalScrollBar()->setValue(position.left);
        if (position.keyboardFocus)
            liveTable().setFocus();
    }

    GridTable& liveTable() const { return *live().grid().findChild<GridTable*>(); }

    /// Orders of the same minute stay in the order in which the board came to know them, which a fresh load cannot
    /// know; so the newest come first among them.
    void sortLiveOrdersBy(const char* minutes)
    {
        live().grid().sortBy({minutes, Qt::DescendingOrder}, {"CTV_MAIN_ORD_NO2", Qt::DescendingOrder});
    }

    QDateTime openedAt;
};

} // namespace

TEST_F(OrderSync, AnOrderGoesThroughItsStatuses)
{
    open("branch");
    click(*board, "CBT_ORD_IN");
    announceEverything(2);
    poll();
    const QString order = server.command("addOrder", {{"store", "S000004"}}).toString();
    const QStringList receipt{"2:" + order};
    const auto expectStep = [&](const QString& status, const char* color, const QString& counts, const QString& sound) {
        SCOPED_TRACE(status.toStdString());
        poll();
        const bool ended = status == "완료";
        const GridDriver grid = ended ? completed() : live();
        const char* column = ended ? "CTV_MAIN_COMP_STATUS_CD" : "CTV_MAIN_STATUS_CD";
        ASSERT_EQ(grid.texts(column), QStringList{status});
        EXPECT_EQ((ended ? live() : completed()).rowCount(), 0);
        EXPECT_EQ(grid.style(0, column).background, QColor(color));
        EXPECT_EQ(counters(), counts);
        EXPECT_EQ(takeSounds(), QStringList{sound});
    };

    expectStep("접수", "#FFFFFF", "1 1 0 0 0 0 0 0 0", "WAVE3");
    EXPECT_EQ(takeReceipts(), receipt);
    setStatus(order, 2001);
    expectStep("요청", "#C0C0C0", "1 0 1 0 0 0 0 0 0", "WAVE3");
    EXPECT_EQ(takeReceipts(), receipt);
    server.command("dispatch", {{"order", order}, {"rider", "W00001"}});
    expectStep("배차", "#408080", "1 0 0 1 0 0 0 0 0", "WAVE7");
    setStatus(order, 3003);
    expectStep("출발", "#B362F4", "1 0 0 0 1 0 0 0 0", "WAVE5");
    EXPECT_THAT(takeReceipts(), IsEmpty());
    setStatus(order, 4001);
    expectStep("완료", "#80FFFF", "1 0 0 0 0 1 0 0 0", "WAVE4");
    EXPECT_EQ(takeReceipts(), receipt);
}

TEST_F(OrderSync, TheFirstLoadAndTheReloadAreSilentButAnAllReplyIsNot)
{
    open("branch");
    click(*board, "CBT_ORD_IN");
    announceEverything(0);
    const QList<QStringList> rows{orderRow(1), orderRow(2, {{5, "2001"}}), orderRow(3, {{5, "4001"}})};
    receive(rows);
    server.script(OrdersId, {.value = "key", .rows1 = rows});
    click(*board, "btnLoadOrderAll");
    EXPECT_EQ(server.lastRequest(OrdersId).text(6), "");
    EXPECT_THAT(installation.log(), Contains("All Clear Search"));
    EXPECT_EQ(counters(), "3 1 1 0 0 1 0 0 0");
    EXPECT_THAT(takeReceipts() + takeSounds(), IsEmpty());

    receive({rows[0], rows[2]}, "ALL");
    poll();
    EXPECT_EQ(liveNumbers(), QStringList{"1"}) << "A request that the reply left out must not come back";
    EXPECT_EQ(counters(), "2 1 0 0 0 1 0 0 0");
    EXPECT_THAT(takeReceipts(), ElementsAre("0:1", "0:3"));
    EXPECT_THAT(takeSounds(), ElementsAre("WAVE3", "WAVE4"));
}

TEST_F(OrderSync, WhatAChangePrintsAndSounds)
{
    struct Case {
        const char* name;
        std::optional<Fields> before;
        Fields after;
        bool prints;
        const char* sound;
    };
    const Fields requested{{5, "2001"}};
    const Fields ended{{5, "4001"}};
    const Case cases[] = {
        {"new and waiting", {}, {{5, "1002"}}, true, "WAVE3"},
        {"new but not printable", {}, {{79, "N"}}, false, "WAVE3"},
        {"a request ignores the print flag", {}, {{5, "2001"}, {79, "N"}}, true, "WAVE3"},
        {"another branch's request", {}, {{5, "2001"}, {43, "B0002"}}, false, ""},
        {"dispatch taken back", Fields{{5, "3001"}}, requested, false, "WAVE3"},
        {"request modified", requested, requested, true, ""},
        {"repeated request modified", Fields{{5, "2002"}}, {{5, "2002"}}, false, ""},
        {"modified", Fields{}, {}, true, ""},
        {"modified while being saved", Fields{}, {{87, "2026-03-02 12:15:00.900"}}, false, ""},
        {"another branch's modified", Fields{{43, "B0002"}}, {{43, "B0002"}}, false, ""},
        {"released", Fields{{5, "1002"}}, {}, false, "WAVE3"},
        {"released with other goods", Fields{{5, "1002"}}, {{2, "1"}}, true, "WAVE3"},
        {"put on hold", Fields{}, {{5, "1002"}}, false, ""},
        {"take-out completed", Fields{{32, "Y"}}, {{5, "4001"}, {32, "Y"}}, false, ""},
        {"cancelled take-out completed", Fields{{5, "4002"}, {32, "Y"}}, {{5, "4001"}, {32, "Y"}}, true, "WAVE4"},
        {"completed and modified", ended, ended, true, ""},
        {"cancelled", Fields{}, {{5, "4002"}}, false, ""},
        {"the same stamp again", Fields{{87, later(1)}}, {{26, "memo"}}, false, ""},
        {"a request without a stamp again", Fields{{5, "2001"}, {87, ""}}, {{5, "2001"}, {87, ""}}, false, ""},
        {"dispatched without a stamp", Fields{{87, ""}}, {{5, "3001"}, {87, ""}}, false, "WAVE7"},
    };
    open("branch");
    announceEverything(1);
    receive({});
    for (int number = 1; const Case& change : cases) {
        SCOPED_TRACE(change.name);
        if (change.before)
            receive({orderRow(number, *change.before)});
        takeReceipts();
        takeSounds();

        Fields after = change.after;
        after.try_emplace(87, later(1));
        receive({orderRow(number++, after)});
        receive({});
        EXPECT_EQ(takeReceipts().size(), change.prints ? 1 : 0);
        EXPECT_EQ(takeSounds().join(u' '), change.sound);
    }
}

TEST_F(OrderSync, PrintersFollowTheirOwnSettingsAndTheAccountsStatus)
{
    open("branch");
    for (const int printer : {0, 1, 2, 3})
        announceEverything(printer);
    PRINT_SET[0].PRT_TYPE = "1";
    PRINT_SET[1].PRT_ST_1002_1 = "2";
    PRINT_SET[2].TPRT_ST_1001 = "0";
    PRINT_SET[3].USE_YN = false;
    receive({orderRow(1)});

    receive({orderRow(1, {{87, later(1)}}), orderRow(2, {{32, "Y"}})});
    EXPECT_THAT(receipts, ElementsAre(board::PrintJob{2, "1", "역삼동 601-1", "7", "황금치킨"},
                                      board::PrintJob{1, "2", "", "7", "황금치킨"}));
    EXPECT_THAT(installation.log(), Contains("PRT[0]:1\002역삼동 601-1\0027\002황금치킨"));
    takeReceipts();
    receive({orderRow(1, {{2, "1"}, {87, later(2)}})});
    EXPECT_THAT(takeReceipts(), ElementsAre("1:1", "2:1"));

    server.script(OrdersId, {.rows2 = {{"2", "B0001", "9", "-500", "0", "", "0"}}});
    board->feed().proc_Load_Cash();
    receive({orderRow(3)});
    EXPECT_THAT(takeReceipts(), IsEmpty());
    EXPECT_THAT(installation.log(), Contains("STATUS :[9] CASH MINUS NOT PRTING[2]:3"));
}

TEST_F(OrderSync, AnotherGroupsRequestAppearsAfterItsShareTime)
{
    open("branch");
    poll();
    // The store keeps it for ten seconds, and its group for thirty more.
    const QString order = server.command("addOrder", {{"store", "S000006"}, {"status", 2001}}).toString();
    advance(39s);
    EXPECT_THAT(liveNumbers(), IsEmpty());
    EXPECT_EQ(counters(), "0 0 0 0 0 0 0 0 0");

    poll();
    EXPECT_EQ(liveNumbers(), QStringList{order});
    EXPECT_EQ(live().text(0, "CTV_MAIN_SHARE_CALL"), "공유");
    EXPECT_EQ(counters(), "1 0 1 0 0 0 0 0 0");

    server.command("dispatch", {{"order", order}, {"rider", "W00003"}});
    poll();
    EXPECT_THAT(liveNumbers(), IsEmpty());
    EXPECT_EQ(counters(), "0 0 0 0 0 0 0 0 0");
}

TEST_F(OrderSync, AHiddenRequestShowsAtItsMomentHoweverItChanged)
{
    // A request of the other branch's group: kept by its store for so many seconds, by its group for thirty more.
    const auto request = [](int stampSeconds, const QString& requestedAt, const QString& delay,
                            const QString& group = "8002") {
        return orderRow(7, {{5, "2001"},
                            {43, "B0002"},
                            {33, "S000006"},
                            {35, group},
                            {54, group},
                            {51, requestedAt},
                            {53, delay},
                            {87, later(stampSeconds) + ".000"}});
    };
    const auto clock = [] { return platform::now().toString("yyyy-MM-dd HH:mm:ss"); };
    open("branch");
    poll();
    const QString first = clock();
    receive({request(1, first, "10")});
    ASSERT_THAT(liveNumbers(), IsEmpty());
    // Updated twice while hidden; the second update moves its moment ten seconds on.
    advance(5s);
    receive({request(2, first, "10")});
    advance(5s);
    receive({request(3, first, "20")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    // Past the first moment (40 s), before the second (50 s), polls with nothing changed.
    advance(33s);
    EXPECT_THAT(liveNumbers(), IsEmpty()) << "shown before its moment";
    advance(9s);
    EXPECT_EQ(liveNumbers(), QStringList{"7"}) << "not shown at its moment, " << clock().toStdString();

    // Asked again later: hidden once more until its new moment.
    const QString again = clock();
    receive({request(4, again, "10")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    advance(36s);
    EXPECT_THAT(liveNumbers(), IsEmpty());
    advance(6s);
    EXPECT_EQ(liveNumbers(), QStringList{"7"}) << "not shown at its second moment";

    // Moved to a group that shares it with nobody, then back: its moment is already past.
    receive({request(5, again, "10", "8009")});
    EXPECT_THAT(liveNumbers(), IsEmpty());
    receive({request(6, again, "10")});
    EXPECT_EQ(liveNumbers(), QStringList{"7"});
}

TEST_F(OrderSync, ARequestFollowsTheTickedBranchesAtTheNextLoad)
{
    open();
    toggleBranches({2});
    // Of the other branch and never shared, so only ticking that branch shows it.
    receive({orderRow(1, {{5, "2001"}, {43, "B0002"}, {35, "8002"}, {54, "8002"}, {53, "-1"}})});
    EXPECT_THAT(liveNumbers(), IsEmpty());

    toggleBranches({2});
    receive({});
    EXPECT_EQ(liveNumbers(), QStringList{"1"});
    EXPECT_EQ(counters(), "1 0 1 0 0 0 0 0 0");
    toggleBranches({2});
    receive({});
    EXPECT_THAT(liveNumbers(), IsEmpty());
}

TEST_F(OrderSync, ABadRowOrARefusedPacketLosesNothingAndRepeatsNothing)
{
    open();
    announceEverything(0);
    receive({orderRow(1)});

    server.scriptPackets(OrdersId,
                         {{.message = "A", .value = "lost", .rows1 = {orderRow(2)}}, {.code = "0", .message = "busy"}});
    board->proc_Load_Order();
    EXPECT_THAT(liveNumbers(), ElementsAre("2", "1"));

    server.script(OrdersId, {.value = "next", .rows1 = {orderRow(2), {"9", "short"}, orderRow(3)}});
    board->proc_Load_Order();
    EXPECT_EQ(server.lastRequest(OrdersId).text(6), "2026-03-02 13:00:00.000");
    EXPECT_THAT(liveNumbers(), ElementsAre("3", "2", "1"));
    EXPECT_THAT(takeReceipts(), ElementsAre("0:2", "0:3"));
    EXPECT_THAT(installation.log(),
                IsSupersetOf({"CS01_01_V05 is Fail 0:busy",
                              "CS01_01_V05 Exception Err Order No is 9 not shown: its row has 2 fields, not 100",
                              "Order No is 9, gsl_OrdNoFind Result - -1", "CTV_MAIN Result -  -1"}));

    // The row that could not be read is asked for again, from the same key; what did arrive is not printed twice.
    server.script(OrdersId, {.value = "next", .rows1 = {orderRow(2), orderRow(9), orderRow(3)}});
    board->proc_Load_Order();
    EXPECT_EQ(server.lastRequest(OrdersId).text(6), "2026-03-02 13:00:00.000");
    EXPECT_THAT(liveNumbers(), ElementsAre("9", "3", "2", "1"));
    EXPECT_THAT(takeReceipts(), ElementsAre("0:9"));
    board->proc_Load_Order();
    EXPECT_EQ(server.lastRequest(OrdersId).text(6), "next");
}

TEST_F(OrderSync, TheLoadOfTheDayTakesPacketsAndRepliesLargerThanASmallListMay)
{
    open();
    // Two packets of five MiB each: past what most requests take in one packet and in a whole reply.
    const QString padding(5 << 20, u'a');
    server.scriptPackets(OrdersId, {{.message = padding, .value = "big", .rows1 = {orderRow(1)}},
                                    {.message = padding, .rows1 = {orderRow(2)}}});
    board->proc_Load_Order();

    EXPECT_THAT(liveNumbers(), ElementsAre("2", "1"));
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Reply Too Large"))));
}

TEST_F(OrderSync, AReloadThatBreaksOffShowsWhatCameUntilTheNextAnsweredPollLoadsTheDay)
{
    open();
    receive({orderRow(1), orderRow(2, {{5, "2001"}})});
    const QStringList whole = snapshot();
    const QList<ScriptedReply> breakingPackets{{.code = "0", .message = "busy"}, {.body = "{\"OUT_CODE\":\"1\","}};
    // One that breaks off at its first packet keeps the day as it was.
    for (const ScriptedReply& first : breakingPackets) {
        board->feed().forgetSyncKeys();
        server.scriptPackets(OrdersId, {first, {.value = "lost", .rows1 = {orderRow(3)}}});
        board->proc_Load_Order();
        EXPECT_EQ(snapshot(), whole);
    }
    for (const ScriptedReply& second : breakingPackets) {
        board->feed().forgetSyncKeys();
        server.scriptPackets(OrdersId, {{.value = "lost", .rows1 = {orderRow(2, {{5, "2001"}})}}, second});
        board->proc_Load_Order();
        EXPECT_EQ(liveNumbers(), QStringList{"2"});
        EXPECT_EQ(counters(), "1 0 1 0 0 0 0 0 0");
        // While the server stays away the board goes on showing what came; the first poll that it answers loads the
        // whole day.
        server.stop();
        board->proc_Load_Order();
        EXPECT_EQ(liveNumbers(), QStringList{"2"});
        server.resume();

        receive({orderRow(1), orderRow(2, {{5, "2001"}})});
        EXPECT_EQ(server.lastRequest(OrdersId).text(6), "");
        EXPECT_EQ(snapshot(), whole);
    }
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 is Fail 0:busy"));
    EXPECT_THAT(installation.log(), Contains(HasText("CS01_01_V05 ERR[NO RESULT] - ")));
}

TEST_F(OrderSync, ARowWhoseTextHoldsTheSeparatorShowsWholeOrIsNamedInTheLog)
{
    open();
    // The rider's store is a known one, whose name tells that the memo holds the separator.
    const Fields dispatched{{5, "3001"},  {24, "김기사"},  {27, "강남총판 직영점"}, {28, "1"},
                            {29, "1003"}, {48, "S000001"}, {71, "W00001"}};
    const auto with = [](Fields fields, const Fields& more) {
        for (const auto& [field, value] : more)
            fields[field] = value;
        return fields;
    };
    QStringList tailed = orderRow(7, {{99, "2층"}});
    tailed << "tail";
    receive({orderRow(1, {{26, "빨리│와"}}), orderRow(2, with(dispatched, {{26, "문│앞"}, {49, "5"}})),
             orderRow(3, {{3, "x"}, {26, "문│앞"}, {55, "x"}, {41, "x"}, {42, "x"}, {56, "x"}, {58, "x"}}),
             orderRow(4, with(dispatched, {{27, "강남│점"}, {26, "빨리"}, {48, "S009999"}})),
             orderRow(5, {{44, "빌딩"}, {45, "테헤란로│1"}}), orderRow(6, {{98, "1│2"}, {99, "2층"}}), tailed});

    EXPECT_THAT(liveNumbers(), UnorderedElementsAre("1", "2", "3", "6", "7"));
    const auto cell = [&](const QString& order, const QString& column) {
        return live().text(static_cast<int>(liveNumbers().indexOf(order)), column);
    };
    EXPECT_EQ(cell("1", "CTV_MAIN_ORD_MEMO"), "빨리│와");
    EXPECT_EQ(cell("2", "CTV_MAIN_ORD_MEMO"), "문│앞");
    EXPECT_EQ(cell("2", "CTV_MAIN_CTH_WK_ARR_TIME2"), "5");
    EXPECT_EQ(cell("3", "CTV_MAIN_ORD_MEMO"), "문│앞");
    EXPECT_EQ(cell("3", "CTV_MAIN_TODAY_ALL_NO"), "1");
    EXPECT_EQ(cell("7", "CTV_MAIN_SA_ADDR"), " [ ()]2층");
    // A text at the end of the row cannot be told from a tail of fields; it reads as it always did.
    EXPECT_EQ(cell("6", "CTV_MAIN_SA_ADDR"), " [ 1()]2");
    for (const QString order : {"4", "5"}) // an unknown rider's store; a place name before the road address
        EXPECT_THAT(
            installation.log(),
            Contains("CS01_01_V05 Exception Err Order No is " + order
                     + " not shown: its row has 101 fields, not 100, and no single reading of the surplus fits"));
    EXPECT_THAT(installation.log(), Not(Contains(HasText("테헤란로"))));
}

TEST_F(OrderSync, ARowNoNewerThanTheBoardsChangesNothingWhateverItsLength)
{
    open();
    receive({orderRow(1, {{26, "첫 메모"}, {87, later(1)}}), orderRow(2, {{26, "첫 메모"}, {87, later(1)}})});
    const auto memos = [&] { return live().texts("CTV_MAIN_ORD_MEMO").join(u'|'); };
    ASSERT_EQ(liveNumbers().join(u'|'), "2|1");

    // The second row is longer than the order's, as its memo holds the separator.
    receive({orderRow(1, {{26, "다른 메모"}, {87, later(1)}}), orderRow(2, {{26, "다른│메모"}, {87, later(1)}})});
    receive({orderRow(1, {{26, "옛 메모"}, {87, later(0)}}), orderRow(2, {{26, "옛│메모"}, {87, later(0)}})});
    EXPECT_EQ(memos(), "첫 메모|첫 메모");

    // The same stamp with another status is a change, as is a later stamp.
    receive({orderRow(1, {{5, "1002"}, {26, "보류"}, {87, later(1)}}), orderRow(2, {{26, "새│메모"}, {87, later(2)}})});
    EXPECT_EQ(memos(), "새│메모|보류");
}

TEST_F(OrderSync, AKeyedRowOrATextRowOfTheOrdersLengthNoNewerThanTheBooksIsLeftBeforeItsOrderIsBuilt)
{
    open();
    const auto keyed = [](QStringList fields) { return Row::fromMembers(fields); };
    const auto text = [](const QStringList& fields) { return Row::fromFields(fields); };
    const auto withTail = [](QStringList fields) { return fields << "tail"; };
    const struct {
        const char* name;
        std::function<Row(QStringList)> form;
    } cases[]{{"a text row of the order's length", text},
              {"a keyed row longer than the order's", [&](QStringList fields) { return keyed(withTail(fields)); }},
              {"a keyed row of the order's length", keyed}};
    for (const auto& [name, form] : cases) {
        SCOPED_TRACE(name);
        board::ChangeLists lists;
        board::OrderBook book(lists);
        book.take(form(orderRow(1, {{13, "논현동 12"}, {26, "첫 메모"}, {87, later(1)}})));
        ASSERT_EQ(book.find("1")->text(board::OrderField::Memo), "첫 메모");

        // Another address and memo under the same stamp and status, and under an earlier one.
        for (const QString& stamp : {later(1), later(0)}) {
            const Row stale = form(orderRow(1, {{13, "역삼동 7"}, {26, "옛 메모"}, {87, stamp}}));
            EXPECT_EQ(allocationsDuring([&] { book.take(stale); }), 0) << stamp.toStdString();
        }
        EXPECT_EQ(book.find("1")->text(board::OrderField::Memo), "첫 메모");
        EXPECT_THAT(book.find("1")->address().toStdString(), HasSubstr("논현동 12"));

        const Row newer = form(orderRow(1, {{13, "역삼동 7"}, {26, "새 메모"}, {87, later(2)}}));
        EXPECT_GT(allocationsDuring([&] { book.take(newer); }), 0);
        EXPECT_EQ(book.find("1")->text(board::OrderField::Memo), "새 메모");

        // A row too short for the order is refused, however old.
        const Row shorter = keyed(orderRow(1, {{87, later(0)}}).mid(0, 95));
        EXPECT_THROW(book.take(shorter), std::invalid_argument);
    }
}

TEST_F(OrderSync, TheDistanceOfAnOrderFollowsItsPlacesFromRowToRow)
{
    const auto field = [](board::OrderField name) { return static_cast<int>(name); };
    const auto row = [&](const QString& destinationLatitude, const QString& memo, int stamp) {
        return Row::fromFields(orderRow(1, {{field(board::OrderField::StartLongitude), "127.0"},
                                            {field(board::OrderField::StartLatitude), "37.5"},
                                            {field(board::OrderField::DestinationLongitude), "127.0"},
                                            {field(board::OrderField::DestinationLatitude), destinationLatitude},
                                            {26, memo},
                                            {87, later(stamp)}}));
    };
    board::ChangeLists lists;
    board::OrderBook book(lists);
    book.take(row("37.51", "", 1));
    EXPECT_NEAR(book.find("1")->directKilometres(), 1.112, 1e-9);
    book.take(row("37.51", "메모", 2));
    EXPECT_NEAR(book.find("1")->directKilometres(), 1.112, 1e-9);
    book.take(row("37.52", "메모", 3));
    EXPECT_NEAR(book.find("1")->directKilometres(), 2.224, 1e-9);
    book.take(row("", "메모", 4));
    EXPECT_NEAR(book.find("1")->directKilometres(), 0, 1e-9);
}

TEST_F(OrderSync, TheInitialsOfAnAddressAreWorkedOutOnlyWhenTheAddressChanged)
{
    open();
    const auto order = [&] { return board->feed().orders().find("1"); };
    receive({orderRow(1, {{13, "논현동 12"}, {87, later(1)}})});
    const QString initials = order()->addressInitials();
    EXPECT_THAT(initials.toStdString(), HasSubstr("ㄴㅎㄷ 12"));

    receive({orderRow(1, {{13, "논현동 12"}, {26, "메모"}, {87, later(2)}})});
    EXPECT_EQ(order()->text(board::OrderField::Memo), "메모");
    EXPECT_TRUE(order()->addressInitials().isSharedWith(initials));

    receive({orderRow(1, {{13, "역삼동 7"}, {26, "메모"}, {87, later(3)}})});
    EXPECT_THAT(order()->addressInitials().toStdString(), AllOf(HasSubstr("ㅇㅅㄷ 7"), Not(HasSubstr("ㄴㅎㄷ"))));
}

TEST_F(OrderSync, AFullReloadTakesOverWhatFollowsFromUnchangedRowsUnlessTheirPayMethodWasRenamed)
{
    open();
    const QList<QStringList> day{orderRow(1), orderRow(2, {{5, "2001"}}), orderRow(3, {{5, "3001"}, {71, "W00001"}})};
    receive(day);
    const auto order = [&](const char* number) { return board->feed().orders().find(number); };
    const QString first = order("1")->address();
    const QString second = order("2")->address();
    const QString third = order("3")->address();
    const QString paidBy = order("1")->text(board::OrderField::PayMethodCode);
    const QString firstRow = order("1")->row().text();
    const std::shared_ptr<const void> firstState = order("1")->holder();
    const std::shared_ptr<const void> secondState = order("2")->holder();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_EQ(order("1")->payText(), "현금");

    // An unchanged order stays the state that it was, its own text with it, and the row's goes.
    board->feed().forgetSyncKeys();
    receive({day[0], orderRow(2, {{5, "2001"}, {26, "메모"}}), day[2]});
    EXPECT_TRUE(order("1")->address().isSharedWith(first));
    EXPECT_TRUE(order("1")->row().text().isSharedWith(firstRow));
    EXPECT_EQ(order("1")->holder(), firstState);
    // A changed order is read anew, but what follows from its address alone is kept when the address came as it was.
    EXPECT_NE(order("2")->holder(), secondState);
    EXPECT_TRUE(order("2")->address().isSharedWith(second));
    EXPECT_EQ(order("2")->text(board::OrderField::Memo), "메모");
    EXPECT_TRUE(order("3")->address().isSharedWith(third));
    ASSERT_EQ(MY_WORKER.find("W00001")->WkOrders.keys(), QStringList{"3"});
    EXPECT_EQ(MY_WORKER.find("W00001")->WkOrders[0].record, order("3")->holder());

    // The pay methods written again under the names they had leave the unchanged order as it was.
    session::CCB_O7.add(paidBy, "현금");
    board->feed().forgetSyncKeys();
    receive({day[0], orderRow(2, {{5, "2001"}, {26, "메모"}}), day[2]});
    EXPECT_EQ(order("1")->holder(), firstState);
    EXPECT_EQ(order("1")->payText(), "현금");

    session::CCB_O7.add(paidBy, "현찰");
    board->feed().forgetSyncKeys();
    receive(day);
    EXPECT_NE(order("1")->holder(), firstState);
    EXPECT_EQ(order("1")->payText(), "현찰");
    EXPECT_EQ(order("2")->text(board::OrderField::Memo), "");
}

TEST_F(OrderSync, AFullReloadLeavesWhatAFreshLoadOfItsRowsLeaves)
{
    // A request of the other branch's group, which the branch sees only from its share moment on.
    const auto request = [](int number, int stampSeconds) {
        return orderRow(number, {{5, "2001"},
                                 {43, "B0002"},
                                 {33, "S000006"},
                                 {35, "8002"},
                                 {54, "8002"},
                                 {51, platform::now().toString("yyyy-MM-dd HH:mm:ss")},
                                 {53, "600"},
                                 {87, later(stampSeconds) + ".000"}});
    };
    const auto rider = [](int number, const char* status, const char* code, int stampSeconds = -1) {
        Fields fields{{5, status}, {71, code}};
        if (stampSeconds >= 0)
            fields[87] = later(stampSeconds);
        return orderRow(number, fields);
    };
    const auto anotherDay = [] {
        QList<QStringList> rows;
        for (int number = 1001; number <= 1070; ++number)
            rows << orderRow(number);
        return rows;
    };
    const struct {
        const char* name;
        QList<QStringList> reloaded;
        /// What the control maps are told of the riders: "code:first order", each rider once.
        const char* riderChanges;
        std::function<void()> meanwhile = {};
        bool breaksOff = false;
    } cases[]{
        {"the same day", {}, "W00001: W00002:"},
        {"a changed order", {orderRow(2, {{5, "2001"}, {26, "메모"}, {87, later(1)}})}, "W00001: W00002:"},
        {"one order gone", {}, "W00001: W00002:"},
        {"a new order", {orderRow(6), rider(7, "3001", "W00004")}, "W00001: W00002: W00004:7"},
        {"an order completed", {rider(3, "4001", "W00001", 1)}, "W00001: W00002:"},
        {"an order moved to another rider", {rider(3, "3001", "W00004", 1)}, "W00001: W00002: W00004:3"},
        {"an order given to a rider by a poll",
         {rider(1, "3001", "W00002", 1)},
         "W00001: W00002:",
         [&] { receive({rider(1, "3001", "W00002", 1)}); }},
        {"a new hidden request", {request(9, 1)}, "W00001: W00002:"},
        {"a pay method renamed", {}, "W00001: W00002:", [] { session::CCB_O7.add("1001", "현찰"); }},
        {"a reload that breaks off", {}, "W00001: W00002:", {}, true},
        {"another day", anotherDay(), "W00001: W00002:"},
    };
    for (const auto& [name, reloaded, riderChanges, meanwhile, breaksOff] : cases) {
        SCOPED_TRACE(name);
        session::CCB_O7.add("1001", "현금");
        const QList<QStringList> day{orderRow(1),
                                     orderRow(2, {{5, "2001"}}),
                                     rider(3, "3001", "W00001"),
                                     rider(4, "4001", "W00001"),
                                     rider(5, "3001", "W00002"),
                                     rider(8, "3003", "W00002", 0),
                                     request(10, 0)};
        // Each case replaces the rows of the day by its own of the same number, and adds the others; the day of
        // another case holds none of the day's orders.
        QList<QStringList> rows;
        if (std::string_view(name) != "another day") {
            for (const QStringList& row : day) {
                const auto same = [&](const QStringList& other) { return other[0] == row[0]; };
                const auto found = std::ranges::find_if(reloaded, same);
                if (std::string_view(name) != "one order gone" || row[0] != "4")
                    rows << (found == reloaded.end() ? row : *found);
            }
        }
        for (const QStringList& row : reloaded) {
            if (std::ranges::none_of(day, [&](const QStringList& known) { return known[0] == row[0]; }))
                rows << row;
        }
        if (breaksOff)
            rows = rows.mid(0, 3);

        // What each load told the grids and the maps.
        QStringList told;
        const auto listen = [&] {
            QObject::connect(&board->feed(), &board::BoardFeed::ordersChanged, board.get(),
                             [&](const board::OrderChanges& changes) {
                                 told << QString("cleared %1").arg(changes.cleared);
                                 for (const board::OrderChange& change : changes.list) {
                                     told << QString("%1 %2 %3 %4 %5")
                                                 .arg(change.order.number())
                                                 .arg(static_cast<int>(change.place))
                                                 .arg(change.before ? change.before->number() : "-")
                                                 .arg(static_cast<int>(change.placeBefore))
                                                 .arg(change.statusBeforeRequest);
                                 }
                             });
        };
        const auto riderLists = [] {
            QStringList lists;
            for (const TMyWorker& rider : MY_WORKER) {
                QStringList orders;
                for (const WorkerOrder& order : rider.WkOrders)
                    orders << order.WkOrderNo + '/' + order.WkOrderStatusCD.toString() + '/' + order.WkOrderEAddr;
                lists << rider.WkCode + ' ' + orders.join(u',');
            }
            return lists;
        };
        const auto mapLists = [&] {
            const board::ChangeLists& lists = board->feed().changeLists();
            QStringList riders;
            for (const auto& [code, order] : lists.GSL_WK_CNT_CHANGED)
                riders << code + ':' + order;
            return std::pair(QStringList(lists.GSL_ORD_CHANGED.begin(), lists.GSL_ORD_CHANGED.end()),
                             riders.join(u' '));
        };

        open("branch");
        click(*board, "CBT_ORD_IN");
        receive(day);
        ASSERT_EQ(liveNumbers(), (QStringList{"8", "5", "3", "2", "1"}));
        if (meanwhile)
            meanwhile();
        listen();
        // The maps have not looked at the orders since the day was loaded.
        board->feed().changeLists().GSL_WK_CNT_CHANGED.clear();
        board->feed().forgetSyncKeys();
        if (breaksOff) {
            server.scriptPackets(OrdersId, {{.value = "lost", .rows1 = rows}, {.body = "{\"OUT_CODE\":\"1\","}});
            board->proc_Load_Order();
        } else {
            receive(rows);
        }
        const QStringList reload = snapshot();
        const QStringList reloadTold = std::exchange(told, {});
        const QStringList reloadRiders = riderLists();
        const auto [reloadOrders, reloadRiderChanges] = mapLists();
        EXPECT_EQ(reloadRiderChanges, QString(riderChanges));

        reopen();
        click(*board, "CBT_ORD_IN");
        listen();
        board->feed().changeLists() = {};
        receive(rows);
        EXPECT_EQ(reload, snapshot());
        EXPECT_EQ(reloadTold, told);
        EXPECT_EQ(reloadRiders, riderLists());
        EXPECT_EQ(reloadOrders, mapLists().first);
        board.reset();
    }
}

TEST_F(OrderSync, AFullReloadKeepsTheEntriesOfUnchangedRowsAsTheyAre)
{
    open();
    board::ChangeLists lists;
    board::OrderBook book(lists);
    const QList<QStringList> day{orderRow(1), orderRow(2, {{5, "3001"}, {71, "W00001"}}), orderRow(3)};
    const auto load = [&](const QList<QStringList>& rows) {
        book.clear();
        for (const QStringList& row : rows)
            book.take(Row::fromFields(row));
        book.forgetDayBefore();
        return book.takeChanges();
    };
    load(day);
    const board::Order* first = book.find("1");
    const board::Order* second = book.find("2");
    const WorkerOrder* given = &MY_WORKER.find("W00001")->WkOrders[0];
    const QString givenNumber = given->WkOrderNo;

    // Not built again, nor given to its rider again: the entries and the rider's list stay where they were.
    const board::OrderChanges changes = load(day);
    EXPECT_TRUE(changes.cleared);
    EXPECT_EQ(changes.list.size(), 3U);
    EXPECT_EQ(book.find("1"), first);
    EXPECT_EQ(book.find("2"), second);
    ASSERT_EQ(MY_WORKER.find("W00001")->WkOrders.keys(), QStringList{"2"});
    EXPECT_EQ(&MY_WORKER.find("W00001")->WkOrders[0], given);
    EXPECT_TRUE(given->WkOrderNo.isSharedWith(givenNumber));
    EXPECT_EQ(book.tally().FI_CALL_SUM[0], 3);

    // While the load reads, the orders of the day before are not the book's yet.
    book.clear();
    book.take(Row::fromFields(day[2]));
    EXPECT_EQ(book.find("1"), nullptr);
    EXPECT_THAT(book.ordersIn(board::Place::Live), SizeIs(1));
    book.forgetDayBefore();
    EXPECT_EQ(book.find("2"), nullptr);
    EXPECT_TRUE(MY_WORKER.find("W00001")->WkOrders.empty());
    EXPECT_EQ(book.tally().FI_CALL_SUM[0], 1);
}

TEST_F(OrderSync, ARowBringsItsOrdersStateOrNothingWhateverTheOrderOfTheRowsAndOfTheLoadsBefore)
{
    open();
    struct Taken {
        QString number;
        int seconds;
        QString memo;
    };
    using Rows = QList<Taken>;
    const QString longNumber = "2026030212150001234567890123456789012345678901234567";
    const QString longStamp = u' ' + QString(48, u'0');
    const struct {
        const char* name;
        Rows day;
        Rows reload;
        Rows read;
        QStringList memos;
    } cases[]{
        {"in the day's order",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}, {"4", 1, "a"}},
         {},
         {{"1", 1, "x"}, {"2", 1, "x"}, {"3", 2, "b"}, {"4", 1, "x"}},
         {"1 a", "2 a", "3 b", "4 a"}},
        {"in another order",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}, {"4", 1, "a"}},
         {},
         {{"4", 1, "x"}, {"3", 2, "b"}, {"1", 0, "x"}, {"2", 1, "x"}},
         {"1 a", "2 a", "3 b", "4 a"}},
        {"with an order left out",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}, {"4", 1, "a"}},
         {},
         {{"1", 1, "x"}, {"3", 2, "b"}, {"4", 1, "x"}},
         {"1 a", "2 a", "3 b", "4 a"}},
        {"with an order that comes again",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}, {"4", 1, "a"}},
         {},
         {{"1", 1, "x"}, {"2", 3, "b"}, {"2", 2, "x"}, {"2", 3, "x"}, {"3", 1, "x"}, {"2", 4, "c"}, {"4", 1, "x"}},
         {"1 a", "2 c", "3 a", "4 a"}},
        {"after a reload that took an order back to an earlier state",
         {{"1", 1, "a"}, {"2", 3, "a"}, {"3", 1, "a"}},
         {{"1", 1, "a"}, {"2", 1, "back"}, {"3", 1, "a"}},
         {{"1", 1, "x"}, {"2", 2, "b"}, {"3", 1, "x"}},
         {"1 a", "2 b", "3 a"}},
        {"after a reload that dropped an order",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}, {"4", 1, "a"}},
         {{"1", 1, "a"}, {"2", 1, "a"}, {"4", 1, "a"}},
         {{"1", 1, "x"}, {"2", 1, "x"}, {"4", 1, "x"}, {"3", 0, "c"}, {"4", 2, "d"}},
         {"1 a", "2 a", "3 c", "4 d"}},
        {"after a reload that put an order in between",
         {{"1", 1, "a"}, {"2", 1, "a"}, {"3", 1, "a"}},
         {{"1", 1, "a"}, {"5", 1, "n"}, {"2", 1, "a"}, {"3", 1, "a"}},
         {{"1", 1, "x"}, {"5", 1, "x"}, {"2", 2, "b"}, {"3", 1, "x"}, {"5", 2, "m"}},
         {"1 a", "2 b", "3 a", "5 m"}},
        {"of a number beyond one byte a character, whose low bytes are another number's",
         {{"1", 1, "a"}, {"갱1", 1, "a"}, {"3", 1, "a"}},
         {},
         {{"1", 1, "x"}, {"11", 1, "n"}, {"3", 1, "x"}},
         {"1 a", "11 n", "3 a", "갱1 a"}},
        {"of a number too long to keep beside its stamp",
         {{"1", 1, "a"}, {longNumber, 1, "a"}, {"3", 1, "a"}},
         {},
         {{"1", 1, "x"}, {longNumber, 1, "x"}, {"3", 1, "x"}, {longNumber, 2, "b"}},
         {"1 a", longNumber + " b", "3 a"}},
    };
    const struct {
        const char* name;
        QString text;
    } stampEnds[]{
        {"", {}}, {", of stamps too long to keep", longStamp}, {", of stamps beyond one byte a character", " 가"}};
    for (const auto& [stampsName, stampEnd] : stampEnds) {
        for (const auto& [name, day, reload, read, memos] : cases) {
            SCOPED_TRACE(std::string(name) + stampsName);
            board::ChangeLists lists;
            board::OrderBook book(lists);
            const auto take = [&](const Taken& taken) {
                const QString stamp = later(taken.seconds) + stampEnd;
                QStringList fields = orderRow(1, {{26, taken.memo}, {87, stamp}});
                fields[0] = taken.number;
                book.take(Row::fromFields(fields));
            };
            for (const Rows& load : {day, reload}) {
                if (load.isEmpty())
                    continue;
                book.clear();
                std::ranges::for_each(load, take);
                book.forgetDayBefore();
            }
            std::ranges::for_each(read, take);
            QStringList held;
            for (const board::Order& order : book.ordersIn(board::Place::Live))
                held << order.number() + u' ' + order.text(board::OrderField::Memo);
            EXPECT_EQ(held, memos);
        }
    }
}

TEST_F(OrderSync, TheBookGivesTheTextThatItHoldsOfARowThatBringsTheSameText)
{
    open();
    board::ChangeLists lists;
    board::OrderBook book(lists);
    const QList<QStringList> day{orderRow(1), orderRow(2)};
    book.clear();
    for (const QStringList& row : day)
        book.take(Row::fromFields(row));
    book.forgetDayBefore();
    const QString held = book.find("2")->row().text();

    // The very text, shared; a text that differs anywhere, or one of an order that the book has not, finds none.
    EXPECT_TRUE(book.heldRowText(Row::fromFields(day[1]).text()).isSharedWith(held));
    EXPECT_TRUE(book.heldRowText(held.chopped(1)).isNull());
    EXPECT_TRUE(book.heldRowText(Row::fromFields(orderRow(3)).text()).isNull());

    // The day before counts while a load replaces it, and goes with it.
    book.clear();
    book.take(Row::fromFields(day[0]));
    EXPECT_EQ(book.find("2"), nullptr);
    EXPECT_TRUE(book.heldRowText(held).isSharedWith(held));
    book.forgetDayBefore();
    EXPECT_TRUE(book.heldRowText(held).isNull());
}

TEST_F(OrderSync, PacketsReceivedBeforeAreLoadedAsAFullLoadReadsThemArriving)
{
    open();
    receive({orderRow(1), orderRow(2)});
    const auto packet = [](const QString& code, const QList<int>& numbers) {
        QStringList rows;
        for (const int number : numbers)
            rows << "\"" + orderRow(number).join(u'│') + "│\"";
        return (R"({"OUT_CODE":")" + code + R"(","OUT_MSG":"","OUT_VAL":"key","OUT_ROW1":[)" + rows.join(u',') + "]}")
            .toUtf8();
    };

    // The day is replaced by the packets' orders, and a refused packet ends the reading there.
    board->feed().forgetSyncKeys();
    board->feed().loadOrderPackets({packet("1", {3, 4}), packet("1", {5}), packet("0", {6})});
    EXPECT_EQ(board->feed().orders().find("1"), nullptr);
    for (const char* number : {"3", "4", "5"})
        EXPECT_NE(board->feed().orders().find(number), nullptr) << number;
    EXPECT_EQ(board->feed().orders().find("6"), nullptr);

    // A packet that cannot be read is no reply: what came before it stands.
    board->feed().forgetSyncKeys();
    board->feed().loadOrderPackets({packet("1", {7}), "{\"OUT_CODE\":"});
    EXPECT_NE(board->feed().orders().find("7"), nullptr);
    EXPECT_EQ(board->feed().orders().find("3"), nullptr);
}

TEST_F(OrderSync, ALoadOfAnotherDayLetsTheDayBeforeGoOnceItsFirstSixtyFourRowsAreNotThere)
{
    open();
    board::ChangeLists lists;
    board::OrderBook book(lists);
    const auto load = [&](int from, int to) {
        for (int number = from; number <= to; ++number)
            book.take(Row::fromFields(orderRow(number)));
        book.takeChanges();
    };
    load(1, 2);
    const std::weak_ptr<const void> sameDay = book.find("1")->holder();
    book.clear();
    load(2, 2);
    EXPECT_FALSE(sameDay.expired());
    load(1001, 1100);
    EXPECT_FALSE(sameDay.expired());
    book.forgetDayBefore();
    EXPECT_TRUE(sameDay.expired());

    const std::weak_ptr<const void> otherDay = book.find("1001")->holder();
    book.clear();
    load(2001, 2063);
    EXPECT_FALSE(otherDay.expired());
    load(2064, 2064);
    EXPECT_TRUE(otherDay.expired());
}

TEST_F(OrderSync, ALoadOfAnotherDayLetsTheRidersOrdersOfTheDayBeforeGoWithItAndReadsOnAsOntoAnEmptyBook)
{
    open();
    board::ChangeLists lists;
    board::OrderBook book(lists);
    const Fields withW1{{5, "3001"}, {71, "W00001"}};
    const Fields withW2{{5, "3001"}, {71, "W00002"}};
    book.take(Row::fromFields(orderRow(1, withW1)));
    book.take(Row::fromFields(orderRow(2, withW1)));
    book.forgetDayBefore();
    book.takeChanges();
    ASSERT_EQ(MY_WORKER.find("W00001")->WkOrders.keys(), (QStringList{"1", "2"}));
    const std::weak_ptr<const void> dayBefore = book.find("1")->holder();

    book.clear();
    for (int number = 1001; number <= 1064; ++number)
        book.take(Row::fromFields(orderRow(number, number == 1003 ? withW2 : Fields{})));
    // Nothing of the day before is held once the load has told it is of another day, its riders' orders neither.
    EXPECT_TRUE(dayBefore.expired());
    EXPECT_THAT(MY_WORKER.find("W00001")->WkOrders.keys(), IsEmpty());
    EXPECT_EQ(MY_WORKER.find("W00002")->WkOrders.keys(), QStringList{"1003"});
    book.take(Row::fromFields(orderRow(1065, withW2)));
    book.forgetDayBefore();
    EXPECT_EQ(MY_WORKER.find("W00002")->WkOrders.keys(), (QStringList{"1003", "1065"}));
    EXPECT_EQ(lists.GSL_ORD_CHANGED.size(), 65U);
    EXPECT_FALSE(lists.GSL_ORD_CHANGED.contains("1"));
    EXPECT_TRUE(lists.GSL_ORD_CHANGED.contains("1001"));
    EXPECT_TRUE(lists.GSL_ORD_CHANGED.contains("1065"));
    EXPECT_EQ(book.tally().total(), 65);
}

TEST_F(OrderSync, AFullReloadCountsTheStoresAfreshAsALoadOntoAnEmptyBookDoes)
{
    open();
    board::ChangeLists lists;
    board::OrderBook book(lists);
    const QList<QStringList> day{orderRow(1), orderRow(2, {{5, "2001"}}), orderRow(3, {{5, "3001"}, {71, "W00001"}}),
                                 orderRow(4, {{5, "3001"}, {71, "W00001"}})};
    const auto load = [&] {
        book.clear();
        for (const QStringList& row : day)
            book.take(Row::fromFields(row));
        book.forgetDayBefore();
        book.takeChanges();
    };
    const auto counters = [] {
        const TST_LIST& store = *ST_LIST.find("S000004");
        return QString::asprintf("%d %d %d %d %d", store.IST1, store.IST2, store.IST3, store.IST4, store.IST5);
    };
    load();
    ASSERT_EQ(counters(), "1 1 2 0 0");
    // The stores loaded anew start from nothing, as when their reply broke off before the board counted them again.
    for (TST_LIST& store : ST_LIST)
        store.IST1 = store.IST2 = store.IST3 = store.IST4 = store.IST5 = 0;
    load();
    EXPECT_EQ(counters(), "1 1 2 0 0");
}

TEST_F(OrderSync, AnUnreadableRowCostsOneRepeatedLoadAfterAFullLoadAsAfterAnyOther)
{
    open();
    announceEverything(0);
    QStringList keys;
    const auto load = [&](const QString& value, const QList<QStringList>& rows) {
        server.script(OrdersId, {.value = value, .rows1 = rows});
        board->proc_Load_Order();
        keys << server.lastRequest(OrdersId).text(6);
    };

    // The first load shows what is there, prints nothing and asks again from no key.
    load("k1", {orderRow(1), {"9", "short"}});
    EXPECT_THAT(liveNumbers(), ElementsAre("1"));
    EXPECT_THAT(takeReceipts(), IsEmpty());
    // The repeat is no first load: the order that came meanwhile gets its receipt, the one already shown does not.
    load("k2", {orderRow(1), orderRow(2), {"9", "short"}});
    EXPECT_THAT(liveNumbers(), ElementsAre("2", "1"));
    EXPECT_THAT(takeReceipts(), ElementsAre("0:2"));
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 Order No is 9 not shown: its row cannot be read"));

    // A new unreadable row at every poll holds the key for one repeat only.
    for (int poll = 0; poll < 4; ++poll)
        load("k" + QString::number(poll + 3), {{QString::number(11 + poll), "short"}});
    load("k7", {});
    EXPECT_THAT(keys, ElementsAre("", "", "k2", "k2", "k4", "k4", "k6"));
}

TEST_F(OrderSync, TotalsFollowAChangedPaymentAndAnOrderThatTurnsLiveAgain)
{
    open();
    receive({orderRow(1, {{5, "4001"}}), orderRow(2, {{5, "4001"}, {90, "2"}, {21, "1200"}})});
    EXPECT_EQ(live().footer("CTV_MAIN_ADDR4"), "선결제(0):0 현금(1):15,000 현금(P)(1):1,200 카드(0):0");
    // A new amount alone, every count as it was.
    receive({orderRow(2, {{5, "4001"}, {90, "2"}, {21, "1500"}, {87, later(1)}})});
    EXPECT_EQ(live().footer("CTV_MAIN_ADDR4"), "선결제(0):0 현금(1):15,000 현금(P)(1):1,500 카드(0):0");

    receive({orderRow(1, {{5, "4001"}, {20, "1002"}, {21, "18000"}, {87, later(2)}}),
             orderRow(2, {{5, "3003"}, {87, later(2)}})});
    EXPECT_EQ(live().footer("CTV_MAIN_ADDR4"), "선결제(0):0 현금(0):0 현금(P)(0):0 카드(1):18,000");
    EXPECT_EQ(counters(), "2 0 0 0 1 1 0 0 0");
    EXPECT_EQ(completedNumbers(), QStringList{"1"});
}

TEST_F(OrderSync, PaymentTotalsBeyondSixtyFourBitsShowTheirTrueFigure)
{
    // The largest amounts a 64-bit figure holds exactly as a real number; one no 64-bit figure holds is read as 0.
    const QString huge = "9223372036854774784";
    open();
    receive({orderRow(1, {{5, "4001"}, {21, huge}}), orderRow(2, {{5, "4001"}, {21, huge}}),
             orderRow(3, {{5, "4001"}, {21, huge}}), orderRow(4, {{5, "4001"}, {21, "1e30"}}),
             orderRow(5, {{5, "4001"}, {20, "1002"}, {21, "-9223372036854775808"}}),
             orderRow(6, {{5, "4001"}, {20, "1002"}, {21, "-9223372036854775808"}})});
    EXPECT_EQ(live().footer("CTV_MAIN_ADDR4"),
              "선결제(0):0 현금(4):27,670,116,110,564,324,352 현금(P)(0):0 카드(2):-18,446,744,073,709,551,616");

    receive({orderRow(1, {{5, "3003"}, {21, huge}, {87, later(1)}}),
             orderRow(5, {{5, "3003"}, {20, "1002"}, {21, "-9223372036854775808"}, {87, later(1)}})});
    EXPECT_EQ(live().footer("CTV_MAIN_ADDR4"),
              "선결제(0):0 현금(3):18,446,744,073,709,549,568 현금(P)(0):0 카드(1):-9,223,372,036,854,775,808");
}

TEST_F(OrderSync, TheCacheMovesAnOrderBetweenRidersAndSurvivesAResynchronisation)
{
    open();
    board::ChangeLists& lists = board->feed().changeLists();
    receive({orderRow(1, {{5, "3001"}, {71, "W00001"}}), orderRow(2, {{71, "W00001"}})});
    EXPECT_EQ(MY_WORKER.find("W00001")->WkOrders.keys(), QStringList{"1"});

    lists = {};
    receive({orderRow(1, {{5, "3003"}, {71, "W00002"}, {87, later(1)}}),
             orderRow(2, {{71, "W00001"}, {26, "memo"}, {87, later(1)}})});
    EXPECT_THAT(lists.GSL_ORD_CHANGED, ElementsAre("1"));
    EXPECT_THAT(lists.GSL_WK_CNT_CHANGED, ElementsAre(Pair("W00001", "1"), Pair("W00002", "1")));
    EXPECT_EQ(board->feed().orders().find("2")->text(board::OrderField::Memo), "memo");
    EXPECT_TRUE(MY_WORKER.find("W00001")->WkOrders.empty());

    session::reloadReferenceData(session::SyncScope::Everything);
    const TMyWorker& rider = *MY_WORKER.find("W00002");
    ASSERT_EQ(rider.WkOrders.keys(), QStringList{"1"});
    EXPECT_EQ(rider.WkOrders[0].WkOrderStatusCD.toString(), "3003");
    EXPECT_EQ(rider.WkAttendCD, "0001");
    EXPECT_EQ(ST_LIST.find("S000004")->IST1, 1);
    EXPECT_EQ(ST_LIST.find("S000004")->IST4, 1);
}

TEST_F(OrderSync, TickingAnotherBranchBringsBackTheOrdersThatWereHidden)
{
    open();
    toggleBranches({2});
    receive({orderRow(1, {{43, "B0002"}, {35, "8002"}, {54, "8002"}})});
    EXPECT_EQ(live().grid().recordCount(), 0);

    toggleBranches({2});
    EXPECT_EQ(liveNumbers(), QStringList{"1"});
    EXPECT_EQ(counters(), "1 1 0 0 0 0 0 0 0");
}

TEST_F(OrderSync, UntickingABranchShowsWhatAFreshBoardOfTheOtherShows)
{
    struct Case {
        const char* name;
        Fields fields;
        QStringList shown; ///< Order 3 is of the first branch alone.
    };
    // Order 4 concerns the second branch alone. The branch filter lets through the orders whose
    // ordering or dispatching branch is ticked, not those that come through the branch's group.
    const Case cases[] = {
        {"of the other branch", {{43, "B0002"}, {33, "S000006"}, {35, "8002"}, {54, "8002"}}, {"4"}},
        {"the other branch's request",
         {{5, "2001"}, {43, "B0002"}, {33, "S000006"}, {35, "8002"}, {54, "8002"}},
         {"4"}},
        {"with a rider of the other branch",
         {{5, "3001"}, {47, "B0002"}, {48, "S000002"}, {52, "8002"}, {71, "W00003"}, {24, "김기사"}},
         {"4"}},
        {"asked of the other branch's group", {{35, "8002"}}, {}},
        {"a request asked of the other branch's group", {{5, "2001"}, {35, "8002"}}, {}},
        {"a request shared with the other branch's group", {{5, "2001"}, {51, "2026-03-02 12:00:00"}, {53, "0"}}, {}},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.name);
        open();
        click(*board, "btnSelectGrp");
        const QList<QStringList> rows{orderRow(3), orderRow(4, change.fields)};
        receive(rows);
        toggleBranches({1});
        ASSERT_EQ(GSL_SEL_BR_CODE, QStringList{"B0002"});
        receive({});
        const QStringList run = snapshot();
        const QStringList shown = liveNumbers();
        EXPECT_EQ(shown, change.shown);

        reopen();
        click(*board, "btnSelectGrp");
        receive(rows);
        EXPECT_EQ(shown, liveNumbers());
        EXPECT_EQ(run, snapshot());
        toggleBranches({1});
    }
}

TEST_F(OrderSync, TheBoardResumesAfterTheServerWasAway)
{
    open();
    const QString first = server.command("addOrder").toString();
    poll();
    server.stop();
    click(*board, "btnLoadOrderAll");
    EXPECT_FALSE(GB_CONNECTED);
    EXPECT_THAT(installation.log(), Contains("CS01_01_V05 ERR[NO RESULT] - 2"));
    advance(20s);
    EXPECT_EQ(liveNumbers(), QStringList{first});

    const QString second = server.command("addOrder").toString();
    server.resume();
    advance(8s);
    EXPECT_THAT(liveNumbers(), ElementsAre(second, first));
}

TEST_P(RandomRun, ShowsWhatAFreshLoadShows)
{
    open(GetParam());
    openedAt = platform::now();
    click(*board, "btnSelectGrp");
    std::mt19937 dice(7);
    QStringList orders;
    Choices choices;
    // Each stretch of rounds runs in another order of the rows, the later ones sorted by minutes and with the
    // clock running on between polls, and ends with a comparison against a fresh board.
    const char* const sorts[] = {nullptr, "CTV_MAIN_ADD_TIME_ALL", "CTV_MAIN_ADD_TIME_ALL", "CTV_MAIN_READY_TIME"};
    for (int stretch = 0; stretch < 4; ++stretch) {
        SCOPED_TRACE(stretch);
        const char* sortedBy = sorts[stretch];
        // The board is the fresh one of the stretch before, sorted as that was.
        if (sortedBy && (stretch == 0 || sorts[stretch - 1] != sortedBy))
            sortLiveOrdersBy(sortedBy);
        for (int round = 0; round < 30; ++round) {
            for (unsigned change = dice() % 4; change > 0; --change)
                changeSomething(dice, orders);
            spoilNextPoll(dice);
            poll();
            expectPaintedAsWhole("after a poll");
            if (stretch > 0 && dice() % 4 == 0)
                advance(std::chrono::seconds(dice() % 50));
            if (dice() % 10 == 0 && live().rowCount() > 0)
                live().click(static_cast<int>(dice() % live().rowCount()), "CTV_MAIN_STATUS_CD");
            if (dice() % 3 == 0)
                chooseSomething(dice, choices);
        }
        // A minute in which nothing happens but the minutes moving on.
        leaveAlone(1min);
        untilTheMinutesAreShown();
        const Look run = look();
        openAFreshBoard(sortedBy, position(), choices);
        const Look fresh = look();
        expectSameLines(run.snapshot, fresh.snapshot);
        EXPECT_EQ(differingArea(run.live, fresh.live), "") << "the live grid is painted otherwise";
        EXPECT_EQ(differingArea(run.completed, fresh.completed), "") << "the completed grid is painted otherwise";
    }
    // The operator's choices of branches keep some out of the grids, and his filters hide others.
    EXPECT_GT(live().grid().recordCount(), 5);
    EXPECT_GT(completed().grid().recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Users, RandomRun, Values("head", "branch"));

namespace {

/// A packet of ten thousand orders from this number on, each with a long address, some 5.6 MiB.
QByteArray packetOfOrders(int first)
{
    QByteArray rows;
    for (int number = first; number < first + 10'000; ++number) {
        const QString address = "서울 강남구 역삼동 601-1 " + QString(120, u'가');
        rows += (number > first ? ",\"" : "\"") + (orderRow(number, {{13, address}}).join(u'│') + "│").toUtf8() + "\"";
    }
    return morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":"","OUT_VAL":"key","OUT_ROW1":[)" + rows + "]}");
}

/// Packets of ten thousand orders each, each order with a long address, some 5.6 MiB a packet.
QByteArray packetsOfOrders(int packets)
{
    QByteArray all;
    for (int packet = 0; packet < packets; ++packet)
        all += packetOfOrders(packet * 10'000 + 1);
    return all;
}

} // namespace

TEST_F(OrderSync, ALoadOfTheDayAnsweredWithoutEndCostsLittleMoreThanTheLargestRealDay)
{
    open();
    receive({orderRow(1)});
    // A full load of the largest day, 80,000 orders, raises the peak of memory by some 231 MiB; a reply that never
    // ends may cost a few tens of MiB more: the board takes each row as it is built, up to the bound of what is held,
    // so that the rows of the packet that passes it stand as orders too.
    constexpr double MostRiseMiB = 231 + 80;
    const QByteArray orders = packetOfOrders(1);
    const QByteArray newOrders = packetsOfOrders(16);
    const QByteArray message = morePacketOf(R"({"OUT_CODE":"1","OUT_MSG":")"
                                            + QByteArray(board::ordersRequest({}).bounds.packet - 64, 'x') + R"("})");
    struct Case {
        const char* name;
        bool fullLoad;
        const QByteArray& packet;
    };
    const Case cases[] = {
        {"a full load answered with the same orders", true, orders},
        {"a full load answered with ever new orders", true, newOrders},
        {"a full load answered with long messages", true, message},
        {"a poll answered with orders", false, orders},
        {"a poll answered with long messages", false, message},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const FloodPeer hostile(FloodPeer::isWholeFrame, {{.filler = each.packet, .length = 1024 * MiB}});
        TCP_CLIENT->close();
        ASSERT_TRUE(ConnectServer(*TCP_CLIENT, "127.0.0.1", hostile.port()));
        if (each.fullLoad)
            board->feed().forgetSyncKeys();

        malloc_trim(0);
        const PeakMemory memory;
        board->proc_Load_Order();
        std::cout << "peak rise, " << each.name << " without end: " << memory.riseMiB() << " MiB" << std::endl;

        EXPECT_LT(memory.riseMiB(), MostRiseMiB);
        EXPECT_THAT(installation.log(), Contains(HasText("CS01_01_V05 Reply Too Large ")));
        // The client goes back to the stand-in, and the next answered poll loads the day.
        receive({orderRow(1)});
        EXPECT_THAT(liveNumbers(), ElementsAre("1"));
    }
}

TEST_F(OrderSync, RandomLoadsAndPollsLeaveTheLatestStateOfEveryOrderWhateverTheOrderOfTheirRows)
{
    open();
    // Small days that a few steps reload and poll, and bigger ones whose first two thirds are sometimes another day's
    // numbers; rows come in order, shuffled or reversed, with gaps and repeats, and a reload sometimes breaks off.
    // Each order's latest state is the one with the latest stamp, or with another status at the same stamp; an order
    // without a stamp counts as one of the day's start. Two memo texts only, so that the same row comes back often.
    struct Days {
        int runs;
        int fewestOrders;
        int moreOrders;
        bool anotherDay;
    };
    const QStringList statuses{"1001", "2001", "4001"};
    const QString longNumber = "90000000000000000000000000000000000000000000";
    std::mt19937 random(20261230);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const Days days : {Days{400, 2, 12, false}, Days{60, 60, 100, true}}) {
        int failures = 0;
        for (int run = 0; run < days.runs && failures < 3; ++run) {
            board::ChangeLists lists;
            board::OrderBook book(lists);
            struct State {
                QString stamp;
                QString status;
                QString memo;
            };
            std::map<QString, State> latest;
            const int orders = days.fewestOrders + pick(days.moreOrders);
            const auto numberOf = [&](int n) {
                if (n % 7 == 6)
                    return longNumber + QString::number(n);
                if (n % 5 == 4)
                    return "갱" + QString::number(n);
                return QString::number(n + 1);
            };
            std::string trace;
            const auto take = [&](int n) {
                const QString number = numberOf(n);
                const int seconds = pick(4);
                const QString status = statuses[pick(3)];
                const QString memo = QString("m%1").arg(pick(2));
                QString stamp = pick(6) == 0 ? QString() : later(seconds);
                if (!stamp.isEmpty() && pick(8) == 0)
                    stamp += u" 가";
                QStringList fields = orderRow(1, {{5, status}, {26, memo}, {87, stamp}});
                fields[0] = pick(6) == 0 ? u' ' + number + u' ' : number;
                trace += " " + number.toStdString() + "@" + std::to_string(seconds) + (stamp.isEmpty() ? "e" : "") + "/"
                         + status.toStdString();
                book.take(Row::fromFields(fields));
                const QString effective = stamp.isEmpty() ? QString("2026-03-02 12:15:00") : stamp;
                const auto found = latest.find(number);
                if (found == latest.end() || effective > found->second.stamp
                    || (effective == found->second.stamp && status != found->second.status))
                    latest[number] = {effective, status, memo};
            };
            const int steps = 1 + pick(8);
            for (int step = 0; step < steps; ++step) {
                const bool reload = pick(4) == 0;
                std::vector<int> rows;
                const int offset = days.anotherDay && pick(3) == 0 ? 1000 + pick(2) * 70 : 0;
                for (int n = 0; n < orders; ++n) {
                    if (pick(5) != 0)
                        rows.push_back(n + (n < orders * 2 / 3 ? offset : 0));
                    if (pick(6) == 0)
                        rows.push_back(pick(orders));
                }
                if (pick(3) == 0)
                    std::ranges::shuffle(rows, random);
                else if (pick(3) == 0)
                    std::ranges::reverse(rows);
                trace += reload ? " | reload" : " | poll";
                size_t taken = rows.size();
                if (reload) {
                    book.clear();
                    latest.clear();
                    if (pick(4) == 0)
                        taken = static_cast<size_t>(pick(static_cast<int>(rows.size()) + 1));
                }
                for (size_t row = 0; row < taken; ++row)
                    take(rows[row]);
                book.forgetDayBefore();
            }
            QStringList held;
            for (const auto place : {board::Place::Hidden, board::Place::Live, board::Place::Completed}) {
                for (const board::Order& order : book.ordersIn(place))
                    held << order.number() + u' ' + order.text(board::OrderField::Memo);
            }
            QStringList expected;
            for (const auto& [number, state] : latest)
                expected << number + u' ' + state.memo;
            held.sort();
            expected.sort();
            // The requests shown are those whose latest row asks for a rider, and no other.
            QStringList requests;
            for (const board::Order& order : book.shownRequests())
                requests << order.number();
            QStringList wanted;
            for (const auto& [number, state] : latest) {
                if (state.status == "2001")
                    wanted << number;
            }
            requests.sort();
            wanted.sort();
            if (held != expected || requests != wanted) {
                ++failures;
                ADD_FAILURE() << "run " << run << ":" << trace << "\n held: " << held.join(", ").toStdString()
                              << "\n want: " << expected.join(", ").toStdString()
                              << "\n requests: " << requests.join(", ").toStdString()
                              << "\n want: " << wanted.join(", ").toStdString();
            }
        }
    }
}

// A field is told equal to before only when it is the same text once the blanks around it are cut: a change of case
// or an invisible character is a change, a no-break or wide space around it is not.
TEST_F(OrderSync, WhatFollowsFromAFieldIsWorkedOutAnewWhenItChangedAndKeptWhenOnlyBlanksAroundItDid)
{
    open();
    struct Case {
        int field;
        const char* before;
        const char* after;
        const char* storeInitials;
        const char* riderInitials;
        const char* address;
        const char* payText;
        bool listedForMaps;
        /// Whether the texts that follow from the field are those of before, not worked out again.
        bool kept;
    };
    const Case cases[] = {
        {34, "황금치킨", " 황금치킨 ", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
        {34, "황금치킨", "은하치킨", "ㅇㅎㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, false},
        {24, "김기사", "김기사 ", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
        {24, "김기사", "박기사", "ㅎㄱㅊㅋ", "ㅂㄱㅅ", "역삼동 601-1", "현금", false, false},
        {13, "서울 강남구 논현동 12", " 서울 강남구 논현동 12", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "논현동 12", "현금", false, true},
        {13, "서울 강남구 논현동 12", "서울 강남구 논현동 13", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "논현동 13", "현금", true, false},
        {71, "W00001", " W00001", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
        {71, "W00001", "W00002", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", true, true},
        {20, "1001", " 1001 ", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
        // A change of case only.
        {13, "서울 강남구 논현동 12A", "서울 강남구 논현동 12a", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "논현동 12a", "현금", true,
         false},
        {34, "BBQ치킨", "bbq치킨", "bbqㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, false},
        // A zero-width space that is no blank.
        {34, "황금치킨", "황금\xE2\x80\x8B치킨", "ㅎㄱ\xE2\x80\x8Bㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false,
         false},
        {13, "서울 강남구 논현동 12", "서울 강남구 논현\xE2\x80\x8B동 12", "ㅎㄱㅊㅋ", "ㄱㄱㅅ",
         "논현\xE2\x80\x8B동 12", "현금", true, false},
        // Blanks within, which are kept.
        {34, "황금 치킨", "황금  치킨", "ㅎㄱ  ㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, false},
        // A no-break space and an ideographic space around, cut off as any blank is.
        {34, "황금치킨", "\xE3\x80\x80황금치킨\xC2\xA0", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
        {13, "서울 강남구 논현동 12", "서울 강남구 논현동 12\xE3\x80\x80", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "논현동 12", "현금",
         false, true},
        {24, "김기사", "\xC2\xA0김기사", "ㅎㄱㅊㅋ", "ㄱㄱㅅ", "역삼동 601-1", "현금", false, true},
    };
    int number = 1;
    for (const Case& each : cases) {
        board::ChangeLists lists;
        board::OrderBook book(lists);
        const QString key = QString::number(number);
        const auto row = [&](const char* value, int stamp) {
            Fields fields{{5, "3001"}, {24, "김기사"}, {71, "W00001"}, {87, later(stamp)}};
            fields[each.field] = QString::fromUtf8(value);
            return Row::fromFields(orderRow(number, fields));
        };
        book.take(row(each.before, 1));
        const board::Order before = *book.find(key);
        lists.GSL_ORD_CHANGED.clear();
        book.take(row(each.after, 2));
        const board::Order& after = *book.find(key);
        const std::string label = std::to_string(each.field) + " " + each.after;
        EXPECT_EQ(after.text(static_cast<board::OrderField>(each.field)), QString::fromUtf8(each.after).trimmed())
            << label;
        EXPECT_EQ(after.storeInitials(), QString::fromUtf8(each.storeInitials)) << label;
        EXPECT_EQ(after.riderInitials(), QString::fromUtf8(each.riderInitials)) << label;
        EXPECT_EQ(after.address(), QString::fromUtf8(each.address)) << label;
        EXPECT_EQ(after.payText(), QString::fromUtf8(each.payText)) << label;
        EXPECT_EQ(lists.GSL_ORD_CHANGED.contains(key), each.listedForMaps) << label;
        EXPECT_EQ(after.storeInitials().isSharedWith(before.storeInitials()), each.field != 34 || each.kept) << label;
        EXPECT_EQ(after.riderInitials().isSharedWith(before.riderInitials()), each.field != 24 || each.kept) << label;
        EXPECT_EQ(after.address().isSharedWith(before.address()), each.field != 13 || each.kept) << label;
        EXPECT_EQ(after.addressInitials().isSharedWith(before.addressInitials()), each.field != 13 || each.kept)
            << label;
        ++number;
    }
}

// A changed row keeps the address composed before only while every field that it is made of came as it was.
TEST_F(OrderSync, EachAddressFieldOfAChangedRowComposesItsAddressAnew)
{
    struct Case {
        Fields before;
        Fields after;
        const char* address;
    };
    const Case cases[] = {
        {{}, {{37, "서울 강남구 논현동 5"}}, "역삼동 601-1 논현동 5"},
        {{}, {{44, "서울 강남구 황금빌딩"}}, "역삼동 601-1  [황금빌딩]"},
        {{}, {{45, "서울 강남구 테헤란로 1"}}, "테헤란로 1"},
        {{}, {{70, "2층"}}, "역삼동 601-1  2층"},
        {{{45, "서울 강남구 테헤란로 1"}}, {{45, "서울 강남구 테헤란로 1"}, {66, "1"}}, "역삼동 601-1"},
        {{}, {{32, "Y"}}, ""},
        {{{32, "Y"}}, {}, "역삼동 601-1"},
    };
    int number = 1;
    for (const Case& each : cases) {
        board::ChangeLists lists;
        board::OrderBook book(lists);
        Fields before = each.before;
        before[87] = later(1);
        Fields after = each.after;
        after[87] = later(2);
        const QString key = QString::number(number);
        book.take(Row::fromFields(orderRow(number, before)));
        book.take(Row::fromFields(orderRow(number, after)));
        EXPECT_EQ(book.find(key)->address(), QString::fromUtf8(each.address)) << number;
        ++number;
    }
}
