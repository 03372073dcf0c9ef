#include "SettingsTest.h"

#include "core/records/Devices.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"

#include <QComboBox>
#include <QTabWidget>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AppLinkTest : public SettingsTest {
protected:
    AppLinkTest() { start("operator"); }

    QWidget& openPage()
    {
        openSettings();
        auto* pages = child<QTabWidget>(window(), "pgcConfig");
        QWidget* page = child<QWidget>(*pages, "tabAppLink");
        pages->setCurrentWidget(page);
        return *page;
    }

    GridDriver matching() { return GridDriver(window(), "CTV_TRS_ST_NAME"); }

    QStringList sentLinks()
    {
        QStringList sent;
        for (const standin::Request& request : server.requests("CS05_02_V01"))
            sent << request.params.join(u'|');
        return sent;
    }
};

TEST_F(AppLinkTest, NewAndChangedNamesAreSentAndKeptWhatTheServerAccepts)
{
    TST_LIST& first = ST_LIST.begin()[0];
    TST_LIST& second = ST_LIST.begin()[1];
    first.BM_NO = "00071";
    first.BM_NAME = "옛 이름";
    first.YG_NO = "00072";
    first.YG_NAME = "그대로";
    second.BT_NO = "00073";
    second.BT_NAME = "지울 이름";
    QWidget& page = openPage();
    saveScreenshot(window(), "settings-app-link");

    GridDriver grid = matching();
    grid.edit(0, "BM_NAME", "새 이름");
    grid.edit(0, "BT_NAME", "배달통 가게");
    grid.edit(1, "BT_NAME", "");
    click(page, "cxButton4");

    const QString user = USER_INFO.ID;
    EXPECT_THAT(sentLinks(), ElementsAre(user + "|2|00071|" + first.ST_CODE + "|1|새 이름",
                                         user + "|1||" + first.ST_CODE + "|3|배달통 가게"));
    EXPECT_THAT(boxes.take(), ElementsAre("모두 전송했습니다"));
    EXPECT_EQ(first.BM_NAME, "새 이름");
    EXPECT_EQ(first.BM_NO, "00071");
    EXPECT_FALSE(first.BT_NO.isEmpty()) << "A new link takes the number that the server gave.";
    EXPECT_EQ(second.BT_NAME, "지울 이름") << "An emptied name removes no link.";
    EXPECT_EQ(matching().text(1, "BT_NAME"), "지울 이름") << "The grid shows the cache again.";
}

TEST_F(AppLinkTest, ARefusalIsShownAndTheRunGoesOnButNoReplyEndsIt)
{
    QWidget& page = openPage();
    GridDriver grid = matching();
    grid.edit(0, "BM_NAME", "하나");
    grid.edit(0, "YG_NAME", "둘");
    grid.edit(1, "BM_NAME", "셋");
    server.script("CS05_02_V01", {.code = "0", .message = "중복된 이름"});
    click(page, "cxButton4");
    EXPECT_THAT(boxes.take(), ElementsAre("실패했습니다.\r\n중복된 이름", "모두 전송했습니다"));
    EXPECT_EQ(sentLinks().size(), 3);
    EXPECT_TRUE(ST_LIST.begin()[0].BM_NO.isEmpty()) << "A refused new link is tried again at the next save.";
    EXPECT_EQ(matching().text(0, "BM_NAME"), "");

    server.clearRequests();
    matching().edit(0, "BM_NAME", "하나");
    matching().edit(1, "YG_NAME", "넷");
    server.fault("CS05_02_V01", {.requestLost = true});
    click(page, "cxButton4");
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_EQ(sentLinks().size(), 1);
    EXPECT_THAT(installation.log(), testing::Contains(HasText("CS05_02_V01 " + USER_INFO.ID + "│1│")));
    EXPECT_EQ(matching().text(0, "BM_NAME"), "하나") << "Without a reply the grid is not reloaded.";
}

TEST_F(AppLinkTest, APortThatIsAwayStaysChosenAndIsKeptBySaving)
{
    COM_CID_INFO_B.back().COMNAME = "COM7";
    QWidget& page = openPage();
    EXPECT_EQ(child<QComboBox>(page, "CCB_COM_PORT")->currentText(), "COM7");
    click(page, "cxButton4");
    EXPECT_THAT(boxes.take(), ElementsAre("모두 전송했습니다"));
    EXPECT_EQ(stored("DELIVERY_SET", "COMNAME"), "COM7");
    EXPECT_EQ(COM_CID_INFO_B.back().COMNAME, "COM7");
}

TEST_F(AppLinkTest, TheLinkAndTheAccountNeedThePlatformAndAnEmptyAccountIsNotInUse)
{
    USER_INFO.CHARGE_POS_YN = "N";
    QWidget& page = openPage();
    click(page, "CCB_OTHER_APP_USE");
    click(page, "CKB_BT_USE");
    EXPECT_THAT(boxes.take(),
                ElementsAre("플래폼 기능을 사용해야 설정할수 있습니다.", "플래폼 기능을 사용해야 설정할수 있습니다."));
    EXPECT_EQ(stored("DELIVERY_SET", "USE_YN"), "N");
    EXPECT_EQ(stored("User", "BT_USE"), "0");

    USER_INFO.CHARGE_POS_YN = "Y";
    click(page, "CKB_BT_USE");
    EXPECT_EQ(stored("User", "BT_USE"), "1");
    click(page, "cxButton5");
    EXPECT_EQ(stored("User", "BT_USE"), "0") << "Neither an ID nor a password.";

    click(page, "CRB_DLVY_TYPE_PRT");
    EXPECT_EQ(stored("DELIVERY_SET", "ITYPE"), "0");
    EXPECT_TRUE(child<QWidget>(page, "CBT_CHECK")->isVisible());
    click(page, "CRB_DLVY_TYPE_AUTO");
    EXPECT_EQ(stored("DELIVERY_SET", "ITYPE"), "1");
    EXPECT_FALSE(child<QWidget>(page, "CBT_CHECK")->isVisible());
}

} // namespace
