/*
 * Checks how the pool opens, numbers, orders and closes the tabs of entry windows. Tests call the
 * pool directly for new orders, calls and changes, then read the tab captions and the boxes
 * raised. Global flags such as GS_ACTIVE_FORM and GB_QUICK_ST_EXIST steer the pool, so they are
 * set before the call that depends on them.
 */
#include "core/ugnl.h"
#include "intake/window/EntryTest.h"

using intake::OrderSource;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EntryPoolTest = EntryTest;

// An entry window without content for the quick maker. Closing it emits closed() at once and asks
// nothing, so closeAll() can empty the tabs in one go.
class BlankWindow : public intake::EntryWindow {
public:
    void proc_Init() override {}
    void proc_Acc_init(const intake::IncomingCall&) override {}
    void proc_Init(const intake::OrderToModify&) override {}
    void proc_Close_Acc() override { emit closed(); }
    void showBalances() override {}
};

TEST_F(EntryPoolTest, FiveWindowsOpenAndTheLastToCloseLeadsBack)
{
    QList<OrderSource> returns;
    QObject::connect(&pool, &intake::EntryPool::returnWanted, [&](OrderSource page) { returns << page; });
    GS_ACTIVE_FORM = "FRM_ORD_OLD";
    // The sixth attempt must add no tab.
    for (int attempt = 0; attempt < 6; ++attempt)
        pool.openNewOrder();
    EXPECT_THAT(openTabs(), ElementsAre("접수1", "접수2", "접수3", "접수4", "접수5"));
    EXPECT_FALSE(pool.func_CheckAccepWindow());
    EXPECT_THAT(boxes.take(), ElementsAre("접수창을 모두 닫은 뒤 동기화 하세요."));

    // The list is checked before each close, the fifth included, so the signal can only have come
    // from closing the last window.
    for (int open = 5; open > 0; --open) {
        EXPECT_THAT(returns, IsEmpty());
        click("CBT_CLOSE");
    }
    EXPECT_THAT(returns, ElementsAre(OrderSource::PastOrders));
    EXPECT_TRUE(pool.func_CheckAccepWindow());

    USER_INFO.UserAuthGrade = 4;
    pool.openNewOrder();
    openOrder(addOrder(1001));
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(EntryPoolTest, ACallUnderTheBoxOfAnotherGetsItsOwnWindow)
{
    // The second call arrives while the box about the first one's store is open. Each must end up
    // in a tab of its own, the first call's tab staying in front of the later one in the row.
    boxes.duringNext([this](QDialog&) { takeCall(Chicken); });
    EXPECT_TRUE(pool.openForCall({.storeCode = "S000019", .tabCaption = "027000019", .storeIsKnown = true}));
    EXPECT_THAT(boxes.take(), ElementsAre("정지된 가맹점입니다.\r\n다른 가맹점을 선택하세요"));
    EXPECT_THAT(openTabs(), ElementsAre("027000019", "01011112222"));
    EXPECT_EQ(pageInFront(), "발주가맹점");
    EXPECT_FALSE(pool.openForCall({.storeCode = Parcels}));
}

TEST_F(EntryPoolTest, QuickWindowsHaveSheetsOfTheirOwn)
{
    pool.setQuickWindowMaker([](intake::EntryMode, QWidget*) { return new BlankWindow; });
    pool.proc_Ord_Modify_Quick({.status = "2001", .todayNumber = "12"});
    EXPECT_FALSE(pool.func_CheckAccepWindow());
    GB_QUICK_ST_EXIST = true;
    boxes.answer("퀵/화물/콜밴");
    pool.openNewOrder();
    pool.openForCall({.storeCode = "S000010", .tabCaption = "027000010"});
    EXPECT_THAT(boxes.take(), ElementsAre("수정창을 닫은 뒤 동기화 하세요.", "접수창을 선택하세요."));
    // The first new quick window is 접수6, since 접수1 to 접수5 belong to the other kind. The change
    // window was opened first but stands last.
    EXPECT_THAT(openTabs(), ElementsAre("접수6", "027000010", "수정[요청-12]"));
    pool.closeAll();
    EXPECT_THAT(openTabs(), IsEmpty());
}

TEST_F(EntryPoolTest, TabLeadsThroughTheFormToTheButtons)
{
    pool.openNewOrder();
    QStringList stops;
    // The step limit ends the walk if the focus never reaches CBT_ACCEPT. Stops outside mainStops
    // are dropped afterwards, so a new field between them does not break the test, but a changed
    // order does.
    for (int step = 0; step < 25 && !stops.contains("CBT_ACCEPT"); ++step) {
        QWidget* focused = window().window()->focusWidget();
        stops << focused->objectName();
        press(focused, Qt::Key_Tab);
    }
    const QStringList mainStops{"CTE_CU_TEL",    "CM_ADDR_DETAIL", "CM_ETC",
                                "CCR_GOODS_AMT", "CCR_DOWN_AMT",   "CBT_ACCEPT"};
    stops.removeIf([&](const QString& stop) { return !mainStops.contains(stop); });
    EXPECT_EQ(stops, mainStops);
}

} // namespace
