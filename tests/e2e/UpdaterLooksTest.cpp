#include "e2e/LookCheck.h"
#include "e2e/RealDesktop.h"
#include "e2e/WalkOnScreen.h"
#include "updater/Eupdater.h"
#include "updater/UpdateFixture.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <set>

using namespace std::chrono_literals;

namespace {

/// Set to the screen's size for the walk that runs on it.
constexpr char ScreenVariable[] = "HULPLOR_UPDATER_LOOKS_SCREEN";

constexpr int BarWidth = 350;

/// Runs the updater's window through what its user sees: the files arriving with the bar filling, the line that asks
/// to wait, the box of a file that is not there, the list of failures, the end of a run, a run with nothing new, a run
/// without the update server, and the refusal of a second updater. At each state it looks at every shown window (see
/// faultsOfShownWindows) and takes a picture of the whole screen.
class UpdaterOnScreen : public UpdateFixture {
protected:
    void look(const QString& step)
    {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->isVisible()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(shown)) << step.toStdString();
            }
        }
        QTest::qWait(300);
        RealDesktop::screenshot(QString("updater-%1-%2-%3")
                                    .arg(qEnvironmentVariable(ScreenVariable))
                                    .arg(++m_steps, 2, 10, QChar('0'))
                                    .arg(step));
        for (const QString& fault : faultsOfShownWindows())
            faults.insert(step + ": " + fault);
    }

    /// Runs the updater and looks at each state of its window that events are handled in, once.
    void run(const QString& name)
    {
        TfrmUpdater window(
            updater::UpdateTimeouts{.manifest = {.read = 2s, .whole = 2s}, .file = {.read = 5s, .whole = 30s}});
        auto* status = window.findChild<QLabel*>("lblStatus");
        auto* wait = window.findChild<QLabel*>("lblMsg");
        auto* bar = window.findChild<QProgressBar*>("imgSBar");
        std::set<QString> states;
        bool looking = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // The bar is looked at empty, full, and once between, when it has filled a good part.
            const int filled = bar->value();
            if (looking || !window.isVisible() || (filled > 0 && filled < BarWidth / 3))
                return;
            const QString state = QString("%1 %2 %3")
                                      .arg(status->text(), wait->isVisible() ? "wait" : "-",
                                           filled == 0          ? "empty"
                                           : filled == BarWidth ? "full"
                                                                : "part");
            if (!states.insert(state).second)
                return;
            seen.insert(state);
            looking = true;
            look(name + "-" + QString::number(states.size()));
            looking = false;
        });
        watch.start(0);
        window.FormCreate("UpdaterHULPLOR");
        // The window as it stays until the client starts.
        QTest::qWait(100);
        watch.stop();
        advance(500ms);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    }

    std::set<QString> faults;
    std::set<QString> seen;

private:
    int m_steps = 0;
};

/// The walk itself, in the process that walkOnScreen starts for it.
class UpdaterWalk : public UpdaterOnScreen {
public:
    void TestBody() override;
};

[[maybe_unused]] const bool updaterWalkRegistered = [] {
    if (qEnvironmentVariableIsEmpty(ScreenVariable))
        return false;
    testing::RegisterTest("UpdaterOnScreen", "EveryStateFitsTheScreenAndShowsItsTextsWhole", nullptr, nullptr, __FILE__,
                          __LINE__, []() -> UpdaterOnScreen* { return new UpdaterWalk; });
    return true;
}();

void UpdaterWalk::TestBody()
{
    // An installation that keeps the addresses of one area and has everything to fetch: address data, common files,
    // the client and the updater itself; one file that is not there, and one that breaks off.
    install("addr_info.ini", "[AREA]\nADDR1=Y\n");
    for (const auto& [name, area] : {std::pair{"DOC\\addr1.dat", 0}, {"DOC\\ADDR_01.dat", 1}})
        publish(name, {{"manifest", "address"}, {"area", area}, {"kind", "A"}, {"content", QString(60'000, 'a')}});
    publish("dll\\HULPLOR_CallerId.DLL", {{"manifest", "common"}, {"content", QString(90'000, 'd')}});
    server.scriptHttp(publish("locales\\ko.pak", {{"manifest", "common"}}), {.status = 404, .body = "not found"});
    publish("HULPLOR", {{"content", clientScript + QString(300'000, '#')}});
    server.faultHttp(publish("HELP\\manual.pdf", {{"manifest", "common"}, {"content", QString(40'000, 'p')}}),
                     {.cutAfter = 20'000});
    publish("UpdaterHULPLOR", {{"content", QString(120'000, 'u')}});
    boxes.duringNext([this](QDialog&) { look("address-failed"); });
    boxes.duringNext([this](QDialog&) { look("failures"); });
    run("update");
    EXPECT_THAT(boxes.take(),
                testing::ElementsAre(HasText("Failure during InternetOpenUrl "), HasText("업데이트 실패 파일\r\n")));

    // The next run makes up for the two, and the one after it finds everything current.
    run("again");
    run("current");

    // The update server does not answer.
    for (const char* manifest : {"ADDR_INFO.xml", "KEP_COMMON_INFO.xml", "KEP_MAIN_INFO.xml"})
        server.scriptHttp(QString("/update/") + manifest, {.status = 503, .body = "down"}, Repeat::Always);
    run("unreachable");

    boxes.duringNext([this](QDialog&) { look("already-running"); });
    updater::showAlreadyRunning();
    EXPECT_THAT(boxes.take(), testing::ElementsAre("이미 프로그램이 실행중입니다.\r\n"));

    // The states that the runs must have shown, among others.
    for (const char* state :
         {"[addr1.dat] Downing... - full", "[ADDR_01.dat] Downing... wait part", "[HULPLOR] Downing... wait part",
          "Check Version... wait empty", "Not Connection Err. - empty"})
        EXPECT_TRUE(seen.contains(state)) << state;
    const QStringList found(faults.begin(), faults.end());
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n" << found.join('\n').toStdString();
}

class UpdaterLooksTest : public testing::TestWithParam<QSize> {};

TEST_P(UpdaterLooksTest, EveryStateFitsTheScreenAndShowsItsTextsWhole)
{
    walkOnScreen(GetParam(), ScreenVariable, "UpdaterOnScreen.EveryStateFitsTheScreenAndShowsItsTextsWhole");
}

INSTANTIATE_TEST_SUITE_P(Screens, UpdaterLooksTest, testing::Values(QSize(1200, 768), QSize(1920, 1080)),
                         [](const auto& info) { return "At" + std::to_string(info.param.width()); });

} // namespace
