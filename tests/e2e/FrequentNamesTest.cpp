/*
 * Saves a place name for one store on the store page, then builds a separate intake browser for
 * the same store and expects the name among its groups and its places.
 */
#include "core/records/Store.h"
#include "intake/address/FrequentPlaceBrowser.h"
#include "widgets/TextEdit.h"

#include "support/ProgramTest.h"

#include <QTabWidget>

namespace {

using FrequentNamesTest = ProgramTest;

TEST_F(FrequentNamesTest, ASavedNameIsAmongTheIntakesFrequentPlaces)
{
    start();
    click(window(), "btnMainTopMyInfo");
    QWidget& page = *child(window(), "FRM_STOREINFO");
    child<QTabWidget>(page, "CPC_STORE")->setCurrentIndex(1);
    child<QTabWidget>(page, "cxPageControl1")->setCurrentIndex(1);
    choose(page, "CCB_ADDR_GRP_ST", ST_LIST.find("S000004")->ST_NAME);
    type(page, "CTE_ADDR_WORD_S2", "논현다솜빌딩");
    click(page, "btnGrpAddrFind");
    click(page, "CCK_GRP_ALL_ADDR");
    click(page, "cxButton13");
    click(page, "btnAreaGrpInfoSave");
    // Checked before the window is widened for the picture: working through the page must not have
    // stretched it.
    EXPECT_EQ(window().size(), QSize(1200, 768));
    window().resize(1920, 1080);
    QCoreApplication::processEvents();
    saveScreenshot(window(), "main-storeinfo-wide");

    // Declared before the browser that receives its address, so it is destroyed after it.
    TextEdit search;
    intake::FrequentPlaceBrowser places({}, &search);
    places.setStore("S000004");
    EXPECT_THAT(GridDriver(places, "CTV_ADDR_GRP").texts(0), testing::Contains("논현다솜빌딩"));
    EXPECT_THAT(GridDriver(places, "CTV_ADDR_WORD").texts("PLACE"), testing::Contains(HasText("논현다솜빌딩")));
    EXPECT_THAT(boxes.take(), testing::IsEmpty());
}

} // namespace
