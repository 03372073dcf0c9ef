/*
 * Moves between the pages of the main window and checks that the board of live orders keeps up
 * through page changes, a lost server, a save in the back office and a synchronisation. Each test
 * starts the program itself, alters the server's data by command, and lets a few seconds of
 * polling go by before it reads the grid again. Checks for an empty list of message boxes make
 * sure that none of this disturbs the user.
 */
#include "core/SessionState.h"
#include "core/ugnl.h"
#include "support/ProgramTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

using testing::Contains;
using testing::IsEmpty;

namespace {

class PagesTest : public ProgramTest {
protected:
    QStringList liveOrders() const { return GridDriver(window(), "CTV_MAIN").texts("CTV_MAIN_ORD_NO"); }
};

TEST_F(PagesTest, EachButtonBringsItsPageToTheFront)
{
    start();
    pass(3s);
    const std::pair<QString, QString> pages[] = {{"cxButton5", "FRM_ORD"},
                                                 {"cxButton14", "FRM_ORD_OLD"},
                                                 {"btnMainTopProduct", "FRM_PRODUCT"},
                                                 {"btnMainTopCalculate", "FRM_CALCULATE"},
                                                 {"btnMainTopWorker", "FRM_PEOPLE_NEW"},
                                                 {"btnMainTopMyInfo", "FRM_STOREINFO"},
                                                 {"btnMainTopStatistic", "FRM_STATISTICS"},
                                                 {"cxButton3", "FRM_CHR_MAIN"}};
    for (const auto& [button, page] : pages) {
        click(window(), button);
        EXPECT_EQ(pageInFront(), page);
        // The global name of the active form has to follow the page; it is kept apart from the
        // window's own state.
        EXPECT_EQ(GS_ACTIVE_FORM, page);
        EXPECT_TRUE(child<QAbstractButton>(window(), button)->isChecked());
        EXPECT_EQ(window().frameGeometry().size(), QSize(1200, 768)) << "The page must fit the smallest window.";
        saveScreenshot(window(), "main-" + page);
    }
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(PagesTest, TheBoardPollsOnAfterTheServerWasAway)
{
    start();
    click(window(), "cxButton5");
    pass(3s);
    ASSERT_FALSE(liveOrders().isEmpty());

    server.stop();
    // The order is created while the server cannot be reached, so only polling that has resumed by
    // itself can bring it to the board.
    const QString order = server.command("addOrder").toString();
    pass(8s);
    EXPECT_THAT(installation.log(), Contains("IdTCPClient Socket Disconnected"));
    EXPECT_FALSE(liveOrders().contains(order));

    server.resume();
    pass(8s);
    EXPECT_THAT(liveOrders(), Contains(order));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(PagesTest, SavingGoodsGroupsResynchronisesAndLeavesTheBoardAsItWas)
{
    start();
    pass(3s);
    // Taken before the save, to compare with the board once the synchronisation has rebuilt it.
    const QStringList orders = liveOrders();
    click(window(), "btnMainTopProduct");
    QWidget& goods = *child(window(), "FRM_PRODUCT");
    child<QTabWidget>(goods, "pcProduct")->setCurrentWidget(child(goods, "tsGroups"));
    choose(goods, "CCB_GRP_ST", ST_LIST.find("S000004")->ST_NAME);
    click(goods, "cxButton20");
    QWidget& popup = *child(goods, "FRM_PROD_ADMIN_GROUP");
    type(popup, "CTE_GRP_NAME", "추천");
    click(popup, "btnGoodsGrpApply");
    click(goods, "btnGrpInfoSave");

    EXPECT_THAT(server.requestIds(), Contains("CS00_05_V01"));
    EXPECT_THAT(GridDriver(goods, "cxGridProductGrpGrp").texts("GRP_GRP_GRPNM"), Contains("추천"));
    EXPECT_EQ(pageInFront(), "FRM_ORD");
    EXPECT_TRUE(window().isEnabled());
    const QString order = server.command("addOrder").toString();
    pass(3s);
    // A superset and not an exact list, so that further orders on the board do no harm.
    EXPECT_THAT(liveOrders(), testing::IsSupersetOf(orders + QStringList{order}));
    EXPECT_THAT(boxes.take(), IsEmpty());
}

TEST_F(PagesTest, SynchronisingFetchesAllOrdersAndStillRingsForANewOne)
{
    start();
    click(window(), "cxButton5");
    pass(3s);
    // Switches on the sound for orders of status 1001, the status given to the order below.
    USER_SET.Alam_1001 = "1";
    const QString order = server.command("addOrder", {{"store", "S000004"}, {"status", 1001}}).toString();
    server.clearRequests();
    // No time passes between the new order and the click, so the board first learns of it from the
    // synchronisation. Emptying the sounds here means that the ring found later belongs to it.
    takeSounds();

    click(window(), "btnMainTopRefresh");
    EXPECT_THAT(server.lastRequest("CS01_01_V05").params.mid(6), testing::ElementsAre("", "1", "", "", "N"));
    EXPECT_THAT(liveOrders(), Contains(order));
    EXPECT_THAT(takeSounds(), Contains(HasText("WAVE3")));
}

TEST_F(PagesTest, TheStatusBarFollowsTheCash)
{
    start("branch");
    const int balance = server.command("balance", {{"account", "B0001"}}).toInt();
    // Everything but 1,234,500 is transferred away: from a balance of 3,000,000 that would be
    // 1,765,500. The result does not depend on the starting balance.
    server.command("transfer", {{"from", "B0001"}, {"amount", balance - 1'234'500}});
    pass(3s);
    EXPECT_THAT(child<QLabel>(window(), "statusCash")->text(), HasText(":1,234,500"));
}

} // namespace
