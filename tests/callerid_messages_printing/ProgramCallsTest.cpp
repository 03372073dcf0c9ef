#include "callerid_messages_printing/callerid/CidHistory.h"
#include "callerid_messages_printing/messages/MSGLISTU.h"
#include "core/SessionState.h"
#include "core/ugnl.h"
#include "platform/IniFile.h"
#include "support/GridDriver.h"
#include "support/ProgramTest.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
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

    QStringList openTabs() const
    {
        auto& sheets = *child(window(), "FRM_ACP")->findChild<QTabWidget*>("cxPageControl1");
        QStringList captions;
        for (int sheet = 0; sheet < sheets.count(); ++sheet) {
            if (sheets.isTabVisible(sheet))
                captions << sheets.tabText(sheet);
        }
        return captions;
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
    QWidget* riderPopup = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "FRM_WK_CALL_POP")
            riderPopup = widget;
    }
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

TEST_F(ProgramCallsTest, AWaitingMessageIsListedAtTheStartAndAnEndingOneEndsTheProgram)
{
    QStringList fields(31);
    fields[3] = "2";
    fields[4] = "2003";
    fields[5] = "페이 송금 요청";
    fields[7] = "Y";
    fields[8] = "동의";
    server.command("postMessage", {{"fields", QJsonArray::fromStringList(fields)}});
    start();
    auto* list = qApp->findChild<messages::TFRM_MSGLIST*>();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<messages::TFRM_MSGLIST*>(widget))
            list = found;
    }
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->rowCount(), 1);
    list->hide();
    click(window(), "AdvToolPanel2Tab");
    saveScreenshot(window(), "message-panel");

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

    pick("직접입력");
    QWidget* compose = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "FRM_SEND_MSG")
            compose = widget;
    }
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
