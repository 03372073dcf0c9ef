/*
 * Tests windows and panels as a user meets them: popups that are tabbed through, dragged, resized
 * and closed, a drawer that lies over the content or beside it, and alert cards that run out of
 * time. Mouse positions are given within the widget that is pressed, while the results are read as
 * geometries of the window or the screen. Limits at the screen's edge are reckoned from its
 * available area, so they hold on a screen of another size. Where a layout change is only posted,
 * processEvents runs before sizes are compared.
 */
#include "platform/Clock.h"
#include "widgets/AlertStack.h"
#include "widgets/Controls.h"
#include "widgets/Overlay.h"
#include "widgets/Popup.h"
#include "widgets/SidePanel.h"

#include "support/Printers.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Popup, EnterPressesOnlyTheFocusedButtonAndTabFollowsTheLayout)
{
    // Made in the reverse of their order in the layout, so that a tab order taken from their
    // creation would fail.
    QPushButton* save = makeButton("save", "저장");
    TextEdit* second = makeEdit("second");
    TextEdit* first = makeEdit("first");
    Popup popup("사용자");
    popup.setContent(makeColumn({makeCard(first), second}), {save});
    popup.popUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    const QSignalSpy saved(save, &QPushButton::clicked);

    for (const QWidget* expected : {first, second}) {
        EXPECT_EQ(popup.focusWidget(), expected);
        // Return in a text field must not reach the save button; the count after the loop shows
        // it.
        QTest::keyClick(popup.focusWidget(), Qt::Key_Return);
        QTest::keyClick(popup.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(saved.count(), 0);
    // The second Tab moved the focus from the last field to the button, where Return does press
    // it.
    QTest::keyClick(popup.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
}

TEST(Popup, OpensCentredIsDraggedAndClosesThroughItsCloseEvent)
{
    // Counts the close events, since a popup that merely hid itself would look the same from
    // outside but pass by a derived class that overrides closeEvent.
    struct CountingPopup : Popup {
        using Popup::Popup;
        void closeEvent(QCloseEvent* event) override
        {
            ++closes;
            Popup::closeEvent(event);
        }
        int closes = 0;
    };
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    CountingPopup popup("메세지", &owner);
    popup.resize(200, 100);
    popup.popUp();
    // The owner's centre is (349, 299) in whole pixels, so the popup of 200 by 100 has its corner
    // at (250, 250).
    EXPECT_EQ(popup.geometry().center(), owner.geometry().center());

    const QPoint before = popup.pos();
    QTest::mousePress(popup.titleBar(), Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(popup.titleBar(), {40, 30});
    QTest::mouseRelease(popup.titleBar(), Qt::LeftButton);
    // The popup moves by the pointer's way since the press: (40, 30) less (10, 10).
    EXPECT_EQ(popup.pos() - before, QPoint(30, 20));

    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    // Closing only hid the popup, so the same object can be opened again.
    popup.popUp();
    popup.closeButton()->click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.closes, 2);

    // Without a close button only its own buttons take it away.
    popup.closeButton()->hide();
    popup.popUp();
    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.closes, 2);
}

TEST(Popup, ItsTitleBarStaysOnTheScreenWhileItIsDragged)
{
    Popup popup("메세지");
    popup.resize(300, 200);
    popup.popUp();
    const QRect room = popup.screen()->availableGeometry();
    const QPoint grip(10, 10);
    // Each drag goes far past one corner of the screen, and the title bar has to stop with its own
    // corner exactly on that one.
    const struct {
        QPoint towards;
        QPoint (QRect::*corner)() const; ///< the corner of the room where the title bar then lies
    } drags[] = {
        {{-5000, -5000}, &QRect::topLeft},
        {{5000, 5000}, &QRect::bottomRight},
        {{-5000, 5000}, &QRect::bottomLeft},
        {{5000, -5000}, &QRect::topRight},
    };
    for (const auto& drag : drags) {
        QTest::mousePress(popup.titleBar(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(popup.titleBar(), grip + drag.towards);
        QTest::mouseRelease(popup.titleBar(), Qt::LeftButton);
        // The available area is in screen coordinates, so the bar and the close button are mapped
        // to them first.
        const QRect bar(popup.titleBar()->mapToGlobal(QPoint(0, 0)), popup.titleBar()->size());
        // The pointer to member asks both rectangles for the same corner: after the drag up and to
        // the left, for example, their topLeft points must agree.
        EXPECT_EQ((bar.*drag.corner)(), (room.*drag.corner)()) << drag.towards.x() << "," << drag.towards.y();
        EXPECT_TRUE(room.contains(QRect(popup.closeButton()->mapToGlobal(QPoint(0, 0)), popup.closeButton()->size())));
        // Half of 300 by 200 back from the centre puts the popup in the middle again, so the next
        // drag starts free of the edges.
        popup.move(room.center() - QPoint(150, 100));
    }
}

TEST(Popup, ASizeableOneIsResizedByItsEdgesAndCorners)
{
    Popup popup("계약서");
    popup.setSizeable();
    popup.setGeometry(200, 150, 300, 200);
    popup.popUp();
    // The edge that is pulled moves and the opposite one stays. Pulling the left edge by -30 takes
    // x from 200 to 170 and the width from 300 to 330, so the right side remains at 500. A corner
    // does this in both directions: (-10, -20) at the upper left gives 190, 130, 310 by 220.
    const struct {
        QPoint press; ///< within the window
        QPoint moved;
        QRect after;
    } drags[] = {
        {{1, 100}, {-30, 0}, {170, 150, 330, 200}},  {{298, 100}, {25, 0}, {200, 150, 325, 200}},
        {{150, 1}, {0, -40}, {200, 110, 300, 240}},  {{150, 198}, {0, 20}, {200, 150, 300, 220}},
        {{2, 2}, {-10, -20}, {190, 130, 310, 220}},  {{297, 3}, {10, -10}, {200, 140, 310, 210}},
        {{3, 197}, {-10, 10}, {190, 150, 310, 210}}, {{298, 198}, {-20, -10}, {200, 150, 280, 190}},
    };
    for (const auto& drag : drags) {
        // The edges are child widgets of their own; the name tells that the point hit one and not
        // the content beneath.
        QWidget* edge = popup.childAt(drag.press);
        ASSERT_TRUE(edge && edge->objectName() == "popupEdge") << drag.press.x() << "," << drag.press.y();
        // QTest takes positions within the widget it presses, while the table gives them within
        // the popup.
        const QPoint at = edge->mapFrom(&popup, drag.press);
        QTest::mousePress(edge, Qt::LeftButton, {}, at);
        QTest::mouseMove(edge, at + drag.moved);
        QTest::mouseRelease(edge, Qt::LeftButton, {}, at + drag.moved);
        EXPECT_EQ(popup.geometry(), drag.after) << drag.press.x() << "," << drag.press.y();
        // Each row of the table assumes this starting geometry.
        popup.setGeometry(200, 150, 300, 200);
    }
}

TEST(Popup, ASizeableOneLeavesItsCloseButtonItsClicksAndItsTitleBarOnTheScreen)
{
    Popup popup("계약서");
    auto* content = new QWidget;
    popup.setContent(content, {}, 0);
    popup.setSizeable();
    // In a window of 300 by 200 the last column is 299 and the last row 199, so x 295 and y 195
    // below are the points 4 pixels in.
    popup.setGeometry(200, 150, 300, 200);
    popup.popUp();
    // What fills the window to its edges, such as a scroll bar, keeps its clicks 4 pixels in from them.
    for (const QPoint inside : {QPoint(291, 191), QPoint(295, 100), QPoint(150, 195), QPoint(4, 195)})
        EXPECT_EQ(popup.childAt(inside), content) << inside.x() << "," << inside.y();
    QToolButton* close = popup.closeButton();
    for (int x = 0; x < close->width(); ++x)
        for (int y = 0; y < close->height(); ++y) {
            // childAt gives the innermost widget, so a child of the button counts as the button.
            // Going through every pixel shows that no edge covers even a part of it.
            const QWidget* hit = popup.childAt(close->mapTo(&popup, QPoint(x, y)));
            ASSERT_TRUE(hit == close || close->isAncestorOf(hit)) << x << "," << y;
        }

    // The top edge dragged far above the screen stops where the title bar still lies within it, its border above.
    const int top = popup.screen()->availableGeometry().top();
    QWidget* edge = popup.childAt(150, 1);
    ASSERT_TRUE(edge && edge->objectName() == "popupEdge");
    const QPoint at = edge->mapFrom(&popup, QPoint(150, 1));
    QTest::mousePress(edge, Qt::LeftButton, {}, at);
    // The way is long enough to put the pointer about 400 pixels above the top of the screen,
    // wherever that lies.
    QTest::mouseMove(edge, at - QPoint(0, 150 - top + 400));
    QTest::mouseRelease(edge, Qt::LeftButton, {}, at - QPoint(0, 150 - top + 400));
    // The lower side stays at 350 while the upper one stops at top - 1, so the height is 350 -
    // (top - 1), or 351 when the screen starts at 0.
    EXPECT_EQ(popup.geometry(), QRect(200, top - 1, 300, 351 - top));
}

TEST(Popup, ASizeableOneKeepsToItsSizesAndItsTitleBarWithinReachWhileItIsResized)
{
    Popup popup("계약서");
    popup.setContent(new QWidget, {}, 0);
    popup.setSizeable();
    popup.setMaximumSize(400, 300);
    popup.popUp();
    const QRect room = popup.screen()->availableGeometry();
    // In each direction the larger of the two counts: the minimum that was set and the one that
    // the contents need.
    const QSize least = popup.minimumSize().expandedTo(popup.minimumSizeHint());
    // Set the geometry before each call, as the press is given within the popup. An assertion that
    // fails in here leaves the lambda, not the test.
    const auto drag = [&](QPoint press, QPoint moved) {
        QWidget* edge = popup.childAt(press);
        ASSERT_TRUE(edge && edge->objectName() == "popupEdge") << press.x() << "," << press.y();
        const QPoint at = edge->mapFrom(&popup, press);
        QTest::mousePress(edge, Qt::LeftButton, {}, at);
        // As a hand does, the pointer passes on the way.
        QTest::mouseMove(edge, at + moved / 2);
        QTest::mouseMove(edge, at + moved);
        QTest::mouseRelease(edge, Qt::LeftButton, {}, at + moved);
    };

    // Past the most it may be, the other edge stays; past the least, too.
    popup.setGeometry(200, 150, 300, 200);
    drag({1, 100}, {-200, 0});
    // Pulled by 200 the width would be 500. It stops at the maximum of 400, and with the right
    // side kept at 500 the left one comes to 100.
    EXPECT_EQ(popup.geometry(), QRect(100, 150, 400, 200));
    popup.setGeometry(200, 150, 300, 200);
    drag({150, 1}, {0, -140});
    // The height stops at 300 instead of 340, and the lower side stays at 350, so y is 50.
    EXPECT_EQ(popup.geometry(), QRect(200, 50, 300, 300));
    popup.setGeometry(200, 150, 300, 200);
    drag({1, 100}, {1000, 0});
    // The left side is pushed far past the right one, yet the popup keeps its least width and its
    // right side at 500 and is not pushed along.
    EXPECT_EQ(popup.geometry(), QRect(500 - least.width(), 150, least.width(), 200));

    // Where a drag of the title bar leaves it at the top, its border above the screen, the top edge does not move down.
    popup.setGeometry(200, room.top() - 1, 300, 200);
    drag({150, 1}, {0, -10});
    EXPECT_EQ(popup.geometry(), QRect(200, room.top() - 1, 300, 200));

    // The right edge drawn past the screen stops where the close button still lies on it.
    popup.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // right() is the last column within the area, so a width of 300 ending there starts at right()
    // + 1 - 300: 1620 if the last column is 1919.
    popup.setGeometry(room.right() + 1 - 300, 150, 300, 200);
    drag({298, 100}, {400, 0});
    const QRect close(popup.closeButton()->mapToGlobal(QPoint(0, 0)), popup.closeButton()->size());
    EXPECT_TRUE(room.contains(close));
    EXPECT_EQ(close.right(), room.right());
}

TEST(SidePanel, CoversTheContentUnlessLocked)
{
    auto* content = new QWidget;
    auto* stores = makeNamed<QWidget>("stores");
    SidePanel side(content);
    side.addPanel(new QWidget, "메세지", "chat-dots");
    side.addPanel(stores, "가맹점현황", "shop", 200);
    side.resize(700, 400);
    side.show();
    const QSignalSpy clicked(&side, &SidePanel::tabClicked);
    // Taken while no drawer is out, as the measure for the widths below.
    const int fullWidth = content->width();

    side.rollOut(0);
    // The tab's button is found by the panel's object name with "Tab" behind it.
    side.findChild<QToolButton*>("storesTab")->click();
    QApplication::processEvents();
    EXPECT_TRUE(stores->isVisible());
    EXPECT_EQ(content->width(), fullWidth);
    // The drawer is two levels above the panel it holds, so this line depends on how the side
    // panel nests its widgets.
    QWidget* drawer = stores->parentWidget()->parentWidget();
    EXPECT_TRUE(isOverlay(*drawer));
    EXPECT_EQ(drawer->geometry(), QRect(content->pos(), QSize(200, content->height())));
    // Only the click on the tab is reported; opening panel 0 from code was not.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    // A click on the content closes an unlocked drawer. The same click further down leaves the
    // locked one out, and the content stays 200 pixels narrower.
    QTest::mouseClick(content, Qt::LeftButton);
    EXPECT_FALSE(stores->isVisible());

    side.rollOut(1);
    side.setLocked(true);
    QTest::mouseClick(content, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(content->width(), fullWidth - 200);
    EXPECT_FALSE(isOverlay(*drawer));
    side.setPanelVisible(1, false);
    // Hiding the panel that is out leaves none current, even while locked.
    EXPECT_EQ(side.currentIndex(), -1);
}

TEST(SidePanel, AnUnlockedDrawerFollowsTheContentAsTheWindowChanges)
{
    auto* content = new QWidget;
    auto* stores = makeNamed<QWidget>("stores");
    SidePanel side(content);
    side.addPanel(stores, "가맹점현황", "shop", 200);
    side.resize(700, 400);
    side.show();
    const int fullWidth = content->width();
    side.rollOut(0);
    side.setLocked(true);
    QApplication::processEvents();
    QWidget* drawer = stores->parentWidget()->parentWidget();
    // Checks the starting point: locked, the drawer stands beside the content and takes 200 pixels
    // from it.
    ASSERT_EQ(content->width(), fullWidth - 200);

    // Unlocked while out, it lies over the content again, which takes its whole width back.
    side.setLocked(false);
    QApplication::processEvents();
    EXPECT_TRUE(stores->isVisible());
    EXPECT_TRUE(isOverlay(*drawer));
    EXPECT_EQ(content->width(), fullWidth);
    EXPECT_EQ(drawer->geometry(), QRect(content->pos(), QSize(200, content->height())));

    // A taller window makes the drawer as tall as the content.
    side.resize(700, 520);
    QApplication::processEvents();
    EXPECT_EQ(drawer->geometry(), QRect(content->pos(), QSize(200, content->height())));
    EXPECT_GT(drawer->height(), 400 - 50);

    // The rail hidden moves the content to the left, and the drawer with it.
    side.setRailVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(drawer->geometry(), QRect(content->pos(), QSize(200, content->height())));
}

TEST(AlertStack, GivesEveryAlertItsTimeOnTheScreen)
{
    Theme::apply();
    platform::ManualClock clock(QDateTime({2024, 3, 15}, {9, 0}));
    // Each alert may stay 20 seconds, counted by the manual clock, so the test does not have to
    // wait for them.
    AlertStack stack(20s);
    for (int i = 1; i <= 5; ++i)
        stack.show(QString("공지 %1").arg(i),
                   "오늘 18시부터 우천 할증이 적용됩니다. 배송원에게 안전 운행을 안내해 주세요.");
    clock.advance(19s);
    // Five were sent but four are shown; the last one waits for room.
    EXPECT_EQ(stack.shownAlerts().size(), 4);

    clock.advance(1s);
    // Lets the waiting alert come up before the clock moves on, as its time starts when it is
    // shown.
    QApplication::processEvents();
    clock.advance(19s);
    // 39 seconds after it was sent, alert 5 has been on the screen for 19 and is still there.
    // Counted from the sending, its 20 seconds would be over.
    ASSERT_EQ(stack.shownAlerts().size(), 1);
    EXPECT_EQ(stack.shownAlerts()[0].caption, "공지 5");

    // Only the stack's own cards count: a test run before may leave a window of the browser engine awaiting deletion.
    QWidgetList cards;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "alertCard")
            cards << window;
    ASSERT_EQ(cards.size(), 1);
    QWidget* card = cards.first();
    saveScreenshot(*card, "gallery-alert");
    // The right button leaves the card alone; the left one takes it away.
    QTest::mouseClick(card, Qt::RightButton);
    EXPECT_EQ(stack.shownAlerts().size(), 1);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_TRUE(stack.shownAlerts().isEmpty());
}

} // namespace
