#include "StoreInfoTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RestrictionTest : public StoreInfoTest {
protected:
    GridDriver pairs() const { return grid("cxGridWkLimitList"); }
    GridDriver history() const { return grid("cxGridWkLimitHistory"); }

    QString offeredChanges() const
    {
        QString captions;
        for (const char* button : {"btnWkLimitRSTR_0", "btnWkLimitRSTR_1"})
            captions += child(*page, button)->isVisible() ? textOf(button) : "";
        return captions;
    }
};

TEST_F(RestrictionTest, ARestrictionIsLoweredAndShowsInTheHistory)
{
    open("cxTabSheet1");
    EXPECT_EQ(server.lastRequest("CS07_34_V01").val, "B0001│");
    const int row = pairs().rowOf("WLL_WK_RSTR_CNT", "1");
    pairs().click(row, "WLL_WK_NAME");
    const QString pair = server.lastRequest("CS07_33_V01").val;
    EXPECT_TRUE(pair.startsWith(pairs().text(row, "WLL_WK_CODE") + "│S"));
    EXPECT_EQ(offeredChanges(), "없음변경경고변경");
    saveScreenshot(*page, "storeinfo-restrictions");

    click(*page, "btnWkLimitRSTR_1");
    EXPECT_EQ(server.lastRequest("CS07_35_V01").val, "head│" + pair + "1││");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    EXPECT_EQ(history().rowCount(), 0);
    EXPECT_EQ(offeredChanges(), "");

    pairs().click(row, "WLL_WK_NAME");
    EXPECT_EQ(offeredChanges(), "없음변경");
    EXPECT_THAT(history().texts("WLH_RSTR_TYPE"), ElementsAre("경고변경", "제한변경", "경고변경"));
    EXPECT_THAT(history().texts("WLH_RSTR_MEMO"), ElementsAre("", "고객 불만 접수", "픽업 지연"));
    click(*page, "btnWkLimitRSTR_0");
    pairs().click(row, "WLL_WK_NAME");
    EXPECT_EQ(offeredChanges(), "");
}

TEST_F(RestrictionTest, TheStoreConditionOutlastsAReloadAndARefusalKeepsEarlierRows)
{
    const ScriptedReply rows{.rows1 = {{"W1", "S000005", "2", "x", "1", "", "그룹", "김", "나 가게"},
                                       {"W2", "S000004", "1", "3", "0", "", "그룹", "이", "가 가게"}}};
    open("cxTabSheet1");
    server.scriptPackets("CS07_34_V01", {rows, {.code = "0", .message = "중단"}});
    click(*page, "btnWkLimitSearch");
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n중단"));
    EXPECT_THAT(pairs().texts("WLL_WK_WARN_CNT"), ElementsAre("3", "0"));

    pickStore("cbWkLimitST", Shop);
    server.script("CS07_34_V01", rows);
    click(*page, "btnWkLimitSearch");
    EXPECT_THAT(pairs().texts("WLL_WK_CODE"), ElementsAre("W2"));
    choose(*page, "cbWkLimitST", "전체");
    EXPECT_EQ(pairs().rowCount(), 2);
    EXPECT_THAT(boxes.take(), IsEmpty());
}

} // namespace
