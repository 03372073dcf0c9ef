#include "core/SessionState.h"
#include "core/records/User.h"
#include "e2e/LookCheck.h"
#include "e2e/RealDesktop.h"
#include "platform/IniFile.h"
#include "session/Settings.h"
#include "support/Drivers.h"
#include "support/ProgramTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <optional>
#include <set>

namespace {

/// Set to the screen's size for the walk that runs on it.
constexpr char ScreenVariable[] = "HULPLOR_LOOKS_SCREEN";

/// Walks every top-bar page, every tab of it, the entry windows, the box that asks for one, the windows and menus that
/// the demo's data opens from them (the board's row menu and what it opens, the menu board, the popups of the staff
/// and store pages), the two control maps, the entry windows that a store's call opens with the caller's used
/// addresses over them and the panels of the rail rolled out over the board, on an X server of the screen's size under
/// a window manager, as a user would see them; at each step it looks at every shown window (see faultsOfShownWindows)
/// and takes a picture of the whole screen.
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
    /// its riders only once it has loaded.
    void settle()
    {
        for (int step = 0; step < 4; ++step) {
            QTest::qWait(500);
            pass(1s);
        }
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

    void lookAtOwnWindows()
    {
        lookAtMessageTargets();
        lookAtOrderAlarm();
        lookAtOpenedOrders();
        addParcels();
        lookAtParcels({"tbA3SameDay"});
        lookAtCalls();
        lookAtRegistration();
        // The branch's user, in the same start.
        submitLogin("branch");
        ASSERT_TRUE(QTest::qWaitFor([] { return GB_INIT_DONE; }, 60'000));
        pass(3s);
        if (QWidget* list = topLevel("FRM_MSGLIST"))
            list->close();
        lookAtParcels({"tbA3SameDay", "tbHUBSameDay"});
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
        }
    }

    /// The same-day views with parcels in them, in each leg's state: those on the branch line, and those at the hub of
    /// a branch, which only its users see.
    void lookAtParcels(const QStringList& tabs)
    {
        click(window(), "cxButton5");
        pass(3s);
        QWidget& board = *child(window(), "FRM_ORD");
        for (const QString& tab : tabs) {
            showTab(board, tab);
            pass(2s);
            look("parcels-" + tab);
        }
        showTab(board, "tbOrdNow");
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

    // The cards that a window brings to the front over its own controls: the used addresses of a caller and the
    // panels of the rail, rolled out over the pages.

    void lookAtOverlays()
    {
        lookAtStoreCalls();
        lookAtRailOverBoard();
    }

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

    std::set<QTabWidget*> walked;
    std::set<QString> faults;
};

/// The walk itself. It exists only in the process that LooksTest starts for it on a display of the screen's size, so
/// a plain run of the tests neither lists nor runs it.
class ScreenWalk : public LooksOnScreen {
public:
    void TestBody() override;
};

[[maybe_unused]] const bool screenWalkRegistered = [] {
    if (qEnvironmentVariableIsEmpty(ScreenVariable))
        return false;
    testing::RegisterTest("LooksOnScreen", "EveryWindowFitsTheScreenAndShowsItsTextsWhole", nullptr, nullptr, __FILE__,
                          __LINE__, []() -> LooksOnScreen* { return new ScreenWalk; });
    return true;
}();

void ScreenWalk::TestBody()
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
    prepareOwnWindows();
    launch();
    look("login");
    submitLogin("head");
    // The window as the program shows it, and not at the smallest size that the other tests give it.
    ASSERT_TRUE(QTest::qWaitFor([] { return GB_INIT_DONE; }, 60'000));
    pass(3s);
    QTest::qWait(1000);
    // The list of waiting messages stands on top of all else and would hide the pages; it and the main window's grid
    // of messages show the question that has a line break.
    QWidget* list = topLevel("FRM_MSGLIST");
    ASSERT_TRUE(list && list->isVisible());
    look("FRM_MSGLIST");
    list->close();
    pass(1s);
    look("home");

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

    boxes.duringNext([this](QDialog&) { look("order-kind"); });
    for (const auto& [kind, caption] : {std::pair{"delivery", "배달"}, std::pair{"quick", "퀵/화물/콜밴"}}) {
        boxes.answer(caption);
        click(window(), "cxButton1");
        pass(1s);
        look(QString("entry-") + kind);
        walkTabs(*window().pages().currentWidget(), QString("entry-") + kind);
        if (kind == std::string_view("delivery")) {
            // The menu board, where the user's settings open it as a window of its own.
            session::setOption(USER_SET.MenuPopup, "Y");
            child<QTabWidget>(shownEntry(), "cxPageControl1")->setCurrentIndex(0);
            showTab(shownEntry(), "menuSheet");
            lookAtWindow("FRM_ACP_MENU_POP");
            session::setOption(USER_SET.MenuPopup, "N");
        }
    }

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

    // The detail of a rider's performance. This edition offers the editor of a person nowhere.
    click(window(), "btnMainTopWorker");
    pass(1s);
    QWidget& staff = *window().pages().currentWidget();
    showTab(staff, "CTS_PEOPLE1");
    click(staff, "CBT_SEARCH1");
    pass(1s);
    GridDriver(staff, "CTV_GRADE").doubleClick(0, "CTV_GRADEColumn2");
    lookAtWindow("FRM_PPL_DETAIL_GRADE");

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

    lookAtControlMap("2");
    lookAtControlMap("1");
    EXPECT_THAT(boxes.take(), testing::ElementsAre("접수창을 선택하세요.", "접수창을 선택하세요."));
    lookAtOverlays();
    lookAtOwnWindows();
    QStringList found(faults.begin(), faults.end());
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n" << found.join('\n').toStdString();
}

/// Runs the walk in a process of its own on an X server of the size, under a window manager, since a program picks its
/// display once. The pictures land in the folder "looks" of the build unless HULPLOR_SCREENSHOTS names another.
class LooksTest : public testing::TestWithParam<QSize> {};

TEST_P(LooksTest, EveryWindowFitsTheScreenAndShowsItsTextsWhole)
{
    if (!RealDesktop::available())
        GTEST_SKIP() << "Xvfb is not installed, so the windows cannot be seen as a user sees them.";
    const RealDesktop desktop(GetParam());
    ASSERT_TRUE(desktop.started());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ScreenVariable, QString("%1x%2").arg(GetParam().width()).arg(GetParam().height()));
    if (qEnvironmentVariableIsEmpty("HULPLOR_SCREENSHOTS"))
        environment.insert("HULPLOR_SCREENSHOTS", HULPLOR_BUILD_DIR "/looks");
    QProcess walk;
    walk.setProcessEnvironment(environment);
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=LooksOnScreen.EveryWindowFitsTheScreenAndShowsItsTextsWhole"});
    ASSERT_TRUE(walk.waitForFinished(600'000));
    const std::string output = walk.readAll().toStdString();
    std::cout << output;
    EXPECT_EQ(walk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(walk.exitCode(), 0) << "The walk found faults; they are listed above.";
    // A walk that was never registered would pass by running nothing.
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test."));
}

INSTANTIATE_TEST_SUITE_P(Screens, LooksTest, testing::Values(QSize(1200, 768), QSize(1920, 1080)),
                         [](const auto& info) { return "At" + std::to_string(info.param.width()); });

} // namespace
