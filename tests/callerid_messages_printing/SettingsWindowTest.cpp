#include "SettingsTest.h"

#include "core/domain/AreaInfo.h"
#include "core/records/Devices.h"
#include "core/records/User.h"
#include "orderboard/ORDU.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/past/ORD_OLDU.h"
#include "support/Screenshot.h"
#include "widgets/TextEdit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class SettingsWindowTest : public SettingsTest {
protected:
    void showPage(const QString& sheet)
    {
        auto* pages = child<QTabWidget>(window(), "pgcConfig");
        pages->setCurrentWidget(child<QWidget>(*pages, sheet));
    }

    bool checked(const QString& name) { return child<QAbstractButton>(window(), name)->isChecked(); }

    /// The point size in which the grid paints its cells.
    static int fontSize(const GridView& grid) { return grid.findChild<QAbstractScrollArea*>()->font().pointSize(); }
};

bool isShown(const GridView& grid, const QString& caption)
{
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.column(column).caption == caption)
            return grid.column(column).visibility == ColumnVisibility::Shown;
    }
    throw std::runtime_error("No column " + caption.toStdString());
}

TEST_F(SettingsWindowTest, EveryOptionIsWrittenAtOnceAndShownAgainAfterARestart)
{
    start("operator");
    openSettings();
    saveScreenshot(window(), "settings-basic");
    struct Change {
        QString page;
        QString control;
        QString choice; ///< A combo's item; empty for a click.
        QString section;
        QString key;
        QString value;
        bool ticked = true; ///< How the control shows the value.
    };
    const Change changes[] = {
        {"tabBasic", "CCB_ALAM_LOGIN", "", "User", "Alam_Login", "0", false},
        {"tabBasic", "CCB_ALAM_1001", "", "User", "Alam_1001", "1"},
        {"tabBasic", "CCB_ALAM_4001", "", "User", "Alam_4001", "1"},
        {"tabBasic", "chkAlarmMessage", "", "User", "Alam_Message", "1"},
        {"tabBasic", "CCB_AUTO_CLOSE", "", "User", "MsgClose", "0", false},
        {"tabBasic", "CRB_MSG_TIME3", "", "User", "MsgTime", "2000"},
        {"tabBasic", "cxRadioButton1", "", "User", "NOTICE_ALAM", "0"},
        {"tabBasic", "CCB_FONT_SIZE", "12", "User", "FONT_SIZE", "12"},
        {"tabBasic", "chkMenuNewPop", "", "User", "MenuPopup", "Y"},
        {"tabBasic", "chkSearchAutoDaum", "", "User", "SearchAutoDaum", "N", false},
        {"tabBasic", "chkViewAddrDetail", "", "User", "ViewAddrDetail", "N", false},
        {"tabBasic", "radOrdWkControl", "", "User", "VIEW_WORK_CONTROL", "1"},
        {"tabBasic", "radWorkWkControl2001Left", "", "User", "WorkWkControlView", "2"},
        {"tabBasic", "ccbNormalBColor", "노랑", "User", "ColorNormalB", "clYellow"},
        {"tabBasic", "ccbOrdDvryNotAddrBColor", "하늘", "User", "ColorOrdDvryNoAddrB", "clAqua"},
        {"tabBasic2", "radOrdFocusViewPos", "", "User", "ORDER_FOCUS_VIEW", "1"},
        {"tabBasic2", "radCookDateView2", "", "User", "COOK_VIEW_TYPE", "2"},
        {"tabBasic2", "radTimeViewFull1", "", "User", "ORDER_TIME_VIEW_1", "1"},
        {"tabBasic2", "crBtnAddTime1001", "", "User", "AddTimeViewType", "1"},
    };
    for (const Change& change : changes) {
        showPage(change.page);
        if (change.choice.isEmpty())
            click(window(), change.control);
        else
            choose(window(), change.control, change.choice);
        EXPECT_EQ(stored(change.section, change.key), change.value) << change.control.toStdString();
    }
    EXPECT_THAT(boxes.take(), ElementsAre("프로그램을 재시작 하여야 정상적으로 적용됩니다.",
                                          "프로그램을 재시작 하여야 정상적으로 적용됩니다.",
                                          "배달 && 테이크에서 초기화 검색 이후 적용됩니다."));
    EXPECT_EQ(USER_SET.MsgTime, 2000);
    EXPECT_EQ(USER_SET.ColorNormalB, QColor(Qt::yellow));
    EXPECT_EQ(fontSize(child<TFRM_ORD>(window(), "FRM_ORD")->liveGrid()), 12) << "The size acts at once.";

    finish();
    start("operator");
    openSettings();
    for (const Change& change : changes) {
        EXPECT_EQ(stored(change.section, change.key), change.value) << change.control.toStdString();
        if (change.choice.isEmpty()) {
            EXPECT_EQ(checked(change.control), change.ticked) << change.control.toStdString();
        } else {
            EXPECT_EQ(child<QComboBox>(window(), change.control)->currentText(), change.choice);
        }
    }
    EXPECT_EQ(USER_SET.ORDER_TIME_VIEW.left(4), "0100");
    window().resize(1920, 1080);
    saveScreenshot(window(), "settings-basic-large");
    showPage("tabBasic2");
    saveScreenshot(window(), "settings-basic2-large");
    EXPECT_EQ(USER_SET.ColorOrdDvryNoAddrB, QColor(0x00, 0xFF, 0xFF));
}

TEST_F(SettingsWindowTest, TheEditorInstallerAndTheCompanionProgramSayWhenTheyCannotBeStarted)
{
    start("branch");
    TFRM_CONFIG& settings = openSettings();
    // Neither file can be run: the installer has no program to open it, the companion is no program at all.
    for (const QString name : {"acroedit_setup.exe", "QUASTEL.exe"}) {
        QFile file(installation.path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("MZ");
    }
    click(settings, "cxButton2");
    EXPECT_THAT(documents.take(), ElementsAre(installation.path("acroedit_setup.exe")));
    EXPECT_THAT(boxes.take(), IsEmpty());

    QDesktopServices::unsetUrlHandler("file");
    click(settings, "cxButton2");
    click(settings, "btnTransApp");
    EXPECT_THAT(boxes.take(), ElementsAre("설치 파일을 열지 못했습니다.", "프로그램을 실행하지 못했습니다."));
}

TEST_F(SettingsWindowTest, WithoutASettingsFileTheColoursAreWrittenWithTheirDefaults)
{
    start("operator");
    for (const QString key : {"ColorNormalB", "ColorNormalF", "ColorOrdStNoChkB", "ColorOrdStNoChkF",
                              "ColorOrdDvryNoAddrB", "ColorOrdCardCancelF"})
        ASSERT_EQ(stored("User", key), "<none>");
    openSettings();
    EXPECT_EQ(stored("User", "ColorNormalB"), "clWhite");
    EXPECT_EQ(stored("User", "ColorNormalF"), "clBlack");
    EXPECT_EQ(stored("User", "ColorOrdStNoChkB"), "clBlue");
    EXPECT_EQ(stored("User", "ColorOrdStNoChkF"), "clYellow");
    EXPECT_EQ(stored("User", "ColorOrdDvryNoAddrB"), "$000080FF");
    EXPECT_EQ(stored("User", "ColorOrdCardCancelF"), "clRed");
    EXPECT_EQ(child<QComboBox>(window(), "ccbOrdDvryNotAddrBColor")->currentText(), "주황");
}

TEST_F(SettingsWindowTest, AHiddenColumnLeavesAllThreeOrderGridsAndStaysHidden)
{
    start("operator");
    click(window(), "cxButton14");
    const auto* pastOrders = child<TFRM_ORD_OLD>(window(), "FRM_ORD_OLD");
    const auto* board = child<TFRM_ORD>(window(), "FRM_ORD");
    const auto shown = [&] {
        QList<bool> states;
        for (const board::OrderGrid* grid : {&board->liveGrid(), &board->completedGrid(), &pastOrders->grid()})
            states << isShown(*grid, "도착지");
        return states;
    };
    ASSERT_THAT(shown(), ElementsAre(true, true, true));

    openSettings();
    auto* columns = child<QListWidget>(window(), "CHK_ORD_GRID");
    const auto entries = columns->findItems("도착지", Qt::MatchExactly);
    ASSERT_EQ(entries.size(), 1);
    entries.front()->setCheckState(Qt::Checked);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    EXPECT_EQ(stored("ORD_COLUMN", "도착지"), "0");
    EXPECT_EQ(stored("ORD_COLUMN", "주문번호"), "1");
    choose(window(), "CCB_FONT_SIZE", "13");
    EXPECT_EQ(fontSize(pastOrders->grid()), 13) << "The past orders take the size at once too.";

    click(window(), "cxButton5");
    EXPECT_THAT(shown(), ElementsAre(false, false, false)) << "The saved layouts keep it hidden.";
    finish();
    start("operator");
    click(window(), "cxButton14");
    pastOrders = child<TFRM_ORD_OLD>(window(), "FRM_ORD_OLD");
    board = child<TFRM_ORD>(window(), "FRM_ORD");
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    openSettings();
    EXPECT_EQ(child<QListWidget>(window(), "CHK_ORD_GRID")->findItems("도착지", Qt::MatchExactly).front()->checkState(),
              Qt::Checked);
}

TEST_F(SettingsWindowTest, PasswordsAreUnreadableInTheFileAndComeBackAfterARestart)
{
    start("operator");
    TFRM_CONFIG& settings = openSettings();
    QSignalSpy logins(&settings, &TFRM_CONFIG::telecomLoginRequested);
    showPage("tabCid");
    click(window(), "CCB_KT_USE");
    type(window(), "CTE_KT_ID", "ktuser");
    type(window(), "CTE_KT_PW", "kt-Secret-77");
    click(*child(window(), "tabKeyPhone"), "cxButton1");
    EXPECT_EQ(logins.count(), 1);

    showPage("tabAppLink");
    click(window(), "CKB_BT_USE");
    type(window(), "CTE_BT_ID", "btuser");
    type(window(), "CTE_BT_PW", "bt-Secret-88");
    click(*child(window(), "tabAppLink"), "cxButton5");
    // The telecom login is really tried, and this machine has no telecom caller-ID service.
    EXPECT_THAT(boxes.take(), ElementsAre("API 환경 정보 얻지 못함(실행되는 경로)", "저장했습니다.", "저장했습니다."));

    const QString file = fileText();
    EXPECT_THAT(file.toStdString(), Not(testing::HasSubstr("Secret")));
    EXPECT_THAT(file.toStdString(), testing::HasSubstr("ktuser"));
    finish();
    CID_KT_INFO = {};
    USER_SET.BT_PW = "";
    start("operator");
    EXPECT_EQ(CID_KT_INFO.PW, "kt-Secret-77");
    EXPECT_EQ(USER_SET.BT_PW, "bt-Secret-88");
    EXPECT_EQ(USER_SET.BT_USE, 1);
    openSettings();
    EXPECT_EQ(child<TextEdit>(window(), "CTE_KT_PW")->text(), "kt-Secret-77");
    EXPECT_TRUE(checked("CCB_KT_USE"));
}

TEST_F(SettingsWindowTest, TheCallerIdServerIsChosenByNameAndSavedForAConnection)
{
    start("operator");
    TFRM_CONFIG& settings = openSettings();
    QSignalSpy connections(&settings, &TFRM_CONFIG::cidServerConnectRequested);
    showPage("tabCid");
    auto* servers = child<QComboBox>(window(), "CCB_CID_IP");
    ASSERT_GE(servers->count(), 2) << "The configuration names a caller-ID server.";
    EXPECT_EQ(servers->itemText(0), "직접입력");
    EXPECT_EQ(servers->currentIndex(), 0);

    choose(servers, servers->itemText(1));
    const QString address = child<TextEdit>(window(), "CTE_CID_IP")->text();
    EXPECT_FALSE(address.isEmpty());
    EXPECT_EQ(stored("CID", "SVR_NAME"), servers->itemText(1));
    EXPECT_EQ(stored("CID", "SERVER_IP"), address);

    QWidget* page = child<QWidget>(window(), "tabKeyPhone");
    click(*page, "CCB_CID_USE");
    type(*page, "CTE_CID_STATION", "201");
    click(*page, "CBT_CU_TEL");
    EXPECT_EQ(connections.count(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    EXPECT_EQ(stored("CID", "USE"), "1");
    EXPECT_EQ(stored("CID", "NaeSun"), "201");
    saveScreenshot(window(), "settings-cid");

    choose(servers, "직접입력");
    EXPECT_EQ(child<TextEdit>(window(), "CTE_CID_IP")->text(), "");
    EXPECT_EQ(stored("CID", "SVR_NAME"), "직접입력");
}

TEST_F(SettingsWindowTest, ASaveThatFailsShowsItsFailureAndNothingElse)
{
    start("operator");
    TFRM_CONFIG& settings = openSettings();
    QSignalSpy connections(&settings, &TFRM_CONFIG::cidServerConnectRequested);
    QSignalSpy logins(&settings, &TFRM_CONFIG::telecomLoginRequested);
    showPage("tabCid");
    click(window(), "CCB_CID_USE");
    click(window(), "CCB_KT_USE");
    showPage("tabAppLink");
    click(window(), "CKB_BT_USE");
    type(window(), "CTE_BT_ID", "btuser");
    showPage("tabBasic");
    const QString otherControlMap = checked("radOrdWkControl") ? "radWorkWkControl" : "radOrdWkControl";
    showPage("tabBasic2");
    const QString otherTimeView = checked("radTimeViewFull2") ? "radTimeViewHourMinute2" : "radTimeViewFull2";
    boxes.take();

    const BlockedSettingsFile blocked;
    showPage("tabCid");
    click(*child(window(), "tabKeyPhone"), "CBT_CU_TEL");
    click(*child(window(), "tabKeyPhone"), "cxButton1");
    click(*child(window(), "FRM_CID_SET1"), "CBT_SAVE");
    showPage("tabAppLink");
    click(*child(window(), "tabAppLink"), "cxButton5");
    click(*child(window(), "tabAppLink"), "cxButton4");
    showPage("tabBasic");
    click(window(), otherControlMap);
    showPage("tabBasic2");
    click(window(), otherTimeView);
    const auto failed = HasText("저장에 실패하였습니다.");
    EXPECT_THAT(boxes.take(), ElementsAre(failed, failed, failed, failed, failed, failed, failed));
    EXPECT_EQ(connections.count(), 0);
    EXPECT_EQ(logins.count(), 0);
}

TEST_F(SettingsWindowTest, ValuesThatNoControlOffersShowNoneOrTheFirstAndStayUntilChosen)
{
    start("operator");
    USER_SET.FONT_SIZE = 20;
    USER_SET.MsgTime = 1200;
    USER_SET.Alam_Login = "0";
    ENV_INI->writeString("ORD_COLUMN", "도착지", "1");
    ENV_INI->writeString("ORD_COLUMN", "없어진 컬럼", "0");
    openSettings();
    EXPECT_EQ(child<QComboBox>(window(), "CCB_FONT_SIZE")->currentText(), "8");
    EXPECT_EQ(USER_SET.FONT_SIZE, 20);
    EXPECT_FALSE(checked("CRB_MSG_TIME1") || checked("CRB_MSG_TIME2") || checked("CRB_MSG_TIME3"));
    EXPECT_EQ(USER_SET.MsgTime, 1200);
    EXPECT_FALSE(checked("CCB_ALAM_LOGIN"));

    auto* columns = child<QListWidget>(window(), "CHK_ORD_GRID");
    EXPECT_EQ(columns->findItems("도착지", Qt::MatchExactly).front()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(columns->findItems("없어진 컬럼", Qt::MatchExactly).isEmpty());
    columns->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(stored("ORD_COLUMN", "없어진 컬럼"), "<none>") << "The list rewrites the whole section.";
}

TEST_F(SettingsWindowTest, AreasAreSavedForTheRunMode)
{
    start("operator");
    openSettings();
    showPage("tabAreas");
    saveScreenshot(window(), "settings-areas");
    const bool seoul = checked("chkAddr01");
    click(window(), "chkAddr01");
    click(window(), "CBT_ADDR_SAVE");
    EXPECT_THAT(boxes.take(), ElementsAre("주소검색에 사용되는 지역 정보가 변경되었습니다.\r\n프로그램을 다시 "
                                          "시작해야 적용됩니다."));
    EXPECT_NE(GS_AREA[0], seoul);
    const platform::IniFile areas(GS_EXE_PATH + "addr_info.ini");
    EXPECT_EQ(areas.readString("AREA", (USER_INFO.GUBUN == u"T" ? "TADDR1" : "ADDR1")), seoul ? "N" : "Y");
    if (USER_INFO.GUBUN == u"T") {
        EXPECT_FALSE(child<QCheckBox>(window(), "chkAddr05")->isEnabled());
    }
}

} // namespace
