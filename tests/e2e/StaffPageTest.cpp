/*
 * Checks that the staff page, left and opened again, still shows the riders of its one search
 * without asking the server again.
 */
#include "support/ProgramTest.h"

using StaffPageTest = ProgramTest;

TEST_F(StaffPageTest, KeepsItsRidersBetweenVisits)
{
    start("branch");
    click(window(), "btnMainTopWorker");
    QWidget& page = *child(window(), "FRM_PEOPLE_NEW");
    // Opening the page asks for nothing by itself; the click on CBT_SEARCH0 brings the one request
    // counted below.
    EXPECT_THAT(server.requests("CS07_01_V02"), testing::IsEmpty());
    click(page, "CBT_SEARCH0");

    click(window(), "cxButton3");
    click(window(), "btnMainTopWorker");
    GridDriver riders(page, "CTV_PEOPLE_VIEW");
    EXPECT_EQ(riders.rowCount(), 6);
    EXPECT_EQ(server.requests("CS07_01_V02").size(), 1);
    saveScreenshot(window(), "main-staff");

    // The program is to end cleanly with this popup still open.
    riders.click(0, "NAME");
    click(page, "cxButton7");
    EXPECT_TRUE(child(page, "FRM_PPL_WK_WKGRP")->isVisible());
}
