// Throw-away review tests: when the focus and the rows in view kept over a reload that broke off come back.
#include "BoardTest.h"

using namespace testing;

namespace {

class ReviewKeptPosition : public BoardTest {
protected:
    ReviewKeptPosition()
        : BoardTest({.orders = 0, .liveOrders = 0})
    {
    }

    void SetUp() override
    {
        USER_SET.ORDER_FOCUS_VIEW = "1";
        open();
        for (int number = 40; number > 0; --number)
            day << orderRow(number);
        receive(day);
        live().grid().scrollByRows(6);
        live().click(8, "CTV_MAIN_ORD_NO");
        ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "32");
    }

    void breakOff(const QList<QStringList>& firstPacket)
    {
        board->feed().forgetSyncKeys();
        server.scriptPackets(OrdersId, {{.value = "x", .rows1 = firstPacket}, {.code = "0", .message = "busy"}});
        board->proc_Load_Order();
        QApplication::processEvents();
    }

    QList<QStringList> day;
};

} // namespace

// The reload button starts without a focus (OrderGrids.AReloadKeepsTheRowsInView...): also after a reload that broke
// off with no live order in what came, so that nothing was focused when the operator pressed it.
TEST_F(ReviewKeptPosition, TheReloadButtonStartsWithoutAFocusAlsoAfterABrokenReload)
{
    breakOff({orderRow(41, {{5, "4001"}})});
    ASSERT_EQ(live().rowCount(), 0);
    ASSERT_EQ(live().focusedRow(), -1);
    server.script(OrdersId, {.value = "y", .rows1 = day});
    click(*board, "btnLoadOrderAll");
    EXPECT_EQ(liveNumbers().size(), 40);
    EXPECT_EQ(live().focusedRow(), -1) << "focused: "
                                       << live().text(live().focusedRow(), "CTV_MAIN_ORD_NO").toStdString();
}

// Branches chosen again between the broken reload and the whole one (as the branch list does when it closes, here
// with the same branches, so that no row hides) are no choice of a row: the whole reload should still bring back
// order 32 and the rows from the seventh on.
TEST_F(ReviewKeptPosition, BranchesChosenBetweenTheLoadsKeepWhatWasKept)
{
    breakOff({orderRow(40), orderRow(39)});
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    board->feed().selectBranches(GSL_SEL_BR_CODE);
    ASSERT_EQ(liveNumbers(), (QStringList{"40", "39"}));
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    receive(day);
    ASSERT_GE(live().focusedRow(), 0);
    EXPECT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "32");
    EXPECT_EQ(live().grid().topRow(), 6);
}

// A search that hides the row that the broken reload focused is no choice of a row by the operator either.
TEST_F(ReviewKeptPosition, ASearchBetweenTheLoadsKeepsWhatWasKept)
{
    breakOff({orderRow(40), orderRow(39)});
    ASSERT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "40");
    board->search({board::SearchField::DailySerial, "39"});
    ASSERT_EQ(liveNumbers(), QStringList{"39"});
    board->search({board::SearchField::DailySerial, ""});
    receive(day);
    ASSERT_GE(live().focusedRow(), 0);
    EXPECT_EQ(live().text(live().focusedRow(), "CTV_MAIN_ORD_NO"), "32");
    EXPECT_EQ(live().grid().topRow(), 6);
}
