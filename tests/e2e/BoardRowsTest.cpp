#include "support/ProgramTest.h"
#include "support/Rows.h"

#include <QTabWidget>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The free texts of a board row may hold the separator of its fields.
class BoardRowsTest : public ProgramTest {
protected:
    void openBoard(const QString& user = "head")
    {
        start(user);
        click(window(), "cxButton5");
        pass(3s);
    }

    GridDriver live() const { return GridDriver(window(), "CTV_MAIN"); }

    QString memoOf(const QString& order) const
    {
        return live().text(live().rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_ORD_MEMO");
    }

    /// The sync keys that the order polls sent, from the n-th poll on; the cash loads share their request id.
    QStringList orderKeysSentFrom(qsizetype first)
    {
        QStringList keys;
        for (const auto& request : server.requests("CS01_01_V05")) {
            if (request.params.value(10) == "N")
                keys << request.params.value(6);
        }
        return keys.mid(first);
    }
};

TEST_F(BoardRowsTest, AnOrderWhoseMemoHoldsTheSeparatorShowsWithItsMemo)
{
    openBoard();
    const QString order = server.command("addOrder", {{"memo", "문 앞에 두세요│벨 누르지 마세요"}}).toString();
    const QString plain = server.command("addOrder", {{"memo", "빨리"}}).toString();
    pass(3s);

    ASSERT_THAT(live().texts("CTV_MAIN_ORD_NO"), Contains(order));
    EXPECT_EQ(memoOf(order), "문 앞에 두세요│벨 누르지 마세요");
    EXPECT_EQ(memoOf(plain), "빨리");
    EXPECT_EQ(live().text(live().rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_ORD_ST_CODE"), "S000004");
    EXPECT_EQ(live().text(live().rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_DRVY_CNT"), "");

    // Once a rider holds it, the name of the rider's store stands next to the memo.
    server.command("dispatch", {{"order", order}, {"rider", "W00001"}});
    pass(3s);
    EXPECT_EQ(live().text(live().rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD"), "배차");
    EXPECT_EQ(memoOf(order), "문 앞에 두세요│벨 누르지 마세요");
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Exception Err"))));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(BoardRowsTest, ARowThatNeverReadsIsAskedForOnceMoreAndThenLeftBehind)
{
    openBoard();
    // Two free texts hold the separator: where the surplus belongs cannot be told.
    const QStringList broken =
        rowWith(100, {{{0, "260302999999"}, {5, "1001"}, {26, "문 앞│벨"}, {28, "1"}, {29, "1003"}, {31, "홍│길동"}}});
    const qsizetype polls = orderKeysSentFrom(0).size();
    server.script("CS01_01_V05", {.value = "K1", .rows1 = {broken}}, Repeat::Always);
    pass(9s);

    // The first reply's key is not taken: the next poll asks again from the same key, and then moves on.
    const QStringList keys = orderKeysSentFrom(polls);
    ASSERT_GE(keys.size(), 3);
    EXPECT_NE(keys[0], "K1");
    EXPECT_EQ(keys[1], keys[0]);
    EXPECT_EQ(keys[2], "K1");
    EXPECT_THAT(installation.log(), Contains(HasText("Order No is 260302999999")));
    EXPECT_THAT(installation.log(),
                Contains(HasText("CS01_01_V05 Order No is 260302999999 not shown: its row cannot be read")));
    EXPECT_THAT(live().texts("CTV_MAIN_ORD_NO"), Not(Contains("260302999999")));

    // A new order after the row left behind comes as any other.
    server.clearScripts();
    const QString order = server.command("addOrder").toString();
    pass(3s);
    EXPECT_THAT(live().texts("CTV_MAIN_ORD_NO"), Contains(order));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(BoardRowsTest, APastOrderWhoseMemoHoldsTheSeparatorIsListedWithItsMemo)
{
    openBoard();
    const QString order = server.command("addOrder", {{"memo", "문 앞에 두세요│벨 누르지 마세요"}}).toString();
    server.command("setStatus", {{"order", order}, {"status", 4002}});
    click(window(), "cxButton14");
    QWidget& page = *child(window(), "FRM_ORD_OLD");
    trigger(page, "최근일주일");
    EXPECT_THAT(GridDriver(page, "CTV_MAIN").texts("CTV_MAIN_ORD_MEMO"), Contains("문 앞에 두세요│벨 누르지 마세요"));
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Exception Err"))));
}

TEST_F(BoardRowsTest, AParcelWhoseMemoHoldsTheSeparatorShowsWithItsMemoInBothLists)
{
    openBoard("branch");
    const QString parcel = server.command("addParcel", {{"memo", "경비실│맡겨주세요"}}).toString();
    server.command("setStatus", {{"order", parcel}, {"status", 6101}});
    auto& tabs = *child<QTabWidget>(window(), "cxPageControl1");
    const auto memoIn = [&](const QString& tab, const QString& grid, const QString& prefix) {
        tabs.setCurrentWidget(child(window(), tab));
        pass(3s);
        const GridDriver list(window(), grid);
        const int row = list.rowOf(prefix + "ORD_NO", parcel);
        return row < 0 ? QString("not listed") : list.text(row, prefix + "ORD_MEMO");
    };
    EXPECT_EQ(memoIn("tbA3SameDay", "grdA3View", "grdA3Col_"), "경비실│맡겨주세요");
    EXPECT_EQ(memoIn("tbHUBSameDay", "grdHUBView", "grdHUBCol_"), "경비실│맡겨주세요");
    EXPECT_THAT(installation.log(), Not(Contains(HasText("Exception Err"))));
}

} // namespace
