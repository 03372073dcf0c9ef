#include "support/ProgramTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include <set>

namespace {

// Walks every top-bar page, every tab of it and the windows that the top bar opens, at the smallest window and at a
// full-HD one, and saves a picture of each (with HULPLOR_SCREENSHOTS set) for a look after a change of style or layout.
class LooksTest : public ProgramTest, public testing::WithParamInterface<QSize> {
protected:
    QString sizeName() const { return QString("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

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
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                search(*tabs->widget(i));
                const QString tab = name + "-" + QString::number(i);
                saveScreenshot(window(), tab);
                walkTabs(*tabs->widget(i), tab);
            }
            tabs->setCurrentIndex(current);
        }
    }

    std::set<QTabWidget*> walked;
};

TEST_P(LooksTest, EveryPageAndTabHoldsTogether)
{
    launch();
    if (GetParam() == QSize(1200, 768))
        saveScreenshot(loginDialog(), "looks-login");
    submitLogin("head");
    waitForStartUp();
    window().resize(GetParam());
    pass(3s);
    EXPECT_EQ(window().size(), GetParam());

    const QString pages[] = {"cxButton3",         "cxButton5",        "cxButton14",
                             "btnMainTopProduct", "cxButton7",        "btnMainTopCalculate",
                             "btnMainTopWorker",  "btnMainTopMyInfo", "btnMainTopStatistic"};
    for (const QString& button : pages) {
        click(window(), button);
        pass(1s);
        search(*window().pages().currentWidget());
        const QString name = "looks-" + sizeName() + "-" + pageInFront();
        saveScreenshot(window(), name);
        walkTabs(*window().pages().currentWidget(), name);
        EXPECT_EQ(window().size(), GetParam()) << button.toStdString();
    }

    boxes.duringNext([this](QDialog& box) { saveScreenshot(box, "looks-" + sizeName() + "-order-kind"); });
    for (const auto& [kind, caption] : {std::pair{"delivery", "배달"}, std::pair{"quick", "퀵/화물/콜밴"}}) {
        boxes.answer(caption);
        click(window(), "cxButton1");
        pass(1s);
        const QString name = "looks-" + sizeName() + "-entry-" + kind;
        saveScreenshot(window(), name);
        walkTabs(*window().pages().currentWidget(), name);
    }

    // The control map opens over the board.
    click(window(), "cxButton5");
    const QWidgetList before = QApplication::topLevelWidgets();
    click(window(), "btnMainTopWorkControl");
    pass(2s);
    for (QWidget* opened : QApplication::topLevelWidgets()) {
        if (opened->isVisible() && !before.contains(opened)) {
            opened->resize(GetParam());
            saveScreenshot(*opened, "looks-" + sizeName() + "-" + opened->objectName());
            opened->close();
        }
    }
    EXPECT_THAT(boxes.take(), testing::ElementsAre("접수창을 선택하세요.", "접수창을 선택하세요."));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LooksTest, testing::Values(QSize(1200, 768), QSize(1920, 1080)),
                         [](const auto& info) { return "At" + std::to_string(info.param.width()); });

} // namespace
