// Throw-away review tests: what the board shows when a full reload breaks off.
#include "BoardTest.h"

using namespace testing;

namespace {

class ReviewReload : public BoardTest {
protected:
    // Starts the day empty, so that the grid holds just the orders that a test hands over with
    // receive().
    ReviewReload()
        : BoardTest({.orders = 0, .liveOrders = 0})
    {
    }
};

} // namespace

TEST_F(ReviewReload, WhileTheServerStaysAwayAfterABrokenReloadTheBoardShowsPartOfTheDay)
{
    open();
    receive({orderRow(1), orderRow(2), orderRow(3)});
    EXPECT_EQ(liveNumbers(), (QStringList{"3", "2", "1"}));
    board->feed().forgetSyncKeys();
    // The first packet brings order 3 alone, and the body of the second is JSON that ends too
    // early, so the load breaks off between them.
    server.scriptPackets(OrdersId, {{.value = "x", .rows1 = {orderRow(3)}}, {.body = "{\"OUT_CODE\":\"1\","}});
    board->proc_Load_Order();
    server.stop();
    advance(60s);
    // A minute later, the server still away: one order of three, and the counters of one.
    EXPECT_EQ(liveNumbers(), (QStringList{"3", "2", "1"})) << "shown: " << liveNumbers().join(',').toStdString();
    EXPECT_EQ(counters(), "3 3 0 0 0 0 0 0 0") << "counters: " << counters().toStdString();
}

TEST_F(ReviewReload, TheFocusedOrderSurvivesAWholeReloadButNotOneThatBrokeOff)
{
    // Both rounds end with a whole load and must leave the focus on order 2; they differ only in
    // whether the load before it broke off.
    for (const bool breaks : {false, true}) {
        SCOPED_TRACE(breaks ? "broken" : "whole");
        open();
        receive({orderRow(3), orderRow(2), orderRow(1)});
        live().click(1, "CTV_MAIN_ORD_NO");
        ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "2");
        // Without its keys the feed has to ask for the whole day again, not just for what changed.
        board->feed().forgetSyncKeys();
        if (breaks)
            server.scriptPackets(OrdersId, {{.value = "x", .rows1 = {orderRow(3)}}, {.body = "{\"OUT_CODE\":\"1\","}});
        else
            server.script(OrdersId, {.value = "x", .rows1 = {orderRow(3), orderRow(2), orderRow(1)}});
        board->proc_Load_Order();
        server.script(OrdersId, {.value = "y", .rows1 = {orderRow(3), orderRow(2), orderRow(1)}});
        board->proc_Load_Order();
        EXPECT_EQ(liveNumbers(), (QStringList{"3", "2", "1"}));
        EXPECT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "2");
        // The next round must open a new board, with no focus or rows left over from this one.
        board.reset();
    }
}
