#include "core/Codes.h"
#include "core/SessionState.h"
#include "core/records/User.h"
#include "core/ugnl.h"
#include "e2e/LookCheck.h"
#include "e2e/WalkOnScreen.h"
#include "intake/goods/TileView.h"
#include "platform/IniFile.h"
#include "session/Settings.h"
#include "support/Drivers.h"
#include "support/ProgramTest.h"
#include "widgets/BrowserView.h"
#include "widgets/DateEdit.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridValueList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

/// Set to the screen's size for the walk that runs on it.
constexpr char ScreenVariable[] = "HULPLOR_LOOKS_SCREEN";

/// Walks every top-bar page, every tab of it, the entry windows, the box that asks for one, the windows and menus that
/// the demo's data opens from them (the board's row menu and what it opens, the menu board, the popups of the staff
/// and store pages), the menus of the past orders and the calendar of a date field on three pages, the two control
/// maps and the menus of a rider's orders, a message box of each kind, the entry windows that a store's call opens with
/// the caller's used addresses over them and the panels of the rail rolled out over the board, on an X server of the
/// screen's size under a window manager, as a user would see them; at each step it looks at every shown window (see
/// faultsOfShownWindows) and takes a picture of the whole screen. The walk falls into parts, each of which starts the
/// program in a process and on an X server of its own, so that they run side by side.
class LooksOnScreen : public ProgramTest {
protected:
    /// Takes the picture and looks at the windows.
    void look(const QString& step)
    {
        QTest::qWait(300);
        const QString name = "looks-" + screenName() + "-" + step;
        const QString folder = qEnvironmentVariable("HULPLOR_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + ".png"));
        }
        for (const QString& fault : faultsOfShownWindows())
            faults.insert(step + ": " + fault);
    }

    static QString screenName() { return qEnvironmentVariable(ScreenVariable); }

    /// Runs the first search that the user sees, so that the page shows the demo data.
    void search(QWidget& area)
    {
        for (auto* button : area.findChildren<QPushButton*>()) {
            if (button->isVisibleTo(&window()) && button->isEnabled()
                && (button->text() == "검색" || button->text() == "조회")) {
                click(button);
                pass(1s);
                return;
            }
        }
    }

    /// Shows each tab of each visible tab widget under the root in turn, its inner tabs too.
    void walkTabs(QWidget& root, const QString& name)
    {
        for (auto* tabs : root.findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(&window()) || walked.contains(tabs))
                continue;
            walked.insert(tabs);
            const int current = tabs->currentIndex();
            std::optional<QRect> strip;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                search(*tabs->widget(i));
                const QString tab = name + "-" + QString::number(i);
                look(tab);
                // Choosing a tab must not move the strip of tabs that the user's mouse is on.
                const QRect here(tabs->tabBar()->mapTo(tabs->window(), QPoint()), tabs->tabBar()->size());
                if (strip && here != *strip)
                    faults.insert(QString("%1: the tabs of %2 stand at %3,%4 %5x%6 and move to %7,%8 %9x%10")
                                      .arg(tab, tabs->objectName())
                                      .arg(strip->x())
                                      .arg(strip->y())
                                      .arg(strip->width())
                                      .arg(strip->height())
                                      .arg(here.x())
                                      .arg(here.y())
                                      .arg(here.width())
                                      .arg(here.height()));
                strip = strip.value_or(here);
                walkTabs(*tabs->widget(i), tab);
            }
            tabs->setCurrentIndex(current);
        }
    }

    /// Lets the pages load in real time and the program's timers run on the test's clock after them: a map moves to
    /// its riders only once it has loaded. Where no page is shown, the clock alone moves what the windows show.
    void settle()
    {
        for (int step = 0; step < 4; ++step) {
            QTest::qWait(showsPage() ? 500 : 50);
            pass(1s);
        }
    }

    /// Whether a shown window shows a web page.
    static bool showsPage()
    {
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            for (const BrowserView* view : shown->findChildren<BrowserView*>()) {
                if (view->isVisible())
                    return true;
            }
        }
        return false;
    }

    /// Brings the tab page of that name to the front of its tab widget.
    void showTab(QWidget& root, const QString& name)
    {
        QWidget* sheet = child(root, name);
        for (QWidget* up = sheet->parentWidget(); up; up = up->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
                tabs->setCurrentWidget(sheet);
                break;
            }
        }
        pass(1s);
    }

    /// Looks at the window of that name that the last step opened, and closes it.
    void lookAtWindow(const QString& name)
    {
        settle();
        QWidget* opened = topLevel(name);
        if (!opened || !opened->isVisible()) {
            faults.insert(name + ": the window did not open");
            return;
        }
        look(name);
        opened->close();
        pass(1s);
    }

    /// The menu that the memo's "상용구" pops up, with the operator's own phrases in it, and the panel of saved
    /// phrases that its last item opens over the entry window.
    void lookAtPhrases(const QString& kind)
    {
        session::setOption(USER_SET.Msg1, "공동현관 호출 후 문 앞 대기");
        session::setOption(USER_SET.Msg2, "아기가 자고 있어요 노크 금지");
        session::setOption(USER_SET.Msg3, "일회용 수저 빼주세요");
        QWidget& entry = shownEntry(kind == "delivery" ? "FRM_ACCEPT" : "FRM_ACCEPT_QUICK");
        auto* phrases = child<QPushButton>(entry, "CBT_FAV");
        showSheetOf(*phrases);
        auto* menu = child<QMenu>(entry, "PPM_USER_MSG");
        click(phrases);
        pass(1s);
        if (!menu->isVisible()) {
            faults.insert("PPM_USER_MSG-" + kind + ": the menu did not open");
            return;
        }
        look("PPM_USER_MSG-" + kind);
        menu->close();
        trigger(*menu, "사용자설정");
        pass(1s);
        QWidget* panel = child(entry, "pnlUserMsg");
        if (!panel->isVisible())
            faults.insert("pnlUserMsg-" + kind + ": the panel did not open");
        look("pnlUserMsg-" + kind);
        click(*panel, "cxButton24");
        pass(1s);
    }

    /// Brings the tab page that holds the widget to the front of each tab widget above it, and scrolls it into view.
    static void showSheetOf(QWidget& widget)
    {
        for (QWidget* sheet = &widget; sheet; sheet = sheet->parentWidget()) {
            QWidget* up = sheet->parentWidget();
            if (auto* tabs = up ? qobject_cast<QTabWidget*>(up->parentWidget()) : nullptr)
                tabs->setCurrentWidget(sheet);
        }
        QCoreApplication::processEvents();
        for (QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                area->ensureWidgetVisible(&widget);
        }
        QCoreApplication::processEvents();
    }

    /// The menu board as a window of its own, and its keypad for the quantity of a line that a tile added.
    void lookAtMenuBoardKeypad()
    {
        settle();
        QWidget* board = topLevel("FRM_ACP_MENU_POP");
        if (!board || !board->isVisible()) {
            faults.insert("FRM_ACP_MENU_POP: the window did not open");
            return;
        }
        look("FRM_ACP_MENU_POP");
        // Goods without options are added at the click of their tile.
        const auto* tiles = board->findChild<intake::TileView*>();
        const auto plain = std::ranges::find_if(tiles->tiles(), [](const auto& tile) { return !tile.hasChoices; });
        if (plain == tiles->tiles().end()) {
            faults.insert("FRM_ACP_MENU_POP: every tile asks for options");
            board->close();
            return;
        }
        const int tile = static_cast<int>(plain - tiles->tiles().begin());
        QTest::mouseClick(tiles->viewport(), Qt::LeftButton, {},
                          rectOfPart(tiles->tileRect(tile), intake::TilePart::Name).center());
        pass(1s);
        GridDriver(*board, "CTL_GOODS").click(0, "CTL_GOODSColumn2");
        click(*board, "cxButton1");
        pass(1s);
        QWidget* keypad = child(*board, "pnlKeyInput");
        if (!keypad->isVisible())
            faults.insert("pnlKeyInput: the keypad did not open");
        look("pnlKeyInput");
        click(*keypad, "btnKeyCancel");
        board->close();
        pass(1s);
    }

    /// Opens a control map from the top bar, looks at it and closes it.
    void lookAtControlMap(const QString& kind)
    {
        session::setOption(USER_SET.ViewWorkControlType, kind);
        click(window(), "cxButton5");
        const QWidgetList before = QApplication::topLevelWidgets();
        click(window(), "btnMainTopWorkControl");
        settle();
        look("controlmap-" + kind);
        for (QWidget* opened : QApplication::topLevelWidgets()) {
            if (opened->isVisible() && !before.contains(opened))
                opened->close();
        }
    }

    /// Looks at the window of that name that the last step opened under the name of the step, and closes it.
    void lookAtOpened(const QString& name, const QString& step)
    {
        settle();
        QWidget* opened = topLevel(name);
        if (!opened || !opened->isVisible()) {
            faults.insert(step + ": the window " + name + " did not open");
            return;
        }
        look(step);
        // A window opened again for another record may offer tabs that it did not offer before.
        for (auto* tabs : opened->findChildren<QTabWidget*>())
            walked.erase(tabs);
        walkTabs(*opened, step);
        opened->close();
        pass(1s);
    }

    /// Shows the page of the top bar's button, and of it the tab page of that name, searched with its button if any.
    QWidget& showPageTab(const QString& button, const QString& sheet, const QString& searchButton = {})
    {
        click(window(), button);
        pass(1s);
        QWidget& page = *window().pages().currentWidget();
        showTab(page, sheet);
        QWidget& shown = *child(page, sheet);
        if (!searchButton.isEmpty()) {
            click(shown, searchButton);
            pass(1s);
        }
        return shown;
    }

    /// Notices that the next start of the program brings: one pops up, the pinned one runs in the board's ticker.
    void postNotices()
    {
        server.command("postNotice",
                       {{"fields", QJsonArray::fromStringList({"배송그룹공지", "우천 시 안전 운행",
                                                               "비 오는 날은 천천히 운행해 주세요.", "2", "B000001",
                                                               "강남총판", "20260302100000", "2001", "1"})},
                        {"pinned", true}});
        server.command(
            "postNotice",
            {{"fields", QJsonArray::fromStringList({"플랫폼공지", "설 연휴 배송 안내", "연휴 기간에도 정상 배송합니다.",
                                                    "9", "SYSTEM", "시스템관리자", "20260302100000", "1001", "1"})}});
    }

    /// The notice that popped up at the start, under the list of messages; it stands on top of all else, so it is
    /// closed before the pages.
    void lookAtArrivedNotice() { lookAtOpened("FRM_NOTICE_VIEW", "FRM_NOTICE_VIEW"); }

    void walkStaffWindows()
    {
        QWidget& users = showPageTab("btnMainTopWorker", "tbUserManager", "btnUserSearch");
        click(users, "btnUserGradeView");
        lookAtOpened("FRM_PPL_USER_GRADE_VIEW", "FRM_PPL_USER_GRADE_VIEW");
        click(users, "btnUserAdd");
        settle();
        if (QWidget* editor = topLevel("FRM_PPL_USER")) {
            lookAtBox("box-error", "전화번호 길이가 너무 깁니다.", [editor] {
                type(*editor, "edtUsrUsrTel", "01012345678901234");
                press(*editor, "edtUsrUsrTel", Qt::Key_Return);
            });
            type(*editor, "edtUsrUsrTel", "");
            press(*editor, "edtUsrUsrTel", Qt::Key_Return);
        }
        lookAtOpened("FRM_PPL_USER", "FRM_PPL_USER-register");
        GridDriver(users, "cxGridUserManager").click(0, "UUM_UserName");
        click(users, "btnUserMod");
        lookAtOpened("FRM_PPL_USER", "FRM_PPL_USER-modify");

        QWidget& attendance = showPageTab("btnMainTopWorker", "CTS_PEOPLE2", "CBT_SEARCH2");
        GridDriver(attendance, "TCG_COMMUTE_BV").doubleClick(1, "01");
        lookAtOpened("FRM_PPL_ATTEND", "FRM_PPL_ATTEND");

        QWidget& riders = showPageTab("btnMainTopWorker", "CTS_PEOPLE0", "CBT_SEARCH0");
        GridDriver(riders, "CTV_PEOPLE_VIEW").click(0, "NAME");
        click(riders, "cxButton7");
        choose(riders, "cbWkGrpNo", "일반 배송원");
        lookAtOpened("FRM_PPL_WK_WKGRP", "FRM_PPL_WK_WKGRP");

        QWidget& deductions = showPageTab("btnMainTopWorker", "tbPeopleWkDvryRule", "btnPeopleWkGrpSearch");
        click(deductions, "btnPeopleWkGrpAdd");
        lookAtOpened("FRM_PPL_WKGRP", "FRM_PPL_WKGRP-register");
        GridDriver(deductions, "cxGridPeopleWkGrp").click(0, "PWG_GRP_NM");
        pass(1s);
        click(deductions, "btnPeopleWkGrpMod");
        lookAtOpened("FRM_PPL_WKGRP", "FRM_PPL_WKGRP-modify");
        click(deductions, "btnPeopleWkGrpRuleAdd");
        lookAtOpened("FRM_PPL_WKGRP_RULE", "FRM_PPL_WKGRP_RULE-register");
        GridDriver(deductions, "cxGridPeopleWkGrpRule").click(0, "PWG_RULE_TYPE");
        click(deductions, "btnPeopleWkGrpRuleMod");
        lookAtOpened("FRM_PPL_WKGRP_RULE", "FRM_PPL_WKGRP_RULE-modify");
    }

    void walkGoodsWindows()
    {
        const QString store = ST_LIST.find("S000004")->ST_NAME;
        QWidget& goods = showPageTab("btnMainTopProduct", "tsGoods");
        choose(goods, "CCB_GOODS_ST", store);
        pass(1s);
        click(goods, "btnGoodsGoodsAdd");
        lookAtOpened("FRM_PROD_ADMIN_GOODS", "FRM_PROD_ADMIN_GOODS-register");
        GridDriver(goods, "cxGridProductGoods").click(0, "GDS_GOODS_NAME");
        click(goods, "btnGoodsGoodsMod");
        lookAtOpened("FRM_PROD_ADMIN_GOODS", "FRM_PROD_ADMIN_GOODS-modify");
        click(goods, "btnGoodsAddGoodsAdmin");
        lookAtOpened("FRM_PROD_ADMIN_ADDGOODS", "FRM_PROD_ADMIN_ADDGOODS");

        QWidget& groups = showPageTab("btnMainTopProduct", "tsGroups");
        choose(groups, "CCB_GRP_ST", store);
        pass(1s);
        click(groups, "cxButton20");
        lookAtOpened("FRM_PROD_ADMIN_GROUP", "FRM_PROD_ADMIN_GROUP");
    }

    void walkSettlementWindows()
    {
        QWidget& ledger = showPageTab("btnMainTopCalculate", "CTS_CALCULATE0", "CBT_SEARCH0");
        click(ledger, "CBT_WITHDRAWAL");
        pass(1s);
        QWidget* withdrawal = child(ledger, "CGB_WITHDRAWAL");
        if (!withdrawal->isVisible())
            faults.insert("CGB_WITHDRAWAL: the panel did not open");
        look("CGB_WITHDRAWAL");
        click(*withdrawal, "CBT_PAY_CANCEL");
        lookAtCalendar(ledger, "CTS_CALCULATE0");

        QWidget& pay = showPageTab("btnMainTopCalculate", "tsPaySend");
        search(pay);
        GridDriver(pay, "cxGridPaySendTarget").click(0, "GPS_TARGET_NM");
        click(pay, "btnPaySend");
        lookAtOpened("FRM_CALC_PAYSEND", "FRM_CALC_PAYSEND");
        click(pay, "btnReqPay");
        lookAtOpened("frmReqPay", "frmReqPay");
    }

    void walkPastOrderWindows()
    {
        click(window(), "cxButton14");
        pass(1s);
        QWidget& past = *window().pages().currentWidget();
        search(past);
        GridDriver orders(past, "CTV_MAIN");
        auto* menu = child<QMenu>(past, "PPM_LIST");
        for (int row = 0; row < orders.rowCount() && !menu->isVisible(); ++row)
            orders.rightClick(row, "CTV_MAIN_STATUS_CD");
        if (!menu->isVisible()) {
            faults.insert("FRM_ORD_OLD: no past order has a rider whose dispatch can be limited");
            return;
        }
        pass(1s);
        look("FRM_ORD_OLD-PPM_LIST");
        menu->close();
        trigger(*menu, "배송원배차제한");
        lookAtOpened("FRM_ORD_WORK_LIMIT", "FRM_ORD_WORK_LIMIT");
        auto* period = child<QMenu>(past, "PPM_DATE");
        click(past, "CLB_DAYTERM");
        pass(1s);
        if (!period->isVisible())
            faults.insert("FRM_ORD_OLD: the period button pops up no periods");
        look("FRM_ORD_OLD-PPM_DATE");
        period->close();
        pass(1s);
        lookAtCalendar(past, "FRM_ORD_OLD");
        lookAtCaptionsSortedAndPointedAt(orders);
        lookAtValueList(orders.grid());
    }

    /// Sorts the grid by each of its columns in turn, the pointer left on the caption that was clicked: the caption
    /// then shares its room with the sort mark and the filter button.
    void lookAtCaptionsSortedAndPointedAt(GridDriver& grid)
    {
        // Clicking a caption scrolls the grid to it, and the footer's totals under columns scrolled partly away are
        // not what this step looks at: the walk looks at them where the page opens.
        auto* header = grid.grid().findChild<GridHeader*>();
        std::set<QString> cut;
        for (int column = 0; column < grid.grid().columnCount(); ++column) {
            if (!grid.grid().column(column).isShown())
                continue;
            grid.clickHeader(column);
            header->grab();
            cut.insert(header->cutCaptions().begin(), header->cutCaptions().end());
        }
        grid.centreOf(0, "CTV_MAIN_TODAY_ALL_NO");
        for (const QString& text : cut)
            faults.insert(QString("sorted-%1: \"%2\" is cut where the grid is sorted by it and the pointer is on it")
                              .arg(grid.grid().objectName(), text));
    }

    /// The calendar that the arrow of the page's first shown date field drops down.
    void lookAtCalendar(QWidget& page, const QString& name)
    {
        const QList<DateEdit*> dates = page.findChildren<DateEdit*>();
        const auto shown = std::ranges::find_if(dates, [&](const DateEdit* date) {
            return date->isVisibleTo(&window()) && date->isEnabled() && !date->isReadOnly();
        });
        if (shown == dates.end()) {
            faults.insert(name + ": the page shows no date field");
            return;
        }
        DateEdit& date = **shown;
        QTest::mouseClick(&date, Qt::LeftButton, {}, QPoint(date.width() - 6, date.height() / 2));
        pass(1s);
        QWidget* calendar = QApplication::activePopupWidget();
        if (!calendar) {
            faults.insert(name + ": the date field " + date.objectName() + " drops down no calendar");
            return;
        }
        look(name + "-calendar");
        calendar->close();
        pass(1s);
    }

    /// Looks at the message box that the action raises, which must show the text; a box with a choice takes the answer.
    void lookAtBox(const QString& step, const QString& text, const std::function<void()>& raise,
                   const QString& answer = {})
    {
        // A box that never opens leaves the look waiting for the next box, so it holds nothing of this call's.
        auto seen = std::make_shared<bool>(false);
        boxes.duringNext([this, seen, step, text](QDialog& box) {
            *seen = true;
            const QString shown = box.findChild<QLabel*>("Message")->text();
            if (shown != text)
                faults.insert(QString("%1: the box shows \"%2\", not \"%3\"").arg(step, shown, text));
            look(step);
        });
        if (!answer.isEmpty())
            boxes.answer(answer);
        raise();
        pass(1s);
        if (!*seen)
            faults.insert(step + ": no box opened");
    }

    /// The list of a column's values that the button in the column's caption drops down.
    void lookAtValueList(GridView& grid)
    {
        auto* header = grid.findChild<GridHeader*>();
        for (int x = 2; !grid.findChild<GridValueList*>() && x < header->width(); x += 4)
            QTest::mouseClick(header, Qt::LeftButton, {}, {x, header->height() / 2});
        auto* values = grid.findChild<GridValueList*>();
        if (!values || !values->isVisible()) {
            faults.insert(grid.objectName() + ": no caption drops down the list of its values");
            return;
        }
        pass(1s);
        look("values-" + grid.objectName());
        values->close();
        pass(1s);
    }

    void walkStoreInfoWindows()
    {
        QWidget& names = showPageTab("btnMainTopMyInfo", "tbAddrName");
        showTab(names, "tsNameGroups");
        QWidget& groups = *child(names, "tsNameGroups");
        choose(groups, "CCB_ADDR_GRP_ST", ST_LIST.find("S000004")->ST_NAME);
        pass(1s);
        click(groups, "cxButton20");
        lookAtOpened("FRM_GRP_MSG", "FRM_GRP_MSG-add");
        GridDriver named(groups, "cxGridProductGrpGrp");
        named.click(named.rowOf("GRP_GRP_GRPNM", "아파트"), "GRP_GRP_GRPNM");
        click(groups, "cxButton21");
        lookAtOpened("FRM_GRP_MSG", "FRM_GRP_MSG-rename");
    }

    void walkNoticeWindows()
    {
        click(window(), "cxButton5");
        pass(1s);
        // The ticker blinks, so the user clicks it when it shows.
        auto* ticker = child<QPushButton>(window(), "dxWheelPicker1");
        for (int second = 0; second < 10 && !ticker->isVisible(); ++second)
            pass(1s);
        ASSERT_TRUE(ticker->isVisible());
        click(ticker);
        lookAtOpened("FRM_ARTICLE", "FRM_ARTICLE");
    }

    void walkStatisticsWindows()
    {
        click(window(), "btnMainTopStatistic");
        pass(1s);
        QWidget& statistics = *window().pages().currentWidget();
        lookAtCalendar(statistics, "FRM_STATISTICS");
        showTab(statistics, "tsPeriod");
        click(statistics, "rdoPeriodMonth");
        trigger(*child(statistics, "edPeriodMonthStart"), "pickMonth");
        lookAtOpened("pnlPickerYearMonth", "pnlPickerYearMonth");
    }

    // The windows that a call, the message panel, a row of the board, a registration at the login and the parcels open.

    /// What the program must know before it starts: where the stand-in's caller-ID server listens.
    void prepareOwnWindows()
    {
        GB_FIRST_INSTANCE = true;
        platform::IniFile settings(installation.path("HULPLOR_env.ini"));
        settings.writeString("CID", "USE", "1");
        settings.writeString("CID", "SERVER_IP", "127.0.0.1");
        settings.writeInt("CID", "Port", server.command("callerIdPort").toInt());
    }

    /// The rider control window of a branch user, whose orders its menu may change: the menu of a rider's orders with
    /// each of its sub-menus, and the question before a cancel.
    void lookAtRiderMapMenus()
    {
        session::setOption(USER_SET.ViewWorkControlType, ControlMapKind::RiderMap);
        click(window(), "cxButton5");
        const QWidgetList before = QApplication::topLevelWidgets();
        click(window(), "btnMainTopWorkControl");
        settle();
        QWidget* map = window().findChild<QWidget*>("FRM_WORK_CONTROL");
        if (!map || !map->isVisible()) {
            faults.insert("FRM_WORK_CONTROL: the window did not open");
            return;
        }
        QString rider;
        for (const QJsonValue& worker : server.command("riders").toArray()) {
            if (rider.isEmpty() && worker["attendance"] == "0001" && worker["branch"] == "B0001")
                rider = worker["rider"].toString();
        }
        GridDriver riders(*map, "CTV_DVRY");
        riders.click(riders.rowOf("CTV_DVRY_WK_CODE", rider), "CTV_DVRY_WK_NAME");
        for (int count = 0; count < 2; ++count) {
            const QString order = server.command("addOrder", {{"status", 2001}}).toString();
            server.command("dispatch", {{"order", order}, {"rider", rider}});
        }
        settle();
        GridDriver held(*map, "CTV_WK_ORD");
        for (int row = 0; row < held.rowCount(); ++row)
            held.click(row, "CTV_WK_ORD_CHK");
        auto* menu = child<QMenu>(*map, "PPM_LIST");
        if (held.rowCount() > 0)
            held.rightClick(0, "CTV_WK_ORD_ADDR4");
        pass(1s);
        if (!menu->isVisible()) {
            faults.insert("FRM_WORK_CONTROL: no order of the rider offers its menu");
        } else {
            look("FRM_WORK_CONTROL-PPM_LIST");
            for (const QString sub : {"NEtcChkChgDvry", "NEtcChgDvry", "NEtcOrderCancel", "NEtcDvryMsg"}) {
                auto* opened = map->findChild<QMenu*>(sub);
                if (!opened || !opened->menuAction()->isVisible()) {
                    faults.insert("FRM_WORK_CONTROL-PPM_LIST: the menu offers no " + sub);
                    continue;
                }
                menu->setActiveAction(opened->menuAction());
                pass(1s);
                if (!opened->isVisible())
                    faults.insert("FRM_WORK_CONTROL-PPM_LIST: " + sub + " does not open");
                look("FRM_WORK_CONTROL-" + sub);
            }
            menu->close();
            pass(1s);
            auto* reasons = child<QMenu>(*map, "NEtcOrderCancel");
            lookAtBox(
                "box-question", "상태를 변경하시겠습니까?", [reasons] { reasons->actions().first()->trigger(); },
                "아니오");
        }
        for (QWidget* opened : QApplication::topLevelWidgets()) {
            if (opened->isVisible() && !before.contains(opened))
                opened->close();
        }
    }

    /// The notices that arrive with the login stand over the page: the user confirms each and closes its alert.
    void putAwayNotices()
    {
        // An alert that waited for room shows once another one closes; one that does not close is a fault.
        bool found = true;
        for (int round = 0; found && round < 20; ++round) {
            found = false;
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (!shown->isVisible())
                    continue;
                found = found || shown->objectName() == "FRM_NOTICE_VIEW" || shown->objectName() == "alertCard";
                if (shown->objectName() == "FRM_NOTICE_VIEW")
                    click(*shown, "cxButton1");
                else if (shown->objectName() == "alertCard")
                    click(*shown, "alertClose");
            }
            pass(1s);
        }
        if (found)
            faults.insert("the notices of the login do not close");
    }

    /// A rider's call opens the popup of the rider.
    void lookAtCalls()
    {
        server.command("ringPhone", {{"caller", "010-7000-0001"}, {"called", "0299990000"}});
        lookAtWindow("FRM_WK_CALL_POP");
    }

    /// The message panel's window that sends one message to many stores or riders.
    void lookAtMessageTargets()
    {
        click(window(), "AdvToolPanel2Tab");
        pass(1s);
        click(*child(window(), "AdvToolPanel2"), "cbtnMessageTargetSearch");
        // The panel rolls in again, so that the window is seen over the board alone.
        click(window(), "AdvToolPanel2Tab");
        settle();
        QWidget* targets = topLevel("MessageSendMultiUserFrm");
        if (!targets || !targets->isVisible()) {
            faults.insert("MessageSendMultiUserFrm: the window did not open");
        } else {
            look("MessageSendMultiUserFrm-stores");
            click(child<QRadioButton>(*targets, "crbMsgTargetWork"));
            pass(1s);
            look("MessageSendMultiUserFrm-riders");
            targets->close();
            pass(1s);
        }
    }

    /// The alarm of a new order from an app that waits for the office to confirm it.
    void lookAtOrderAlarm()
    {
        click(window(), "cxButton5");
        const QString order = server.command("addOrder", {{"status", 1001}, {"path", "1003"}}).toString();
        pass(3s);
        QWidget& board = *child(window(), "FRM_ORD");
        GridDriver orders(board, "CTV_MAIN");
        auto* menu = child<QMenu>(board, "PPM_LIST");
        orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
        menu->close();
        trigger(*menu, "접수확인");
        settle();
        if (QWidget* alarm = topLevel("FRM_ALAM_ORDER"); alarm && alarm->isVisible()) {
            auto* reasons = child<QMenu>(*alarm, "PPM_CANCEL");
            click(*alarm, "CBT_CANCEL");
            pass(1s);
            if (!reasons->isVisible())
                faults.insert("FRM_ALAM_ORDER: its cancel button pops up no reasons");
            look("FRM_ALAM_ORDER-PPM_CANCEL");
            reasons->close();
        }
        lookAtWindow("FRM_ALAM_ORDER");
    }

    /// A delivery order and a quick order opened from the board, every tab of each.
    void lookAtOpenedOrders()
    {
        for (const auto& [kind, store, entry] :
             {std::tuple{"delivery", "S000004", "FRM_ACCEPT"}, std::tuple{"quick", "S000011", "FRM_ACCEPT_QUICK"}}) {
            click(window(), "cxButton5");
            const QString order = server.command("addOrder", {{"store", store}, {"status", 2002}}).toString();
            pass(3s);
            GridDriver orders(*child(window(), "FRM_ORD"), "CTV_MAIN");
            orders.doubleClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
            pass(1s);
            const QString name = QString("opened-") + kind;
            look(name);
            // A new entry may stand where a closed one stood.
            for (auto* tabs : shownEntry(entry).findChildren<QTabWidget*>())
                walked.erase(tabs);
            walkTabs(shownEntry(entry), name);
            lookAtCancelReasons(shownEntry(entry), name);
        }
    }

    /// The menu of cancel reasons that the cancel button of an opened order pops up above itself.
    void lookAtCancelReasons(QWidget& entry, const QString& name)
    {
        auto* menu = child<QMenu>(entry, "PPM_CANCEL");
        QPushButton* cancel = nullptr;
        for (auto* button : entry.findChildren<QPushButton*>()) {
            if (button->text() == "취소" && button->isVisibleTo(&entry) && button->isEnabled()
                && button->parentWidget() == menu->parentWidget())
                cancel = button;
        }
        if (!cancel) {
            faults.insert(name + ": the order offers no cancel button");
            return;
        }
        showSheetOf(*cancel);
        click(cancel);
        pass(1s);
        if (!menu->isVisible()) {
            faults.insert(name + ": the cancel button pops up no reasons");
            return;
        }
        look(name + "-PPM_CANCEL");
        menu->close();
        pass(1s);
    }

    /// The same-day views with parcels in them, in each leg's state: those on the branch line, and those at the hub of
    /// a branch, which only its users see.
    void lookAtParcels(const QStringList& tabs, const QString& user)
    {
        click(window(), "cxButton5");
        pass(3s);
        QWidget& board = *child(window(), "FRM_ORD");
        for (const QString& tab : tabs) {
            showTab(board, tab);
            pass(2s);
            const QString step = "parcels-" + user + "-" + tab;
            const QWidget& sheet = *child(board, tab);
            const QRect parcels(sheet.mapToGlobal(QPoint()), sheet.size());
            for (const QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown != &window() && shown->isVisible() && shown->windowType() != Qt::ToolTip
                    && shown->frameGeometry().intersects(parcels))
                    faults.insert(step + ": " + shown->objectName() + " stands over the parcels");
            }
            look(step);
            lookAtParcelMenu(board, tab == "tbA3SameDay" ? "grdA3View" : "grdHUBView", step);
        }
        showTab(board, "tbOrdNow");
    }

    /// The menu of a parcel's row, with its sub-menu of cancel reasons where the parcel may be cancelled.
    void lookAtParcelMenu(QWidget& board, const QString& gridName, const QString& step)
    {
        GridDriver parcels(board, gridName);
        auto* menu = child<QMenu>(board, "mnSameDay");
        const QString column = gridName == "grdA3View" ? "grdA3Col_ORD_NO" : "grdHUBCol_ORD_NO";
        for (int row = 0; row < parcels.rowCount() && !menu->isVisible(); ++row)
            parcels.rightClick(row, column);
        if (!menu->isVisible()) {
            faults.insert(step + ": no parcel's row offers its menu");
            return;
        }
        pass(1s);
        look(step + "-mnSameDay");
        if (QAction* cancel = action(*menu, "취소 변경"); cancel->isVisible()) {
            menu->setActiveAction(cancel);
            pass(1s);
            if (!cancel->menu()->isVisible())
                faults.insert(step + ": the cancel reasons of a parcel do not open");
            look(step + "-mnSameDay-cancel");
        }
        menu->close();
        pass(1s);
    }

    void addParcels()
    {
        for (const int status : {0, 6101, 6203, 6301, 7203, 7301}) {
            const QString parcel = server.command("addParcel").toString();
            if (status)
                server.command("setStatus", {{"order", parcel}, {"status", status}});
        }
    }

    /// A user who logs in for the first time registers a phone and then the PC, in a start of their own.
    void lookAtRegistration()
    {
        finish();
        launch();
        QObject watches;
        bool phone = false;
        bool pc = false;
        inDialog(watches, "FRM_AUTH_PHONE", [&](QDialog& dialog) {
            phone = true;
            look("FRM_AUTH_PHONE");
            type(dialog, "CTE_AUTH_PHONE", "010-1234-5678");
            click(dialog, "CBTN_REQ_AUTH_NUM");
            type(dialog, "CTE_AUTH_NUM", "12345");
            look("FRM_AUTH_PHONE-code");
            click(dialog, "CBTN_REG");
        });
        inDialog(watches, "FRM_REG_DEVICE", [&](QDialog& dialog) {
            pc = true;
            click(dialog, "CBTN_REQ_AUTH_NUM");
            look("FRM_REG_DEVICE");
            click(dialog, "CBTN_CANCEL");
        });
        submitLogin("newcomer");
        if (!phone || !pc)
            faults.insert("registration: the dialogs of a newcomer did not open");
        boxes.take();
    }

    /// The progress window that stands in front while the top bar's "동기화" loads the reference data again. The load
    /// lets the program's events run at each of its steps, so a watch that runs among them looks at the window.
    void lookAtProgress()
    {
        click(window(), "cxButton5");
        pass(1s);
        bool seen = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* progress = topLevel("FRM_PROGRESS");
            if (!progress || !progress->isVisible())
                return;
            watch.stop();
            seen = true;
            look("FRM_PROGRESS");
        });
        watch.start();
        click(window(), "btnMainTopRefresh");
        watch.stop();
        pass(1s);
        if (!seen)
            faults.insert("FRM_PROGRESS: the window did not show during the synchronisation");
    }

    // The cards that a window brings to the front over its own controls: the used addresses of a caller and the
    // panels of the rail, rolled out over the pages.

    /// A call on a store's line opens the store's entry window, which offers the caller's used addresses.
    void lookAtStoreCalls()
    {
        for (const auto& [kind, line, entry] : {std::tuple{"delivery", "027000004", "FRM_ACCEPT"},
                                                std::tuple{"quick", "027000011", "FRM_ACCEPT_QUICK"}}) {
            server.command("ringPhone", {{"caller", "01090000001"}, {"called", line}});
            settle();
            const QString name = QString("call-store-") + kind;
            auto* used = shownEntry(entry).findChild<QWidget*>("pnl_Cu_Old_Addr");
            if (!used || !used->isVisible())
                faults.insert(name + ": the caller's used addresses are not shown");
            look(name);
        }
        // A call narrows the board to the calling store; the user empties its search again.
        auto* store = child<QLineEdit>(*child(window(), "FRM_ORD"), "CTE_CU_NAME");
        store->clear();
        emit store->returnPressed();
    }

    /// Each panel of the rail rolled out over the board, whose grid lies beneath it.
    void lookAtRailOverBoard()
    {
        click(window(), "cxButton5");
        pass(1s);
        for (const QString panel : {"atStoreStatus", "CidHistoryPanel", "AdvToolPanel2"}) {
            click(window(), panel + "Tab");
            pass(1s);
            look(panel + "-board");
            click(window(), panel + "Tab");
        }
    }

    // The parts of the walk. Each starts the program anew and walks a few windows, so that the parts run side by side.

    /// Starts the program with a question among the waiting messages and two notices, and logs in as the head office.
    /// The list of waiting messages and the notice that pop up stand on top of all else and would hide the pages; the
    /// walk of the pages looks at them, the others put them away.
    void startAsHeadOffice(bool lookAtStart)
    {
        // A question whose text has a line break, as a server sends one: the message grids show it.
        QStringList question(31);
        for (const auto& [field, text] : std::initializer_list<std::pair<int, QString>>{
                 {3, "2"},
                 {4, "2003"},
                 {5, "페이 송금 요청"},
                 {6, "강남총판에서 50,000원 송금을 요청했습니다.\r\n동의하시겠습니까?"},
                 {7, "Y"},
                 {8, "동의"},
                 {9, "N"},
                 {10, "거절"},
                 {18, "5"},
                 {19, "B000001"}})
            question[field] = text;
        server.command("postMessage", {{"fields", QJsonArray::fromStringList(question)}});
        postNotices();
        prepareOwnWindows();
        launch();
        if (lookAtStart)
            look("login");
        submitLogin("head");
        // The window as the program shows it, and not at the smallest size that the other tests give it.
        ASSERT_TRUE(QTest::qWaitFor([] { return GB_INIT_DONE; }, 60'000));
        pass(3s);
        QTest::qWait(1000);
        QWidget* list = topLevel("FRM_MSGLIST");
        ASSERT_TRUE(list && list->isVisible());
        if (lookAtStart)
            look("FRM_MSGLIST");
        list->close();
        pass(1s);
        if (lookAtStart) {
            lookAtArrivedNotice();
        } else {
            settle();
            QWidget* notice = topLevel("FRM_NOTICE_VIEW");
            ASSERT_TRUE(notice && notice->isVisible());
            notice->close();
            pass(1s);
        }
    }

    /// The start, the rail and every top-bar page with each of its tabs.
    void walkPages()
    {
        startAsHeadOffice(true);
        look("home");
        // Before any entry window is open, since the synchronisation waits for them to close.
        lookAtProgress();

        // The panels of the rail at the left, each rolled out and in again.
        for (const QString panel : {"atStoreStatus", "CidHistoryPanel", "AdvToolPanel2"}) {
            click(window(), panel + "Tab");
            pass(1s);
            look(panel);
            click(window(), panel + "Tab");
        }

        const QString pages[] = {"cxButton3",         "cxButton5",        "cxButton14",
                                 "btnMainTopProduct", "cxButton7",        "btnMainTopCalculate",
                                 "btnMainTopWorker",  "btnMainTopMyInfo", "btnMainTopStatistic"};
        for (const QString& button : pages) {
            click(window(), button);
            pass(1s);
            search(*window().pages().currentWidget());
            look(pageInFront());
            walkTabs(*window().pages().currentWidget(), pageInFront());
        }
        EXPECT_THAT(boxes.take(), testing::IsEmpty());
    }

    /// The entry windows with their tabs, the box that asks for one and the one that they hold off, the orders that
    /// the board opens in them and the calls of stores that open them.
    void walkEntries()
    {
        startAsHeadOffice(false);
        boxes.duringNext([this](QDialog&) { look("order-kind"); });
        for (const auto& [kind, caption] : {std::pair{"delivery", "배달"}, std::pair{"quick", "퀵/화물/콜밴"}}) {
            boxes.answer(caption);
            click(window(), "cxButton1");
            pass(1s);
            look(QString("entry-") + kind);
            walkTabs(*window().pages().currentWidget(), QString("entry-") + kind);
            lookAtPhrases(kind);
            if (kind == std::string_view("delivery")) {
                // The menu board, where the user's settings open it as a window of its own.
                session::setOption(USER_SET.MenuPopup, "Y");
                child<QTabWidget>(shownEntry(), "cxPageControl1")->setCurrentIndex(0);
                showTab(shownEntry(), "menuSheet");
                lookAtMenuBoardKeypad();
                session::setOption(USER_SET.MenuPopup, "N");
            }
        }
        lookAtBox("box-info", "접수창을 모두 닫은 뒤 동기화 하세요.", [this] { click(window(), "btnMainTopRefresh"); });
        EXPECT_THAT(boxes.take(), testing::ElementsAre("접수창을 선택하세요.", "접수창을 선택하세요.",
                                                       "접수창을 모두 닫은 뒤 동기화 하세요."));
        lookAtOpenedOrders();
        lookAtStoreCalls();
    }

    /// The board's row menu and the windows that it opens, the settings of the groups, the two control maps, and the
    /// windows that the message panel, an app's order, the parcels and a rider's call open over the board.
    void walkBoardWindows()
    {
        startAsHeadOffice(false);
        // The board's row menu, and the rider picker and the message window that it opens; the settings of the groups.
        click(window(), "cxButton5");
        const QString order = server.command("addOrder", {{"status", 2001}}).toString();
        pass(3s);
        QWidget& board = *child(window(), "FRM_ORD");
        GridDriver orders(board, "CTV_MAIN");
        auto* menu = child<QMenu>(board, "PPM_LIST");
        orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
        look("row-menu");
        menu->close();
        trigger(*menu, "배송원배차");
        lookAtWindow("FRM_ORD_WORK");
        orders.rightClick(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
        menu->close();
        trigger(*menu, "NEtcSubInputMsg");
        lookAtWindow("FRM_SEND_MSG");
        // The settings wait for their answer, so they are looked at from inside.
        QTimer::singleShot(0, [this] { lookAtWindow("FRM_DVRY_SET"); });
        click(board, "btnDvryGrpSet");

        lookAtControlMap("2");
        lookAtControlMap("1");
        EXPECT_THAT(boxes.take(), testing::IsEmpty());
        lookAtRailOverBoard();
        lookAtMessageTargets();
        lookAtOrderAlarm();
        addParcels();
        lookAtParcels({"tbA3SameDay"}, "head");
        lookAtCalls();
    }

    /// The detail of a rider's performance and the windows of the staff page. This edition offers the editor of a
    /// person nowhere.
    void walkStaff()
    {
        startAsHeadOffice(false);
        QWidget& grades = showPageTab("btnMainTopWorker", "CTS_PEOPLE1", "CBT_SEARCH1");
        GridDriver(grades, "CTV_GRADE").doubleClick(0, "CTV_GRADEColumn2");
        lookAtWindow("FRM_PPL_DETAIL_GRADE");
        walkStaffWindows();
        EXPECT_THAT(boxes.take(), testing::ElementsAre("전화번호 길이가 너무 깁니다."));
    }

    /// The windows of the store information, the goods, the settlement, the past orders, the notices and the
    /// statistics.
    void walkBackOffice()
    {
        startAsHeadOffice(false);
        // The store information's window of frequent address names and the editor of a block.
        click(window(), "btnMainTopMyInfo");
        pass(1s);
        QWidget& stores = *window().pages().currentWidget();
        showTab(stores, "tsSystemNames");
        click(stores, "cxButton5");
        lookAtWindow("FRM_WORD_ADDR");
        showTab(stores, "tbBlockAdmin");
        click(stores, "btnBlockAdd");
        lookAtWindow("FRM_STORE_BLOCK");

        walkGoodsWindows();
        walkSettlementWindows();
        walkPastOrderWindows();
        walkStoreInfoWindows();
        walkNoticeWindows();
        walkStatisticsWindows();
        EXPECT_THAT(boxes.take(), testing::IsEmpty());
    }

    /// A newcomer's registration, and a branch's user with the parcels at its hub and the menus of the rider map.
    void walkBranch()
    {
        startAsHeadOffice(false);
        addParcels();
        lookAtRegistration();
        // The branch's user, in the same start.
        submitLogin("branch");
        ASSERT_TRUE(QTest::qWaitFor([] { return GB_INIT_DONE; }, 60'000));
        pass(3s);
        if (QWidget* list = topLevel("FRM_MSGLIST"))
            list->close();
        putAwayNotices();
        lookAtParcels({"tbA3SameDay", "tbHUBSameDay"}, "branch");
        lookAtRiderMapMenus();
    }

    /// Fails for every fault that the looks found.
    void expectNoFaults() const
    {
        const QStringList found(faults.begin(), faults.end());
        EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n" << found.join('\n').toStdString();
    }

    std::set<QTabWidget*> walked;
    std::set<QString> faults;
};

/// One part of the walk. It exists only in the process that LooksTest starts for it on a display of the screen's size,
/// so a plain run of the tests neither lists nor runs it.
class PartWalk : public LooksOnScreen {
public:
    using Part = void (LooksOnScreen::*)();
    explicit PartWalk(Part part)
        : m_part(part)
    {
    }

    void TestBody() override
    {
        (this->*m_part)();
        expectNoFaults();
    }

    /// The parts by the names of their tests.
    static const std::map<std::string, Part>& parts()
    {
        static const std::map<std::string, Part> all{{"Pages", &PartWalk::walkPages},
                                                     {"Entries", &PartWalk::walkEntries},
                                                     {"BoardWindows", &PartWalk::walkBoardWindows},
                                                     {"Staff", &PartWalk::walkStaff},
                                                     {"BackOffice", &PartWalk::walkBackOffice},
                                                     {"Branch", &PartWalk::walkBranch}};
        return all;
    }

private:
    Part m_part;
};

[[maybe_unused]] const bool partWalksRegistered = [] {
    for (const auto& [name, part] : PartWalk::parts()) {
        registerWalk(ScreenVariable, "LooksOnScreen", name.c_str(), __FILE__, __LINE__,
                     [part] { return new PartWalk(part); });
    }
    return true;
}();

/// Runs each part of the walk in a process of its own on an X server of the size, under a window manager, since a
/// program picks its display once. The pictures land in the folder "looks" of the build unless HULPLOR_SCREENSHOTS
/// names another.
class LooksTest : public testing::TestWithParam<std::tuple<std::string, QSize>> {};

TEST_P(LooksTest, EveryWindowFitsTheScreenAndShowsItsTextsWhole)
{
    const auto& [part, screen] = GetParam();
    walkOnScreen(screen, ScreenVariable, QString::fromStdString("LooksOnScreen." + part));
}

std::vector<std::string> partNames()
{
    std::vector<std::string> names;
    for (const auto& [name, part] : PartWalk::parts())
        names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Screens, LooksTest,
                         testing::Combine(testing::ValuesIn(partNames()),
                                          testing::Values(QSize(1200, 768), QSize(1920, 1080))),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "At" + std::to_string(std::get<1>(info.param).width());
                         });

} // namespace
