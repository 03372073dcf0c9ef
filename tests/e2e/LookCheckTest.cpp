#include "e2e/LookCheck.h"
#include "widgets/FloatingPanel.h"
#include "widgets/Overlay.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

namespace {

template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

/// A window with a button, and a card over it that holds two buttons of its own.
struct CoveredWindow {
    explicit CoveredWindow(bool overlay)
    {
        window.setObjectName("window");
        window.setGeometry(40, 40, 400, 300);
        beneath->setGeometry(20, 20, 120, 30);
        card->setGeometry(10, 10, 200, 120);
        first->setGeometry(10, 10, 80, 30);
        second->setGeometry(100, 10, 80, 30);
        setOverlay(card, overlay);
    }

    QWidget window;
    QPushButton* beneath = named(new QPushButton("아래", &window), "beneath");
    QWidget* card = named(new QWidget(&window), "card");
    QPushButton* first = named(new QPushButton("하나", card), "first");
    QPushButton* second = named(new QPushButton("둘", card), "second");

    /// A second card, on the window or on the first card.
    void addCard(QWidget* parent, const QRect& geometry) const
    {
        QWidget* other = named(new QWidget(parent), "other");
        other->setGeometry(geometry);
        setOverlay(other, true);
    }
};

struct Case {
    const char* what;
    bool overlay;
    std::function<void(CoveredWindow&)> change;
    std::vector<QString> faults;
};

TEST(LookCheck, AnOverlayCoversWhatLiesBeneathButIsHeldToItsOwnControlsItsWindowAndTheFront)
{
    const Case cases[] = {
        {"a card over the button", true, [](CoveredWindow&) {}, {}},
        {"the same card, laid out with the rest",
         false,
         [](CoveredWindow&) {},
         {"window: beneath and first overlap", "window: beneath and second overlap"}},
        {"its own buttons overlap",
         true,
         [](CoveredWindow& shown) { shown.second->move(50, 10); },
         {"window: first and second overlap"}},
        {"it passes the window's edge",
         true,
         [](CoveredWindow& shown) { shown.card->move(300, 10); },
         {"window: card lies over its window's edge at 300,10 200x120"}},
        {"a control of the window stands in front of it",
         true,
         [](CoveredWindow& shown) { shown.beneath->raise(); },
         {"window: beneath lies in front of card"}},
        {"a control stands in front of the card's container",
         true,
         [](CoveredWindow& shown) {
             QWidget* holder = named(new QWidget(&shown.window), "holder");
             holder->setGeometry(0, 0, 400, 150);
             shown.card->setParent(holder);
             shown.card->setGeometry(10, 10, 200, 120);
             named(new QPushButton("앞", &shown.window), "front")->setGeometry(10, 90, 150, 30);
         },
         {"window: front lies in front of card"}},
        {"two cards cross each other",
         true,
         [](CoveredWindow& shown) {
             shown.addCard(&shown.window, {150, 50, 200, 120});
         },
         {"window: card and other lie over each other"}},
        {"a card on the card",
         true,
         [](CoveredWindow& shown) {
             shown.addCard(shown.card, {10, 50, 100, 60});
         },
         {}},
        {"a marked card that its window lays out",
         true,
         [](CoveredWindow& shown) { (new QVBoxLayout(&shown.window))->addWidget(shown.card); },
         {"window: beneath and first overlap", "window: beneath and second overlap"}},
    };
    for (const Case& each : cases) {
        CoveredWindow shown(each.overlay);
        each.change(shown);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults)) << each.what;
    }
}

TEST(LookCheck, AFloatingPanelIsAnOverlayUntilALayoutTakesIt)
{
    QWidget host;
    auto* panel = new FloatingPanel("card", &host);
    EXPECT_TRUE(isOverlay(*panel));
    (new QVBoxLayout(&host))->addWidget(panel);
    EXPECT_FALSE(isOverlay(*panel));
}

} // namespace

namespace {

TEST(LookCheck, APopupMenuShowsEachItemWhole)
{
    for (const bool squeezed : {false, true}) {
        QMenu menu;
        menu.setObjectName("menu");
        menu.addAction("고객 취소");
        menu.addAction("배달이 늦어 고객이 주문을 취소함");
        if (squeezed)
            menu.setFixedWidth(menu.sizeHint().width() / 2);
        menu.popup({60, 60});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QStringList faults = faultsOfShownWindows();
        EXPECT_EQ(faults.filter("배달이 늦어 고객이 주문을 취소함\" is cut").size(), squeezed ? 1 : 0) << squeezed;
        EXPECT_TRUE(faults.filter("\"고객 취소\"").isEmpty()) << faults.join('\n').toStdString();
        menu.close();
    }
}

} // namespace
