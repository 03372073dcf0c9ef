#include "backoffice/settlement/pay/ReqPayU.h"
#include "backoffice/storeinfo/names/RegistrationWindow.h"
#include "callerid_messages_printing/messages/NOTICE_VIEWU.h"
#include "e2e/RealDesktop.h"
#include "e2e/WalkOnScreen.h"
#include "intake/goods/popup/ACP_MENU_POPU.h"
#include "staff/history/PPL_CONTRACTU.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <memory>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// Set in the process that TitleBarsTest starts on its own display.
constexpr char DesktopVariable[] = "HULPLOR_TITLE_BARS_DESKTOP";
constexpr int PatienceMs = 30'000;

/// Where a window opens.
enum class Place { OnScreen, OnOwner, AtOrigin };

/// What a window's title bar and border offer, and how it stands among the other windows, as the user sees them.
struct TitleBar {
    const char* name;
    std::function<QWidget*(QWidget* owner)> open;
    QString caption;
    bool closeButton;
    bool sizeable;
    Place place;
    bool onTop;
    bool modal;
    bool tool; ///< kept out of the taskbar
    /// The control that fills the client area and the size that it is given, where a size is given.
    const char* client = nullptr;
    QSize clientSize = {};
};

QWidget* shown(QWidget* window)
{
    window->show();
    return window;
}

/// Shown in front, as the program shows it.
QWidget* poppedUp(Popup* window)
{
    window->popUp();
    return window;
}

const TitleBar TitleBars[] = {
    {"frmReqPay",
     [](QWidget* owner) { return shown(new TfrmReqPay(owner)); },
     "페이송금 요청",
     true,
     false,
     Place::OnOwner,
     false,
     true,
     false,
     "Chromium1",
     {464, 681}},
    {"FRM_ACP_MENU_POP", [](QWidget*) { return shown(new TFRM_ACP_MENU_POP); }, "메뉴판", true, false, Place::AtOrigin,
     true, false, false},
    {"FRM_NOTICE_VIEW",
     [](QWidget*) {
         return poppedUp(new notices::TFRM_NOTICE_VIEW({.ARTICLE_TYPE = "플랫폼공지",
                                                        .ARTICLE_TITLE = "설 연휴 배송 안내",
                                                        .ARTICLE_BODY = "연휴 기간에는 배송 시간이 늦어질 수 있습니다.",
                                                        .PUT_GRP_NAME = "강남총판",
                                                        .SEQ_NO = "1001"}));
     },
     "공지 알람", false, true, Place::OnScreen, true, false, true},
    {"FRM_CONTRACT",
     [](QWidget*) {
         auto* viewer = new TFRM_CONTRACT(nullptr);
         QPixmap picture(60, 80);
         picture.fill(Qt::darkGray);
         viewer->showPicture(picture, "계약서");
         return viewer;
     },
     "계약서",
     true,
     true,
     Place::OnScreen,
     true,
     false,
     true,
     "cxImage1",
     {948, 592}},
    {"FRM_WORD_ADDR",
     [](QWidget*) { return poppedUp(new TFRM_WORD_ADDR(nullptr)); },
     "자주사용하는명칭등록",
     true,
     true,
     Place::OnScreen,
     false,
     false,
     false,
     "Chromium1",
     {1254, 861}},
};

/// The window's id as the X server knows it, once the window manager has taken it in.
QString managedWindow(QWidget& window)
{
    const QString id = QString::number(window.winId());
    if (!QTest::qWaitFor([&] { return !RealDesktop::property(id, "_NET_FRAME_EXTENTS").isEmpty(); }, PatienceMs))
        return {};
    QTest::qWait(300);
    return id;
}

QRect onScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

/// Counts the keys that reach a window.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(QWidget& window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &m_window)
            ++keys;
        return false;
    }

    int keys = 0;

private:
    QWidget& m_window;
};

/// Drags a widget of the window by the pointer, from a place within it.
void drag(const QString& window, QPoint from, QPoint by)
{
    RealDesktop::xdotool(
        {"mousemove", "--sync", "--window", window, QString::number(from.x()), QString::number(from.y())});
    RealDesktop::xdotool({"mousedown", "1"});
    // In two steps, as a hand moves, so that the press is seen as a drag. A move that the screen's edge stops would
    // never be seen to end, so these do not wait for it.
    RealDesktop::xdotool({"mousemove_relative", "--", QString::number(by.x() / 2), QString::number(by.y() / 2)});
    QTest::qWait(100);
    RealDesktop::xdotool(
        {"mousemove_relative", "--", QString::number(by.x() - by.x() / 2), QString::number(by.y() - by.y() / 2)});
    QTest::qWait(100);
    RealDesktop::xdotool({"mouseup", "1"});
    QTest::qWait(200);
}

/// One window on the display of the process, under the window manager. These exist only in the process that
/// TitleBars starts for them, so a plain run of the tests neither lists nor runs them.
class TitleBarOnScreen : public testing::Test {
public:
    explicit TitleBarOnScreen(const TitleBar& expected)
        : expected(expected)
    {
    }

    void TestBody() override;

private:
    void checkPlace(QWidget& window, const QWidget& owner);
    void checkResizing(QWidget& window, const QString& id);

    const TitleBar& expected;
};

[[maybe_unused]] const bool titleBarsRegistered = [] {
    if (qEnvironmentVariableIsEmpty(DesktopVariable))
        return false;
    for (const TitleBar& window : TitleBars)
        testing::RegisterTest("TitleBarOnScreen", window.name, nullptr, nullptr, __FILE__, __LINE__,
                              [&window]() -> testing::Test* { return new TitleBarOnScreen(window); });
    return true;
}();

void TitleBarOnScreen::TestBody()
{
    static const bool themed = (Theme::apply(), true);
    (void)themed;
    // The window that a window opened over its owner stands over.
    QWidget owner;
    owner.setWindowTitle("HULPLOR");
    owner.setGeometry(120, 90, 900, 560);
    owner.show();
    ASSERT_FALSE(managedWindow(owner).isEmpty());

    std::unique_ptr<QWidget> window(expected.open(&owner));
    const QString id = managedWindow(*window);
    ASSERT_FALSE(id.isEmpty()) << "The window manager never took the window in.";
    if (const QString folder = qEnvironmentVariable("HULPLOR_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        QApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(QString(expected.name) + ".png"));
    }

    // A frame of the window manager's own would bring its buttons, minimise and maximise among them, whatever the
    // window's hints ask; the window's own title bar is the only one.
    EXPECT_THAT(RealDesktop::property(id, "_NET_FRAME_EXTENTS"), ElementsAre("0", "0", "0", "0"));
    auto* popup = qobject_cast<Popup*>(window.get());
    ASSERT_NE(popup, nullptr) << "The window has no title bar of its own.";
    EXPECT_TRUE(popup->titleBar()->isVisible());
    EXPECT_EQ(popup->titleBar()->findChild<QLabel*>("popupTitle")->text(), expected.caption);
    EXPECT_EQ(popup->closeButton()->isVisible(), expected.closeButton);

    const QStringList states = RealDesktop::property(id, "_NET_WM_STATE");
    EXPECT_EQ(states.contains("_NET_WM_STATE_ABOVE"), expected.onTop) << states.join(' ').toStdString();
    EXPECT_EQ(states.contains("_NET_WM_STATE_MODAL"), expected.modal) << states.join(' ').toStdString();
    EXPECT_EQ(window->isModal(), expected.modal);
    EXPECT_EQ(RealDesktop::property(id, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"), expected.tool);
    // A tool window still takes the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 5'000));
    const KeyCounter counter(*window);
    RealDesktop::keys({"shift"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.keys > 0; }, 5'000)) << "No key reached the window.";

    checkPlace(*window, owner);
    checkResizing(*window, id);

    // Dragged towards any edge, the title bar and its close button stay on the screen.
    const QRect room = window->screen()->availableGeometry();
    const QPoint handle = popup->titleBar()->mapTo(window.get(), QPoint(popup->titleBar()->width() / 3, 12));
    for (const QPoint by : {QPoint(-3000, -3000), QPoint(3000, 3000)}) {
        drag(id, handle, by);
        EXPECT_TRUE(room.contains(onScreen(*popup->titleBar())))
            << "The title bar stands at " << onScreen(*popup->titleBar()).y() << " after a drag by " << by.y();
        EXPECT_TRUE(!expected.closeButton || room.contains(onScreen(*popup->closeButton())));
    }
}

void TitleBarOnScreen::checkPlace(QWidget& window, const QWidget& owner)
{
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << "The window stands out of the screen.";
    const QPoint centre = expected.place == Place::OnOwner ? owner.frameGeometry().center() : room.center();
    if (expected.place == Place::AtOrigin)
        EXPECT_EQ(frame.topLeft(), QPoint(0, 0));
    else
        EXPECT_LE((frame.center() - centre).manhattanLength(), 2)
            << "The window's middle is at " << frame.center().x() << "," << frame.center().y();

    if (!expected.client)
        return;
    const QSize client = window.findChild<QWidget*>(expected.client)->size();
    const QSize around = window.size() - client;
    if (room.width() >= expected.clientSize.width() + around.width()
        && room.height() >= expected.clientSize.height() + around.height())
        EXPECT_EQ(client, expected.clientSize);
    else
        EXPECT_TRUE(client.width() <= expected.clientSize.width() && client.height() <= expected.clientSize.height());
}

void TitleBarOnScreen::checkResizing(QWidget& window, const QString& id)
{
    const QStringList actions = RealDesktop::property(id, "_NET_WM_ALLOWED_ACTIONS");
    const auto* corner = window.childAt(window.width() - 2, window.height() - 2);
    if (!expected.sizeable) {
        for (const char* action :
             {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_THAT(actions, Not(Contains(action)));
        EXPECT_FALSE(corner && corner->objectName() == "popupEdge");
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        return;
    }
    EXPECT_THAT(actions, Contains("_NET_WM_ACTION_RESIZE"));
    ASSERT_TRUE(corner && corner->objectName() == "popupEdge");
    // Dragging the bottom right corner up and to the left makes the window smaller: one that fills the screen cannot
    // grow.
    QRect before = window.geometry();
    drag(id, QPoint(window.width() - 2, window.height() - 2), {-60, -40});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.width() < before.width() && window.height() < before.height(); }, 5'000))
        << "The corner did not resize the window.";

    // So does its left edge, alone.
    before = window.geometry();
    drag(id, {1, window.height() / 2}, {50, 0});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() < before.width(); }, 5'000))
        << "The left edge did not resize the window.";
    EXPECT_EQ(window.geometry().right(), before.right());
    EXPECT_EQ(window.height(), before.height());
}

/// The windows of a fixed size keep the size that they are given.
TEST(TitleBars, FixedWindowsKeepTheirSizes)
{
    const std::unique_ptr<QWidget> request(new TfrmReqPay(nullptr));
    request->show();
    EXPECT_EQ(request->findChild<QWidget*>("Chromium1")->size(), QSize(464, 681));
    const std::unique_ptr<QWidget> menu(new TFRM_ACP_MENU_POP);
    EXPECT_EQ(menu->size(), QSize(1024, 768));
}

/// Runs the windows in a process of their own on an X server of the given size under a window manager, since a program
/// picks its display once. The pictures land in the folder "titlebars/<size>" of the build unless HULPLOR_SCREENSHOTS
/// names another.
void showEachWindow(QSize screen)
{
    if (!RealDesktop::available())
        GTEST_SKIP() << "Xvfb is not installed, so the windows cannot be seen under a window manager.";
    const RealDesktop desktop(screen);
    ASSERT_TRUE(desktop.started());

    const QString size = QString("%1x%2").arg(screen.width()).arg(screen.height());
    QProcessEnvironment environment = ownRunEnvironment();
    environment.insert(DesktopVariable, size);
    const QString folder = qEnvironmentVariable("HULPLOR_SCREENSHOTS", HULPLOR_BUILD_DIR "/titlebars");
    environment.insert("HULPLOR_SCREENSHOTS", folder + "/" + size);
    QProcess windows;
    windows.setProcessEnvironment(environment);
    windows.setProcessChannelMode(QProcess::MergedChannels);
    windows.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TitleBarOnScreen.*"});
    ASSERT_TRUE(windows.waitForFinished(170'000));
    const std::string output = windows.readAll().toStdString();
    std::cout << output;
    EXPECT_EQ(windows.exitCode(), 0) << "A window showed another title bar; see above.";
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] " + std::to_string(std::size(TitleBars)) + " tests."));
}

TEST(TitleBars, EachWindowShowsTheTitleBarThatItOffersOnTheSmallestScreen)
{
    showEachWindow({1200, 768});
}

TEST(TitleBars, EachWindowShowsTheTitleBarThatItOffersOnALargeScreen)
{
    showEachWindow({1920, 1080});
}

} // namespace
