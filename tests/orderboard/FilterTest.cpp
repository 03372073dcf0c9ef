/*
 * Drives the board's filters as an operator would and compares which orders stay listed. Each test
 * opens the board, feeds it rows through receive and then changes one filter after another, so a
 * step starts from the state that the earlier ones left. The rows are orderRow defaults with a few
 * numbered fields replaced, and the result is read back as one short string such as "321/54".
 */
#include "BoardTest.h"

#include "widgets/CheckCombo.h"

#include <QLineEdit>

using namespace testing;

namespace {

class Filters : public BoardTest {
protected:
    /// The live orders, then the ended ones.
    QString listed() const { return liveNumbers().join(QString()) + "/" + completedNumbers().join(QString()); }

    // Reads the list after the last click only. Order numbers of one digit keep the joined string
    // unambiguous.
    QString after(const QStringList& buttons)
    {
        for (const QString& button : buttons)
            click(*board, button);
        return listed();
    }

    bool isDown(const QString& button) const { return child<QPushButton>(*board, button)->isChecked(); }
};

} // namespace

TEST_F(Filters, StatusAndPaymentButtons)
{
    open();
    receive({orderRow(1), orderRow(2, {{5, "2002"}, {20, "1002"}}), orderRow(3, {{5, "1007"}, {19, "2"}}),
             orderRow(4, {{5, "4001"}, {19, "3"}}), orderRow(5, {{5, "4002"}, {20, "1002"}})});
    EXPECT_EQ(after({"CBT_ST_ALL"}), "321/54");
    EXPECT_EQ(after({"CBT_ST_ACC"}), "1/54");
    // ACC is still down from the line before, so this click releases it: 2 and 3 stay live and 5
    // ended. The next line adds the other five buttons, which brings ALL down again.
    EXPECT_EQ(after({"CBT_ST_READY", "CBT_ST_WAIT", "CBT_ST_ACC", "CBT_ST_CANCEL"}), "32/5");
    EXPECT_EQ(after({"CBT_ST_ACC", "CBT_ST_BAECHA", "CBT_ST_PICKUP", "CBT_ST_END", "CBT_ST_QUE"}), "321/54");
    EXPECT_TRUE(isDown("CBT_ST_ALL"));

    EXPECT_EQ(after({"CBT_PAY_CARD"}), "31/4");
    EXPECT_FALSE(isDown("CBT_PAY_ALL"));
    EXPECT_EQ(after({"CBT_PAY_PRE"}), "1/4");
    EXPECT_EQ(after({"CBT_PAY_CASH"}), "321/54");
    EXPECT_EQ(counters(), "5 1 1 0 0 1 1 1 0");
}

TEST_F(Filters, OneSearchAtATimeAlsoByInitials)
{
    open();
    receive({orderRow(1, {{34, "바른피자"}, {24, "김민준"}, {25, "01070000001"}}), orderRow(2, {{13, "논현동 12"}}),
             orderRow(3, {{34, "바른분식"}, {5, "4001"}})});
    const auto search = [&](const QString& edit, const QString& text) {
        type(*board, edit, text);
        press(*board, edit, Qt::Key_Return);
        return listed();
    };
    // The spaces around the text do not count. Initials compare the leading consonant of each
    // syllable, so ㅂㄹㅍ fits 바른피자 but not 바른분식.
    EXPECT_EQ(search("CTE_CU_NAME", " 바른 "), "1/3");
    EXPECT_EQ(search("CTE_CU_NAME", "ㅂㄹㅍ"), "1/");
    EXPECT_EQ(search("CTE_CU_ADDR", "ㄴㅎㄷ"), "2/");
    EXPECT_EQ(child<QLineEdit>(*board, "CTE_CU_NAME")->text(), "");
    EXPECT_EQ(search("CTE_WK_NAME", "ㄱㅁ"), "1/");
    EXPECT_EQ(search("CTE_WK_NAME", "7000"), "1/");
    EXPECT_EQ(search("CTE_ORD_NO", "3"), "/3");

    board->search({board::SearchField::Store, "황금치킨"});
    EXPECT_EQ(listed(), "2/");
}

// The search text stays while the rows change, so an earlier match must not be reused: order 1
// moves to 역삼동 and comes in, order 2 moves to 논현동 and goes out.
TEST_F(Filters, ASearchReadsAnOrderAgainOnceItChanged)
{
    open();
    receive({orderRow(1, {{13, "논현동 12"}}), orderRow(2, {{13, "역삼동 3"}})});
    board->search({board::SearchField::Destination, "ㅇ"});
    EXPECT_EQ(listed(), "2/");

    const QString newer = "2026-03-02 12:16:00.100";
    receive({orderRow(1, {{13, "역삼동 12"}, {87, newer}})});
    EXPECT_EQ(listed(), "21/");
    receive({orderRow(2, {{13, "논현동 3"}, {87, newer}})});
    EXPECT_EQ(listed(), "1/");
    board->search({board::SearchField::Destination, "ㄴㅎ"});
    EXPECT_EQ(listed(), "2/");
    board->search({board::SearchField::Store, "ㅎ"});
    EXPECT_EQ(listed(), "21/");
}

TEST_F(Filters, BranchGroupDistanceAndSearchWorkTogether)
{
    open();
    // At equal longitude 0.05 degrees of latitude are about 5.6 km, so order 1 drops out at the
    // limit of 5 km.
    const Fields far{{73, "37.55"}, {74, "127"}, {76, "37.5"}, {77, "127"}};
    receive({orderRow(1, far), orderRow(2, {{35, "8002"}}), orderRow(3, {{35, "8002"}, {86, "2"}, {34, "별미"}}),
             orderRow(4, {{43, "B0002"}, {35, "8002"}, {54, "8002"}}),
             orderRow(5, {{43, "B0002"}, {47, "B0001"}, {5, "4001"}})});
    EXPECT_EQ(listed(), "4321/5");
    EXPECT_FALSE(child(*board, "CBT_ORD_IN")->isEnabled());

    toggleBranches({2});
    EXPECT_EQ(listed(), "2/");
    // The counters follow the branches but not the group buttons: four orders are counted while
    // one is listed. Order 5 still counts without B0002, as its field 47 names B0001.
    EXPECT_EQ(counters(), "4 3 0 0 0 1 0 0 0");
    EXPECT_EQ(after({"CBT_ORD_IN"}), "321/5");
    EXPECT_EQ(after({"CBT_WK_IN"}), "31/5");
    board->search({board::SearchField::Store, "ㅎㄱ"});
    EXPECT_EQ(listed(), "1/5");

    for (int step = 0; step < 4; ++step)
        press(*board, "TrackBar1", Qt::Key_Left);
    EXPECT_EQ(listed(), "1/5");
    press(*board, "TrackBar1", Qt::Key_Left);
    EXPECT_EQ(child<QLabel>(*board, "lbDvryDistance")->text(), "5km");
    EXPECT_EQ(listed(), "/5");
}

TEST_F(Filters, DispatchModeShowsRequestsAsTheirShareTimePasses)
{
    open();
    receive({orderRow(1), orderRow(2, {{5, "4001"}})});
    EXPECT_EQ(after({"btnSelectBaeCha"}), "/");
    EXPECT_FALSE(child(*board, "CBT_ORD_IN")->isVisible());

    const QString now = "2026-03-02 12:30:00";
    receive({orderRow(3, {{5, "2001"}, {51, now}, {53, "5"}}), orderRow(4, {{5, "2001"}, {51, now}, {53, "-1"}}),
             orderRow(5, {{5, "2001"}, {35, "8009"}})});
    advance(33s);
    EXPECT_EQ(listed(), "/");
    // No row comes in here: the poll itself must hold the waiting requests against the clock.
    poll();
    EXPECT_EQ(listed(), "3/");
    EXPECT_EQ(after({"btnMyReadyCall"}), "5431/2");
}

TEST_F(Filters, AtLeastOneBranchStaysTicked)
{
    open();
    const auto* combo = child<CheckCombo>(*board, "cccbBrName");
    EXPECT_THAT(combo->checkedIndexes(), ElementsAre(0, 1, 2));
    EXPECT_EQ(combo->summary(), "전체;;;강남총판;;;서초총판");
    // Index 0 is the entry for all branches. Unticking it would leave none, so the first branch
    // stays ticked.
    toggleBranches({0});
    EXPECT_THAT(combo->checkedIndexes(), ElementsAre(1));
    toggleBranches({1});
    EXPECT_EQ(GSL_SEL_BR_CODE, QStringList{"B0001"});
    EXPECT_EQ(GSL_SEL_BR_ST, QStringList{"S000001"});

    QStringList offered;
    QObject::connect(board.get(), &TFRM_ORD::groupSettingsRequested, [&](const std::vector<BranchChoice>& branches) {
        for (const BranchChoice& branch : branches)
            offered << branch.code + branch.name;
    });
    // Chosen in reverse, the branches are still offered in the order of the list.
    board->feed().selectBranches({"B0002", "B0001"});
    EXPECT_THAT(combo->checkedIndexes(), ElementsAre(0, 1, 2));
    click(*board, "btnDvryGrpSet");
    EXPECT_THAT(offered, ElementsAre("B0001강남총판", "B0002서초총판"));
}
