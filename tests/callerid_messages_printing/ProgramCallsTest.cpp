#include "callerid_messages_printing/callerid/CID_SETU.h"
#include "callerid_messages_printing/callerid/CidHistory.h"
#include "callerid_messages_printing/messages/MSGLISTU.h"
#include "core/SessionState.h"
#include "core/records/User.h"
#include "core/ugnl.h"
#include "platform/IniFile.h"
#include "support/GridDriver.h"
#include "support/ProgramTest.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using testing::ElementsAre;

namespace {

/// The whole client, with the stand-in's caller-ID server configured.
class ProgramCallsTest : public ProgramTest {
protected:
    ProgramCallsTest()
    {
        GB_FIRST_INSTANCE = true;
        platform::IniFile settings(installation.path("HULPLOR_env.ini"));
        settings.writeString("CID", "USE", "1");
        settings.writeString("CID", "SERVER_IP", "127.0.0.1");
        settings.writeInt("CID", "Port", server.command("callerIdPort").toInt());
    }
};

TEST_F(ProgramCallsTest, ACallOnAStoresLineOpensItsTabAndCanBeTakenAgainFromTheHistory)
{
    start();
    server.command("ringPhone", {{"caller", "01090000001"}, {"called", "027000004"}});
    pass(1s);
    EXPECT_THAT(openTabs(), ElementsAre("027000004"));
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    EXPECT_EQ(child<QLineEdit>(window(), "CTE_CU_NAME")->text(), ST_LIST.find("S000004")->ST_NAME);
    saveScreenshot(window(), "call-opened");

    server.command("ringPhone", {{"caller", "010-7000-0001"}, {"called", "0299990000"}});
    pass(1s);
    EXPECT_EQ(child<QLineEdit>(window(), "CTE_WK_NAME")->text(), "01070000001");
    EXPECT_THAT(openTabs(), ElementsAre("027000004"));
    QWidget* riderPopup = topLevel("FRM_WK_CALL_POP");
    ASSERT_TRUE(riderPopup);
    EXPECT_TRUE(riderPopup->isVisible());
    riderPopup->close();

    auto* history = window().findChild<callerid::CidHistoryPanel*>("CidHistoryPanel");
    ASSERT_TRUE(history);
    click(window(), "CidHistoryPanelTab");
    GridDriver calls(*history, "CTV_CID_VIEW");
    saveScreenshot(window(), "call-history");
    ASSERT_EQ(calls.rowCount(), 2);
    EXPECT_EQ(calls.text(0, "CTV_CID_VIEW_CALLER"), "010-9000-0001");
    calls.doubleClick(0, "CTV_CID_VIEW_CALLER");
    EXPECT_THAT(openTabs(), ElementsAre("027000004", "027000004"));
    history->proc_Load_CidHistory();
    EXPECT_EQ(calls.rowCount(), 3);
}

TEST_F(ProgramCallsTest, ACallOnACallVanStoresLineOpensAQuickTab)
{
    start();
    server.command("ringPhone", {{"caller", "01090000001"}, {"called", "027000011"}});
    pass(1s);
    EXPECT_THAT(openTabs(), ElementsAre("027000011"));
    EXPECT_EQ(pageInFront(), "FRM_ACP");
    auto* sheets = child(window(), "FRM_ACP")->findChild<QTabWidget*>("cxPageControl1");
    ASSERT_TRUE(sheets->currentWidget());
    EXPECT_TRUE(sheets->currentWidget()->findChild<QWidget*>("FRM_ACCEPT_QUICK")
                || sheets->currentWidget()->objectName() == "FRM_ACCEPT_QUICK");
    EXPECT_EQ(server.lastRequest("CS01_03_V02").callType, "ADM3") << "The customer is looked up the quick way.";
}

TEST_F(ProgramCallsTest, AStoppedStoreIsToldOfAndAFullPoolOpensNoSixthTab)
{
    start();
    server.command("ringPhone", {{"caller", "027000019"}, {"called", ""}});
    pass(1s);
    EXPECT_THAT(boxes.take(), ElementsAre("정지된 가맹점입니다.\r\n다른 가맹점을 선택하세요"));
    EXPECT_THAT(openTabs(), ElementsAre("027000019"));

    for (int customer = 1; customer <= 5; ++customer)
        server.command("ringPhone", {{"caller", QString("0109000000%1").arg(customer)}, {"called", "027000004"}});
    pass(1s);
    EXPECT_EQ(openTabs().size(), 5);
    EXPECT_EQ(pageInFront(), "FRM_ACP");
}

TEST_F(ProgramCallsTest, TheSettingsWindowHoldsBothDevicesAndItsSaveConnectsTheServer)
{
    platform::IniFile(installation.path("HULPLOR_env.ini")).writeString("CID", "USE", "0");
    start();
    click(window(), "cxButton7");
    QWidget& settings = *child(window(), "FRM_CONFIG");
    const auto devices = settings.findChildren<TFRM_CID_SET*>();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0]->deviceIndex(), 0);
    EXPECT_EQ(devices[1]->deviceIndex(), 1);

    QWidget& keyPhone = *child(settings, "tabKeyPhone");
    type(keyPhone, "CTE_CID_IP", "127.0.0.1");
    click(keyPhone, "CCB_CID_USE");
    click(keyPhone, "CBT_CU_TEL");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    server.command("ringPhone", {{"caller", "01090000002"}, {"called", "027000004"}});
    pass(1s);
    EXPECT_THAT(openTabs(), ElementsAre("027000004"));
}

TEST_F(ProgramCallsTest, AWaitingMessageIsListedAtTheStartAndAnEndingOneEndsTheProgram)
{
    QStringList fields(31);
    fields[3] = "2";
    fields[4] = "2003";
    fields[5] = "페이 송금 요청";
    fields[7] = "Y";
    fields[8] = "동의";
    server.command("postMessage", {{"fields", QJsonArray::fromStringList(fields)}});
    server.command("postNotice",
                   {{"fields", QJsonArray::fromStringList({"배송그룹공지", "우천 안전 운행", "천천히", "2", "B000001",
                                                           "강남총판", "20260302100000", "2001", "1"})},
                    {"pinned", true}});
    server.command("postNotice",
                   {{"fields", QJsonArray::fromStringList({"플랫폼공지", "점검 안내", "새벽 점검", "9", "SYSTEM",
                                                           "시스템", "20260302100000", "1001", "1"})}});
    USER_SET.NOTICE_ALAM = "1";
    start();
    messages::TFRM_MSGLIST* list = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<messages::TFRM_MSGLIST*>(widget))
            list = found;
    }
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->rowCount(), 1);
    click(window(), "AdvToolPanel2Tab");
    saveScreenshot(window(), "message-panel");
    click(window(), "AdvToolPanel2Tab");
    list->hide();

    // The notice reminds every third second until it is confirmed; the pinned one runs in the ticker.
    pass(3s);
    EXPECT_THAT(takeSounds(), testing::Contains("WAVE0"));
    click(window(), "cxButton5");
    EXPECT_EQ(child<QPushButton>(window(), "dxWheelPicker1")->text(), "우천 안전 운행");
    saveScreenshot(window(), "board-ticker");
    // It blinks, so it may be hidden for the moment.
    child<QPushButton>(window(), "dxWheelPicker1")->click();
    QWidget* viewer = topLevel("FRM_ARTICLE");
    ASSERT_TRUE(viewer);
    EXPECT_TRUE(viewer->isVisible());
    viewer->close();

    QStringList ending(31);
    ending[3] = "2";
    ending[4] = "7001";
    ending[6] = "서버 점검";
    server.command("postMessage", {{"fields", QJsonArray::fromStringList(ending)}});
    pass(6s);
    EXPECT_TRUE(stopped);
    finish();
    EXPECT_THAT(boxes.take(), testing::Contains("서버 점검\r\n프로그램을 종료합니다."));
}

TEST_F(ProgramCallsTest, TheBoardSendsAPreparedMessageAndComposesAFreeOne)
{
    start();
    click(window(), "cxButton5");
    const QString order = server.command("addOrder", {{"status", 3001}, {"rider", "W00001"}}).toString();
    server.command("dispatch", {{"order", order}, {"rider", "W00001"}});
    pass(3s);
    QWidget& page = *child(window(), "FRM_ORD");
    GridDriver orders(page, "CTV_MAIN");
    const auto pick = [&](const QString& caption) {
        orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
        auto* menu = child<QMenu>(page, "PPM_LIST");
        menu->close();
        trigger(*child<QMenu>(*menu, "NEtcDvryMsg"), caption);
    };
    pick("발주가맹점으로 전화주세요.");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(16), "W00001");
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(7), "02-700-0004");

    pick("직접입력");
    QWidget* compose = topLevel("FRM_SEND_MSG");
    ASSERT_TRUE(compose);
    ASSERT_TRUE(compose->isVisible());
    child<QPlainTextEdit>(*compose, "CMM_BODY")->setPlainText("도착하면 전화주세요");
    saveScreenshot(*compose, "compose");
    click(*compose, "cxButton1");
    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    EXPECT_EQ(server.lastRequest("MG00_03_V01").text(4), "도착하면 전화주세요");
    EXPECT_FALSE(compose->isVisible());
}

} // namespace
