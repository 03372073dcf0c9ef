/*
 * Takes in a quick order through the client's windows, finds it on the order board and opens it
 * again from there in two ways. Each step needs the page that the one before it left in front, so
 * the steps cannot change places. The order number is known beforehand, which lets the board be
 * searched for it.
 */
#include "core/ugnl.h"
#include "support/ProgramTest.h"

#include <QLineEdit>
#include <QToolButton>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The number that the stand-in gives the next order.
const QString NextOrder = "260302000031";
const QString CallVan = "S000011";

class QuickOrderTest : public ProgramTest {
protected:
    QuickOrderTest() { start(); }

    // Built anew on each call, so the grid is looked up in the window each time.
    GridDriver board() const { return {*child(window(), "FRM_ORD"), "CTV_MAIN"}; }

    QWidget& entry() const { return shownEntry("FRM_ACCEPT_QUICK"); }
};

TEST_F(QuickOrderTest, IsEnteredShownOnTheBoardAndOpenedFromIt)
{
    boxes.answer("퀵/화물/콜밴");
    click(window(), "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("접수창을 선택하세요."));
    GridDriver stores(entry(), "CTV_STNOLIST");
    stores.doubleClick(stores.rowOf(0, ST_LIST.find(CallVan)->ST_NAME), 0);
    type(entry(), "CTE_CU_TEL", "01012345678");
    click(entry(), "CBT_ADDR");
    type(entry(), "CTE_ADDR_WORD_S2", "역삼동");
    press(entry(), "CTE_ADDR_WORD_S2", Qt::Key_Return);
    GridDriver(entry(), "cxGridADDRGrpAll").click(0, "DESTINATION");
    EXPECT_THAT(child<QLineEdit>(entry(), "CTE_ADDR1")->text(), HasText("역삼동"));
    saveScreenshot(window(), "main-quick-entry");

    click(entry(), "CBT_ACCEPT");
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(pageInFront(), "FRM_ORD");
    pass(3s);
    const int row = board().rowOf("CTV_MAIN_ORD_NO", NextOrder);
    // Fatal, because the clicks below use this row.
    ASSERT_GE(row, 0);

    board().doubleClick(row, "CTV_MAIN_STATUS_CD");
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    EXPECT_THAT(child<QLineEdit>(entry(), "CTE_ADDR1")->text(), HasText("역삼동"));
    // Typed as 01012345678, shown in groups of 3, 4 and 4 digits.
    EXPECT_EQ(child<QLineEdit>(entry(), "CTE_CU_TEL")->text(), "010-1234-5678");
    saveScreenshot(window(), "main-quick-modify");
    // Brings the board back to the front for the second way in.
    click(entry(), "CBT_10010");
    EXPECT_EQ(pageInFront(), "FRM_ORD");

    // The top bar's hidden "수정" opens the selected order by its kind too.
    board().click(row, "CTV_MAIN_STATUS_CD");
    child<QToolButton>(window().topBar(), "cxButton2")->click();
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    EXPECT_THAT(child<QLineEdit>(entry(), "CTE_ADDR1")->text(), HasText("역삼동"));
    click(entry(), "CBT_10010");
}

} // namespace
