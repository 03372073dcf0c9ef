/*
 * Builds whole windows from the kit with sample texts, hands pictures of them to saveScreenshot
 * and checks their layout in numbers: captions with room enough, a page that keeps to the screen,
 * fields of one height, and widths beside a scroll bar. The helpers make widgets without a parent
 * and nest them in rows, cards and tabs; the window or popup on the test's stack takes the
 * finished tree and deletes it at its end. The fixture applies the theme before a test makes its
 * first widget, as the sizes come from the style.
 */
#include "widgets/CircularGauge.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/PeriodPicker.h"
#include "widgets/Popup.h"
#include "widgets/SidePanel.h"

#include "support/Printers.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Every control of the kit in believable windows. Set HULPLOR_SCREENSHOTS to look at them after changing the style.

namespace {

template <typename Widget>
Widget* disabled(Widget* widget)
{
    // The widget comes back with its own type, so the call can stand inside the nested lists
    // below.
    widget->setEnabled(false);
    return widget;
}

MoneyEdit* amount(qint64 value, const MoneyEdit::Options& options = {})
{
    MoneyEdit* edit = makeMoneyEdit({}, options);
    edit->setValue(value);
    return edit;
}

TextEdit* text(const QString& text, const EditOptions& options = {})
{
    TextEdit* edit = makeEdit({}, options);
    edit->setText(text);
    return edit;
}

QWidget* topBar()
{
    QToolButton* current = makeTopButton({}, "정산", "calculator");
    current->setCheckable(true);
    current->setChecked(true);
    // In a button's text a single & marks the shortcut letter, so "배달&&TAKE" is shown with one &.
    return makeBar({makeLabel({}, "HULPLOR", Look::Title), Gap{}, makeTopButton({}, "홈", "house"),
                    makeTopButton({}, "접수", "pencil-square"), disabled(makeTopButton({}, "인쇄", "printer")),
                    makeTopButton({}, "배달&&TAKE", "bicycle"), current, makeTopButton({}, "설정", "gear"), Stretch{},
                    "강남총판", makeLabel({}, "김상담")},
                   Look::TopBar);
}

QWidget* filters()
{
    // The page test finds this box by its name "branches", and the period's first date field by
    // "from", to open their popups.
    auto* branches = makeNamed<CheckCombo>("branches");
    branches->addItem("강남총판", {}, true);
    branches->addItem("서초총판", {}, true);
    branches->addItem("송파총판");
    auto* distance = new QSlider(Qt::Horizontal);
    distance->setValue(60);
    return makeCard(
        makeColumn({makeRow({"총판", branches, Gap{}, "기간", new PeriodPicker("from", "to"),
                             makeButton({}, "검색", Look::Primary, "search"), Stretch{},
                             makeButton({}, "출금", Look::Secondary, "cash-coin"),
                             makeButton({}, "엑셀다운", Look::Normal, "download"),
                             makeIconButton({}, "arrow-clockwise", "새로고침")}),
                    makeRow({makeRow({makeToggle({}, "접수", Qt::Checked), makeToggle({}, "배차", Qt::Checked),
                                      makeToggle({}, "완료"), disabled(makeToggle({}, "취소"))},
                                     Spacing / 2),
                             Divider{}, withWidth(makeEdit({}, {.placeholder = "가맹점 검색", .icon = "search"}), 200),
                             Divider{}, "관제거리", withWidth(distance, 120), Stretch{}, "잔액",
                             makeLabel({}, "1,284,500", Look::Figure)})}));
}

QWidget* ledger()
{
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({"가맹점", "구분", "금액"});
    tree->setColumnWidth(0, 220);
    // Twelve stores with one entry each make the 24 of the badge. Odd ones are ticked, and the
    // second stays folded, so 23 rows can be seen by scrolling.
    for (int i = 1; i <= 12; ++i) {
        auto* store = new QTreeWidgetItem(tree, {QString("한결치킨 %1호점").arg(i), "배달대행료", "128,000"});
        store->setCheckState(0, i % 2 ? Qt::Checked : Qt::Unchecked);
        new QTreeWidgetItem(store, {"역삼동 823-1", "카드", "3,500"});
        store->setExpanded(i != 2);
    }
    // Indexes start at 0, so the selected row is the second store, the folded one.
    tree->setCurrentItem(tree->topLevelItem(1));
    return makeCard("캐쉬내역", tree, {makeLabel({}, "24건", Look::Badge), makeButton({}, "전체선택", Look::Quiet)});
}

// Each call makes new widgets, as two of the tests put two of these forms into one page.
QLayout* orderForm()
{
    TextEdit* password = makePasswordEdit({});
    password->setText("secret");
    // A row holds one or two pairs of caption and field. The customer's name contains an & and a
    // tag on purpose: both have to appear as they are written.
    return makeForm({
        {"고객명", text("홍길동 & <b>"), "주문번호", text("24031500127", {.readOnly = true})},
        {"결제", makeCodeCombo({}, {{"1", "현금"}, {"2", "카드"}}), "배송원", disabled(makeCombo({}, {"미배차"}))},
        {"주소", makeRow({grow(makeEdit({}, {.placeholder = "동 또는 건물명"})), makeButton({}, "지도")})},
        {"받을금액", amount(23500), "배달료", makeSpinBox({}, 3500, 99000, 100)},
        {"예약", makeRow({makeDateEdit({}), makeTimeEdit({})}), "비밀번호", password},
        {"구분", makeRow({makeRadio({}, "배달", Qt::Checked), makeRadio({}, "포장"), Divider{},
                          makeCheckBox({}, "영수증", Qt::Checked), makeCheckBox({}, "문자"),
                          disabled(makeCheckBox({}, "적립", Qt::Checked)), Stretch{}})},
        {"메모", grow(makeMemo({}))},
    });
}

QWidget* details()
{
    auto* gauge = new CircularGauge;
    gauge->setPosition(68);
    auto* progress = new QProgressBar;
    progress->setValue(40);
    auto* group = new QGroupBox("진행");
    fill(group,
         makeRow({gauge, grow(makeColumn({makeLabel({}, "출금은 하루 한 번만 됩니다.", Look::Notice), progress}))}),
         Spacing);

    QTabWidget* tabs = makeTabs({});
    addTab(tabs, {}, "주문정보", makeColumn({grow(orderForm()), group}));
    addTab(tabs, {}, "변경이력", new QWidget);
    return makeCard(makeColumn(
        {tabs, makeButtonRow({makeButton({}, "삭제", Look::Danger, "trash3"), Stretch{},
                              disabled(makeButton({}, "인쇄")), makeButton({}, "저장", Look::Primary, "check-lg")})}));
}

// The side panel is built around the page, so the page comes first. Panels are numbered in the
// order they are added, which makes the list of stores number 0 for rollOut.
SidePanel* board()
{
    QTabWidget* page = makePageTabs({}, "정산");
    addTab(page, {}, "캐쉬내역",
           makeColumn({filters(), grow(makeSplitter(Qt::Horizontal, {grow(ledger()), details()}))}));
    addTab(page, {}, "항목별내역", new QWidget);
    addTab(page, {}, "페이송금", new QWidget);

    auto* stores = new QListWidget;
    stores->addItems({"한결치킨", "모란분식", "바다횟집"});
    stores->setCurrentRow(1);
    auto* side = new SidePanel(page);
    side->addPanel(stores, "가맹점현황", "shop", 280);
    side->addPanel(new QWidget, "CID내역", "telephone");
    side->addPanel(new QWidget, "메세지", "chat-dots");
    return side;
}

/// The captions that have less room than they need.
QStringList clippedCaptions(const QWidget& window)
{
    // Show the window before calling this: hidden widgets are passed over, so for a window not yet
    // shown the list would be empty and prove nothing.
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Read as a property, the text needs no cast to a label or button type; a widget without
        // one gives an empty string.
        const QString caption = widget->property("text").toString();
        const bool isCaption = widget->inherits("QLabel") || widget->inherits("QAbstractButton");
        // The size hint is the width at which the caption fits. Widgets on tab pages that are not
        // in front are invisible and are left out, as they may not have been laid out yet.
        if (isCaption && !caption.isEmpty() && widget->isVisible() && widget->width() < widget->sizeHint().width())
            clipped << caption;
    }
    return clipped;
}

void saveOpenPopup(const QString& name)
{
    QWidget* popup = QApplication::activePopupWidget();
    // The assertion leaves only this function, so the test goes on to its next popup.
    ASSERT_NE(popup, nullptr) << name.toStdString();
    saveScreenshot(*popup, name);
    // Closed here so that the next call does not find this popup still active.
    popup->close();
}

class Gallery : public testing::Test {
protected:
    Gallery() { Theme::apply(); }
};

TEST_F(Gallery, PageFitsTheSmallestScreen)
{
    QWidget window;
    SidePanel* side = board();
    fill(&window, makeColumn({topBar(), grow(side)}, 0));
    window.resize(1200, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    saveScreenshot(window, "gallery-page");
    // A window does not get smaller than its layout allows, so a page that needs more than 1200 by
    // 768 would have made it larger than was asked.
    EXPECT_EQ(window.size(), QSize(1200, 768));
    EXPECT_EQ(clippedCaptions(window), QStringList());

    window.findChild<CheckCombo*>("branches")->showPopup();
    saveOpenPopup("gallery-check-combo");
    auto* date = window.findChild<DateEdit*>("from");
    // The calendar opens from the right end of the field, so the click lands 10 pixels in from
    // there, at half its height.
    QTest::mouseClick(date, Qt::LeftButton, {}, {date->width() - 10, ControlHeight / 2});
    saveOpenPopup("gallery-calendar");

    QMenu menu;
    // The active action is drawn highlighted, as if the pointer were on it.
    menu.setActiveAction(menu.addAction(Theme::icon("bicycle"), "배차"));
    menu.addMenu("취소")->addAction("고객 요청");
    menu.addSeparator();
    menu.addAction("자동 새로고침")->setCheckable(true);
    menu.addAction("재접수")->setEnabled(false);
    // popup returns at once, where exec would hold the test until something is chosen.
    menu.popup({});
    saveOpenPopup("gallery-menu");

    side->rollOut(0);
    saveScreenshot(window, "gallery-side-panel");
}

TEST_F(Gallery, LongPageScrolls)
{
    QScrollArea* area = makeScrollArea(makeColumn({makeCard("접수", orderForm()), makeCard("수정", orderForm())}));
    QWidget window;
    fill(&window, makePage("설정", area, {makeButton({}, "저장", Look::Primary)}));
    window.resize(700, 400);
    window.show();
    saveScreenshot(window, "gallery-scrolling-page");

    // The content is as wide as the viewport, so it scrolls up and down only. It is taller than
    // 600 pixels in a window of 400, so there is something to scroll.
    EXPECT_EQ(area->widget()->width(), area->viewport()->width());
    EXPECT_GT(area->widget()->height(), 600);
    EXPECT_EQ(clippedCaptions(window), QStringList());
}

/// A form beside a list, as the entry windows stand: the form scrolls up and down on a low screen, is never squeezed
/// until it scrolls sideways, and leaves the list the width that it cannot take.
TEST_F(Gallery, AFormThatScrollsUprightKeepsItsWidthsAndLeavesTheRestToItsNeighbour)
{
    QWidget* form = makePanel({}, makeColumn({makeCard("접수", orderForm()), makeCard("수정", orderForm())}));
    form->setMinimumWidth(400);
    form->setMaximumWidth(600);
    QScrollArea* area = makeScrollArea(form, Scrolling::Upright);
    QWidget window;
    // By the factors 5 and 6 alone the area would get about 318 of 700 pixels and about 864 of
    // 1900, leaving spacing aside. The form's bounds of 400 and 600 overrule both shares.
    fill(&window, makeRow({grow(area, 5), grow(makeCard("목록", makeLabel({}, "가맹점")), 6)}));
    // The style's upright bar is 12 pixels wide, and the area has no frame.
    for (const auto& [screen, formWidth, areaWidth] : {std::tuple{700, 400, 412}, std::tuple{1900, 600, 612}}) {
        window.resize(screen, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // On the second round the window is already exposed and the wait may return at once, so
        // the layout that the resize asked for is let through here.
        QCoreApplication::processEvents();
        EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << screen;
        // A maximum of 0 means that there is nothing to scroll sideways, whether or not the bar is
        // shown.
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << screen;
        EXPECT_EQ(form->width(), formWidth) << screen;
        EXPECT_EQ(area->width(), areaWidth) << screen;
    }
}

TEST_F(Gallery, PopupHasFieldsOfOneHeight)
{
    Popup popup("주문 수정");
    popup.setContent(orderForm(), {makeButton({}, "저장", Look::Primary), makeButton({}, "닫기")});
    popup.popUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    saveScreenshot(popup, "gallery-popup");

    EXPECT_EQ(clippedCaptions(popup), QStringList());
    for (const QWidget* widget : popup.findChildren<QWidget*>()) {
        // inherits also accepts base classes, so "QAbstractSpinBox" covers the spin boxes derived
        // from it. A widget of none of these types passes at any height.
        for (const char* type : {"QPushButton", "QComboBox", "QAbstractSpinBox", "TextEdit", "MoneyEdit"})
            EXPECT_TRUE(!widget->inherits(type) || widget->height() == 28) << type << ' ' << widget->height();
    }
}

} // namespace
