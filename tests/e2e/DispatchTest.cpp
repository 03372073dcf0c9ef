#include "support/ProgramTest.h"

#include <QMenu>

using testing::ElementsAre;

namespace {

using DispatchTest = ProgramTest;

TEST_F(DispatchTest, ARequestIsHandedToARiderFromTheBoard)
{
    start();
    click(window(), "cxButton5");
    const QString order = server.command("addOrder", {{"status", 2001}}).toString();
    pass(3s);

    QWidget& page = *child(window(), "FRM_ORD");
    GridDriver orders(page, "CTV_MAIN");
    orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
    auto* menu = child<QMenu>(page, "PPM_LIST");
    saveScreenshot(*menu, "row-menu");
    menu->close();
    trigger(*menu, "배송원배차");
    GridDriver(page, "CTV_DVRY_VIEW").click(0, "CDV_SELECT_BAECHA");
    pass(3s);

    EXPECT_THAT(boxes.take(), ElementsAre("배차되었습니다."));
    // The row is looked up again by order number, because the dispatch may have moved it in the
    // grid.
    EXPECT_EQ(orders.text(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD"), "배차");
}

} // namespace
