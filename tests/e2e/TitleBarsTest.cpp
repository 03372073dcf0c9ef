#include "backoffice/settlement/pay/ReqPayU.h"
#include "backoffice/storeinfo/names/RegistrationWindow.h"
#include "callerid_messages_printing/messages/NOTICE_VIEWU.h"
#include "e2e/RealDesktop.h"
#include "intake/goods/popup/ACP_MENU_POPU.h"
#include "staff/history/PPL_CONTRACTU.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSizeGrip>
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

/// What a window's title bar and border offer, as the user sees them.
struct TitleBar {
    const char* name;
    std::function<QWidget*()> open;
    QString caption;
    bool closeButton;
    bool sizeable;
};

QWidget* shown(QWidget* window)
{
    window->show();
    return window;
}

const TitleBar TitleBars[] = {
    {"frmReqPay", [] { return shown(new TfrmReqPay(nullptr)); }, "페이송금 요청", true, false},
    {"FRM_ACP_MENU_POP", [] { return shown(new TFRM_ACP_MENU_POP); }, "메뉴판", true, false},
    {"FRM_NOTICE_VIEW",
     [] {
         return shown(new notices::TFRM_NOTICE_VIEW(
             {.ARTICLE_TYPE = "플랫폼공지", .ARTICLE_TITLE = "설 연휴 배송 안내", .SEQ_NO = "1001"}));
     },
     "공지 알람", false, true},
    {"FRM_CONTRACT",
     [] {
         auto* viewer = new TFRM_CONTRACT(nullptr);
         viewer->showPicture(QPixmap(60, 80), "계약서");
         return viewer;
     },
     "계약서", true, true},
    {"FRM_WORD_ADDR", [] { return shown(new TFRM_WORD_ADDR(nullptr)); }, "자주사용하는명칭등록", true, true},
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
    std::unique_ptr<QWidget> window(expected.open());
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

    const QStringList actions = RealDesktop::property(id, "_NET_WM_ALLOWED_ACTIONS");
    const auto* grip = window->findChild<QSizeGrip*>();
    if (expected.sizeable) {
        EXPECT_THAT(actions, Contains("_NET_WM_ACTION_RESIZE"));
        ASSERT_TRUE(grip && grip->isVisible());
        // Dragging the grip up and to the left makes the window smaller: one that fills the screen cannot grow.
        const QSize before = window->size();
        const QPoint corner = grip->mapTo(window.get(), grip->rect().center());
        RealDesktop::xdotool(
            {"mousemove", "--sync", "--window", id, QString::number(corner.x()), QString::number(corner.y())});
        RealDesktop::xdotool({"mousedown", "1"});
        RealDesktop::xdotool({"mousemove_relative", "--sync", "--", "-40", "-30"});
        RealDesktop::xdotool({"mousemove_relative", "--sync", "--", "-20", "-10"});
        RealDesktop::xdotool({"mouseup", "1"});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->width() < before.width() && window->height() < before.height(); }, 5'000))
            << "The grip did not resize the window.";
    } else {
        for (const char* action :
             {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
            EXPECT_THAT(actions, Not(Contains(action)));
        EXPECT_TRUE(!grip || !grip->isVisible());
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
    }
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

/// Runs the windows in a process of their own on an X server under a window manager, since a program picks its display
/// once. The pictures land in the folder "titlebars" of the build unless HULPLOR_SCREENSHOTS names another.
TEST(TitleBars, EachWindowShowsTheTitleBarThatItOffers)
{
    if (!RealDesktop::available())
        GTEST_SKIP() << "Xvfb is not installed, so the windows cannot be seen under a window manager.";
    const RealDesktop desktop({1200, 768});
    ASSERT_TRUE(desktop.started());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(DesktopVariable, "1");
    if (qEnvironmentVariableIsEmpty("HULPLOR_SCREENSHOTS"))
        environment.insert("HULPLOR_SCREENSHOTS", HULPLOR_BUILD_DIR "/titlebars");
    QProcess windows;
    windows.setProcessEnvironment(environment);
    windows.setProcessChannelMode(QProcess::MergedChannels);
    windows.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TitleBarOnScreen.*"});
    ASSERT_TRUE(windows.waitForFinished(300'000));
    const std::string output = windows.readAll().toStdString();
    std::cout << output;
    EXPECT_EQ(windows.exitCode(), 0) << "A window showed another title bar; see above.";
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] " + std::to_string(std::size(TitleBars)) + " tests."));
}

} // namespace
