/*
 * Holds the look check to small windows and menus whose geometry is set by hand, so that a pixel
 * more or less decides whether a fault appears. All tests but the one on the floating panel go the
 * same way: build a window or menu, bring it into the state of the case, show it, wait until it is
 * exposed, and compare what faultsOfShownWindows() returns with the expected lines, in order. That
 * function takes no argument and looks at whatever is shown, so every case keeps its widgets in a
 * scope of its own that ends before the next one begins. Object names are part of the expected
 * lines, and Theme::apply() runs before widgets are built wherever a width follows from a font or
 * style.
 */
#include "e2e/LookCheck.h"
#include "widgets/CheckCombo.h"
#include "widgets/FloatingPanel.h"
#include "widgets/Layouts.h"
#include "widgets/Overlay.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

namespace {

// Hands back the same pointer with its own type, so a widget can be created, named and stored in a
// single member initialiser. The name matters: the expected faults call the widget by it, as in
// "window: beneath and first overlap".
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
        // The name opens the fault lines of this window, as in "window: first and second overlap".
        window.setObjectName("window");
        window.setGeometry(40, 40, 400, 300);
        beneath->setGeometry(20, 20, 120, 30);
        card->setGeometry(10, 10, 200, 120);
        // Counted in the card, which itself stands at 10,10. In the window the first button
        // therefore starts at 20,20 and the second at 110,20, while the button beneath spans x 20
        // to 140 and y 20 to 50. Both cross it, which gives the two overlaps that are expected
        // once the card is no overlay.
        first->setGeometry(10, 10, 80, 30);
        second->setGeometry(100, 10, 80, 30);
        setOverlay(card, overlay);
    }

    // Must stay the first member: the initialisers below pass it as the parent, and members are
    // initialised in the order of their declaration. As parent it also deletes the widgets made
    // with new, so the plain pointers need no destructor.
    QWidget window;
    QPushButton* beneath = named(new QPushButton("아래", &window), "beneath");
    QWidget* card = named(new QWidget(&window), "card");
    QPushButton* first = named(new QPushButton("하나", card), "first");
    QPushButton* second = named(new QPushButton("둘", card), "second");

    /// A second card, on the window or on the first card.
    void addCard(QWidget* parent, const QRect& geometry) const
    {
        // A new child goes on top of its siblings, so this card stands in front of the first one
        // when both lie on the window.
        QWidget* other = named(new QWidget(parent), "other");
        other->setGeometry(geometry);
        setOverlay(other, true);
    }
};

// One variation of the covered window. The change runs before the window is shown, so widgets that
// it adds or gives another parent are shown along with the window. The faults are compared in
// order and in number, and an empty list asks for a look without any fault.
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
             // The card moves into a holder that is newer than the button beneath, so it still
             // covers that button. The button made after the holder is the holder's sibling, not
             // the card's, and stands in front of it; at y 90 to 120 it crosses the card's 10 to
             // 130 but misses the card's buttons, which end at 50. The fault can thus be found
             // only by looking at how the card's ancestors are stacked, not just the card's own
             // siblings.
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
             // The first card spans x 10 to 210 and y 10 to 130, so the two share x 150 to 210 and
             // y 50 to 130, and neither lies within the other.
             shown.addCard(&shown.window, {150, 50, 200, 120});
         },
         {"window: card and other lie over each other"}},
        {"a card on the card",
         true,
         [](CoveredWindow& shown) {
             // Here the position counts within the first card: the inner card spans y 50 to 110 of
             // its 120 pixels and stays clear of the buttons, which end at y 40. A card held whole
             // by another one is no fault, unlike two that cross.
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
        // Faults are asked for after the window is exposed, when its layouts and styles have
        // settled the geometry. A failed wait ends the whole test, whereas a failed comparison
        // below lets the remaining cases run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults)) << each.what;
    }
}

// The mark is not fixed at construction: the same panel answers differently before and after a
// layout takes it, with no call in between that clears the mark by hand. The marked card laid out
// by its window, in the test above, rests on the same rule.
TEST(LookCheck, AFloatingPanelIsAnOverlayUntilALayoutTakesIt)
{
    QWidget host;
    auto* panel = new FloatingPanel("card", &host);
    EXPECT_TRUE(isOverlay(*panel));
    (new QVBoxLayout(&host))->addWidget(panel);
    EXPECT_FALSE(isOverlay(*panel));
}

struct Note {
    QString text;
};

/// A grid of one text, its column as wide as the text needs less the given pixels: the grid leaves six pixels on either
/// side of a text at the left of its cell, and one for the cell's line.
struct NoteWindow {
    NoteWindow(const QString& text, int short_)
        : grid({{{.name = "TEXT", .caption = "내용"}, &Note::text}})
    {
        window.setObjectName("window");
        grid.setObjectName("notes");
        // The grid is a member and at the same time a child of the window. That works because the
        // window is declared before it: members are destroyed in reverse order, so the grid goes
        // first and takes itself off its parent, which would otherwise delete an object that was
        // not made with new.
        grid.setParent(&window);
        grid.setRecords({{text}});
        // The 13 is 6 + 6 + 1: the room on both sides of the text and the cell's line. A text 70
        // pixels wide gets a column of 83 and just fits; with short_ at 1 the column is 82 and the
        // cell has to cut it. If the grid's padding changes, this sum has to follow.
        grid.setColumnWidth("TEXT", QFontMetrics(grid.font()).horizontalAdvance(text) + 13 - short_);
        grid.setGeometry(0, 0, 500, 200);
        window.resize(500, 200);
    }

    QWidget window;
    Grid<Note> grid;
};

// The texts marked true are figures, with or without units, dates and telephone numbers. Those
// marked false hold digits too, but among words, such as an address or "24시 편의점", where a number
// with a unit is followed by a name. Every text is shown in a column that just fits and in one a
// pixel short, and a fault is expected only for a value in the short one, so an unmarked text may
// be cut without a report.
TEST(LookCheck, AGridsValueIsCutWhereItsCellDrawsItCutAndOnlyAFigureADateTimeOrANumberWithItsUnitCountsAsAFault)
{
    Theme::apply();
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"2026-03-02 12:34:47.123", true},
        {"12.345Km", true},
        {"0분", true},
        {"15%", true},
        {"1,500원", true},
        {"1,234 원", true},
        {"3 건", true},
        {"1 시간 20 분", true},
        {"12 km", true},
        {"1시간 20분", true},
        {"3월 2일", true},
        {"010-1234-5678", true},
        {"서울 강남구 역삼동 608-2", false},
        {"24시 편의점", false},
        {"24시 시장", false},
        {"12 Main St", false},
        {"홍길동2", false},
        {"문 앞에 두세요", false},
    };
    for (const auto& each : cases) {
        for (const int short_ : {0, 1}) {
            NoteWindow shown(each.text, short_);
            shown.window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
            std::vector<QString> faults;
            if (each.value && short_)
                faults.push_back(QString(R"(window: notes shows 1 values cut, such as "%1")").arg(each.text));
            EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(faults)) << each.text << " " << short_;
        }
    }
}

struct Trip {
    double kilometres;
};

TEST(LookCheck, ADistanceInItsFormatIsCutWhereItsColumnIsNarrow)
{
    Theme::apply();
    QWidget window;
    window.setObjectName("window");
    // The record holds the bare number 12.345 while the cell draws "12.345Km". The expected fault
    // names the drawn text, so the check has to measure the value after its format is applied; the
    // unit's width counts as well.
    Grid<Trip> grid({{{.name = "DISTANCE", .caption = "거리", .kind = ColumnKind::Number, .format = "0.000Km"},
                      &Trip::kilometres}});
    grid.setObjectName("trips");
    grid.setParent(&window);
    grid.setRecords({{12.345}});
    grid.setColumnWidth("DISTANCE", 40);
    grid.setGeometry(0, 0, 300, 150);
    window.resize(300, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_THAT(faultsOfShownWindows(),
                testing::ElementsAre(R"(window: trips shows 1 values cut, such as "12.345Km")"));
}

enum class Field { Combo, EditableCombo, ReadOnlyEdit, Edit };

/// The field shows the text and is as wide as given, or as it asks when that is 0.
QWidget* fieldOf(Field kind, const QString& text, int width, QWidget& window)
{
    QWidget* field = nullptr;
    if (kind == Field::Combo || kind == Field::EditableCombo) {
        auto* box = new QComboBox(&window);
        box->setEditable(kind == Field::EditableCombo);
        box->addItems({text});
        field = box;
    } else {
        auto* edit = new QLineEdit(text, &window);
        edit->setReadOnly(kind == Field::ReadOnlyEdit);
        field = edit;
    }
    field->setGeometry(10, 10, width ? width : field->sizeHint().width(), field->sizeHint().height());
    return field;
}

// The combo box can be tested at the width it asks for, since its size hint follows its items. A
// line edit's hint does not depend on its text, so the case that fits gives 300 pixels outright.
TEST(LookCheck, ACurrentTextOfAComboBoxAndTheValueOfAReadOnlyEditAreCutWhereTheirFieldIsShort)
{
    Theme::apply();
    const struct {
        const char* what;
        Field kind;
        int width;
        std::vector<QString> faults;
    } cases[] = {
        {"a combo box as wide as it asks", Field::Combo, 0, {}},
        {"a combo box too narrow", Field::Combo, 80, {R"(window: QComboBox "서울 강남구 역삼동 608-2 3층" is cut)"}},
        {"an editable combo box too narrow",
         Field::EditableCombo,
         80,
         {R"(window: QComboBox "서울 강남구 역삼동 608-2 3층" is cut)"}},
        {"a read-only edit too narrow",
         Field::ReadOnlyEdit,
         80,
         {R"(window: QLineEdit "서울 강남구 역삼동 608-2 3층" is cut)"}},
        {"a read-only edit wide enough", Field::ReadOnlyEdit, 300, {}},
        // What the user types may run on past the edit's end, as the user sees.
        {"an edit that the user types into", Field::Edit, 80, {}},
    };
    for (const auto& each : cases) {
        QWidget window;
        window.setObjectName("window");
        window.resize(400, 100);
        fieldOf(each.kind, "서울 강남구 역삼동 608-2 3층", each.width, window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pixels are what the style gives, so only the start of each fault is held to.
        QStringList faults = faultsOfShownWindows();
        // Keeps the parts before the second colon, such as the window's name and "… is cut", and
        // drops the measured pixels after it. The texts used in these tests must therefore hold no
        // colon of their own, or the cut would fall inside them.
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAreArray(each.faults)) << each.what;
    }
}

} // namespace

namespace {

TEST(LookCheck, APopupMenuShowsEachItemWhole)
{
    Theme::apply();
    // The quote within the literal is the one that closes the item's text in the fault line, so
    // the filter matches this item reported as cut and nothing else.
    const QString cut = "배달이 늦어 고객이 주문을 취소함\" is cut";
    const struct {
        const char* what;
        std::function<void(QAction&)> dress;
    } items[] = {
        {"a plain item", [](QAction&) {}},
        {"an item with an icon", [](QAction& item) { item.setIcon(QIcon(QPixmap(16, 16))); }},
        {"an item with a shortcut", [](QAction& item) { item.setShortcut(QKeySequence("Ctrl+Shift+D")); }},
        {"an item with a submenu",
         [](QAction& item) { item.setMenu(new QMenu(qobject_cast<QWidget*>(item.parent()))); }},
    };
    for (const auto& each : items) {
        // As wide as it asks, a pixel narrower, or squeezed to half.
        for (const int narrower : {0, 1, -2}) {
            QMenu menu;
            menu.setObjectName("menu");
            menu.addAction("고객 취소");
            each.dress(*menu.addAction("배달이 늦어 고객이 주문을 취소함"));
            // Asked for after both items are in and dressed, because icons, shortcuts and submenu
            // arrows add to the width that the menu wants.
            const int wanted = menu.sizeHint().width();
            menu.setFixedWidth(narrower >= 0 ? wanted - narrower : wanted / -narrower);
            // Unlike exec(), popup() returns at once, so the look can be taken while the menu
            // stands open.
            menu.popup({60, 60});
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
            const QStringList faults = faultsOfShownWindows();
            EXPECT_EQ(faults.filter(cut).size(), narrower ? 1 : 0) << each.what << " " << narrower;
            EXPECT_TRUE(faults.filter("\"고객 취소\"").isEmpty()) << faults.join('\n').toStdString();
            menu.close();
        }
    }
}

/// The menu lays every row out as wide as its widest item and the room it keeps for shortcuts, and the style draws a
/// shortcut at the end of that room: in a menu held narrower, a short item's shortcut is cut first, while a long item
/// without one still shows whole.
TEST(LookCheck, AShortcutIsDrawnAtTheEndOfTheRowThatTheMenuLaysOut)
{
    Theme::apply();
    for (const int narrower : {0, 1, 40}) {
        QMenu menu;
        menu.setObjectName("menu");
        menu.addAction("고객 취소")->setShortcut(QKeySequence("Ctrl+Shift+D"));
        menu.addAction("배달이 늦어 고객이 주문을 취소함");
        // Both items are added first, so that the hint covers the long text and the room for the
        // shortcut together. Taking off 1 or 40 pixels then eats into the end of the row, where
        // the shortcut of the short item is drawn.
        menu.setFixedWidth(menu.sizeHint().width() - narrower);
        menu.popup({60, 60});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QStringList faults = faultsOfShownWindows();
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAreArray(narrower ? QStringList{R"(menu: menu "고객 취소" is cut)"}
                                                               : QStringList{}))
            << narrower;
        menu.close();
    }
}

TEST(LookCheck, AReadOnlyEditGivesItsIconsTheirRoom)
{
    Theme::apply();
    const QString text = "서울 강남구 역삼동 608-2";
    // With 16 spare pixels the icon alone uses up what is left beside the text, and the edit's own
    // margins then come out of the text. A check that compared the text with the edit's whole
    // width would find it fitting and miss the cut. The 300 leaves room for both.
    for (const int room : {16, 300}) {
        QWidget window;
        window.setObjectName("window");
        window.resize(400, 100);
        auto* edit = new QLineEdit(text, &window);
        edit->setReadOnly(true);
        edit->addAction(QIcon(QPixmap(16, 16)), QLineEdit::LeadingPosition);
        edit->setGeometry(10, 10, edit->fontMetrics().horizontalAdvance(text) + room, edit->sizeHint().height());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QStringList faults = faultsOfShownWindows();
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAreArray(
                                room == 16 ? QStringList{R"(window: QLineEdit "서울 강남구 역삼동 608-2" is cut)"}
                                           : QStringList{}))
            << room;
    }
}

/// A box of four ticked names, as wide as given.
struct TickWindow {
    explicit TickWindow(int width)
    {
        window.setObjectName("window");
        window.resize(500, 100);
        box->setObjectName("ticks");
        // The current item is not what the closed box paints.
        box->addItem("서울 강남구 역삼동 608-2 3층");
        for (const char* name : {"강남총판", "서초총판", "송파총판", "강동총판"})
            box->addItem(name, {}, true);
        box->setGeometry(10, 10, width, box->sizeHint().height());
    }

    QWidget window;
    CheckCombo* box = new CheckCombo(&window);
};

// A cut summary is no fault as long as the tooltip gives the whole text, so at 120 pixels the same
// box passes with its tooltip and fails once it is taken away. At 400 pixels nothing is cut and
// the tooltip must be empty.
TEST(LookCheck, ABoxOfTicksIsMeasuredOnTheNamesItPaintsAndShowsThemWholeAsItsTooltipWhereItCutsThem)
{
    Theme::apply();
    const QString names = "강남총판, 서초총판, 송파총판, 강동총판";
    {
        TickWindow shown(120);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_EQ(shown.box->toolTip(), names);
        EXPECT_THAT(faultsOfShownWindows(), testing::IsEmpty());
        // Without its tooltip the user has no way to read the names.
        shown.box->setToolTip({});
        QStringList faults = faultsOfShownWindows();
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAre(QString(R"(window: ticks "%1" is cut)").arg(names)));
    }
    {
        TickWindow shown(400);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_EQ(shown.box->toolTip(), "");
        EXPECT_THAT(faultsOfShownWindows(), testing::IsEmpty());
        // Unticked, a name leaves the summary and the box says it whole again.
        shown.box->resize(120, shown.box->height());
        // Indexes 2 to 4 are the last three ticked names, so one name is left, which fits into 120
        // pixels. Unticking alone must bring the tooltip up to date, as the box is not resized
        // afterwards.
        for (const int index : {2, 3, 4})
            shown.box->setChecked(index, false);
        EXPECT_EQ(shown.box->toolTip(), "");
        EXPECT_THAT(faultsOfShownWindows(), testing::IsEmpty());
    }
}

} // namespace

namespace {

// Either sign is enough for the fault: content wider than the view, even where the bar is turned
// off and cannot show it, or a bar that shows although 300 pixels of content fit a view of 300.
TEST(LookCheck, AFormThatItsViewLeavesTooNarrowNeedsASidewaysScrollBar)
{
    Theme::apply();
    const QString wider = "window: area needs a sideways scroll bar: its content is 301 pixels wide in a view of 300";
    const struct {
        const char* what;
        int formWidth;
        Qt::ScrollBarPolicy bar;
        std::vector<QString> faults;
    } cases[] = {
        {"a form as wide as its view", 300, Qt::ScrollBarAsNeeded, {}},
        {"a form a pixel wider", 301, Qt::ScrollBarAsNeeded, {wider}},
        // The view then cuts the form's end off.
        {"the same with the sideways bar turned off", 301, Qt::ScrollBarAlwaysOff, {wider}},
        {"a sideways bar with nothing to scroll",
         300,
         Qt::ScrollBarAlwaysOn,
         {"window: area needs a sideways scroll bar: its content is 300 pixels wide in a view of 300"}},
    };
    for (const auto& each : cases) {
        QWidget window;
        window.setObjectName("window");
        window.resize(400, 300);
        auto* area = named(new QScrollArea(&window), "area");
        // Without a frame and a vertical bar the view is exactly as wide as the area, 300 pixels,
        // which the expected lines count on.
        area->setFrameShape(QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(each.bar);
        // A resizable form is fitted to the view but not below its minimum width: asked for 300 it
        // fills the view, asked for 301 it stays a pixel wider.
        area->setWidgetResizable(true);
        auto* form = new QWidget;
        form->setMinimumWidth(each.formWidth);
        area->setWidget(form);
        area->setGeometry(0, 0, 300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults)) << each.what;
    }
}

// Where a form in a scroll area is a fault even with its bar turned off, a text view with the bar
// off is none. Unwrapped, the 80 characters make one line that is wider than the 300 pixels in
// both rounds, so the policy alone decides.
TEST(LookCheck, AViewThatTurnsItsSidewaysBarOffDrawsWhatItHasRoomFor)
{
    Theme::apply();
    for (const Qt::ScrollBarPolicy bar : {Qt::ScrollBarAsNeeded, Qt::ScrollBarAlwaysOff}) {
        QWidget window;
        window.setObjectName("window");
        window.resize(400, 200);
        auto* text = named(new QPlainTextEdit(QString(80, u'가'), &window), "text");
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setHorizontalScrollBarPolicy(bar);
        text->setGeometry(0, 0, 300, 150);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QStringList faults = faultsOfShownWindows();
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAreArray(bar == Qt::ScrollBarAsNeeded
                                                          ? QStringList{"window: text needs a sideways scroll bar"}
                                                          : QStringList{}))
            << bar;
    }
}

/// Two cards, the first at 10,10 200x100, the second where the case puts it.
struct TwoCards {
    // The parameter hides the member of the same name, so the second card has to be written as
    // this->second in here.
    explicit TwoCards(const QRect& second)
    {
        window.setObjectName("window");
        window.resize(600, 400);
        for (QFrame* card : {first, this->second})
            setLook(card, Look::Card);
        first->setGeometry(10, 10, 200, 100);
        this->second->setGeometry(second);
    }

    QWidget window;
    QFrame* first = named(new QFrame(&window), "first");
    QFrame* second = named(new QFrame(&window), "second");
};

// The first card ends at x 210 and y 110, and the widths follow from there: a second card at x 250
// leaves 40 pixels, which pass, one at 251 leaves 41, and one at y 170 leaves 60 below. Cards face
// each other when they share at least half of the shorter side: from y 60 they share 50 of 100
// pixels and count, from 61 only 49 and do not.
TEST(LookCheck, TwoNeighbouringBoxesLeaveNoBandOfBareGroundWiderThanFortyPixelsBetweenThem)
{
    Theme::apply();
    const struct {
        const char* what;
        QRect second;
        std::function<void(TwoCards&)> change;
        std::vector<QString> faults;
    } cases[] = {
        {"side by side, 40 pixels apart", {250, 10, 200, 100}, [](TwoCards&) {}, {}},
        {"side by side, 41 pixels apart",
         {251, 10, 200, 100},
         [](TwoCards&) {},
         {"window: first and second leave an empty band of 41 pixels between them"}},
        {"one above the other, 60 pixels apart",
         {10, 170, 200, 100},
         [](TwoCards&) {},
         {"window: first and second leave an empty band of 60 pixels between them"}},
        {"facing each other along half of the shorter",
         {300, 60, 200, 100},
         [](TwoCards&) {},
         {"window: first and second leave an empty band of 90 pixels between them"}},
        {"facing each other along less than half", {300, 61, 200, 100}, [](TwoCards&) {}, {}},
        {"a button in the band",
         {300, 10, 200, 100},
         [](TwoCards& shown) { named(new QPushButton("검색", &shown.window), "search")->setGeometry(220, 40, 70, 30); },
         {}},
        // What draws nothing fills no band: an empty label, a plain widget; one that paints its ground does.
        {"an empty label in the band",
         {300, 10, 200, 100},
         [](TwoCards& shown) { named(new QLabel(&shown.window), "empty")->setGeometry(220, 40, 70, 30); },
         {"window: first and second leave an empty band of 90 pixels between them"}},
        {"a plain widget in the band",
         {300, 10, 200, 100},
         [](TwoCards& shown) { named(new QWidget(&shown.window), "spacer")->setGeometry(220, 10, 70, 100); },
         {"window: first and second leave an empty band of 90 pixels between them"}},
        {"a widget with a ground of its own in the band",
         {300, 10, 200, 100},
         [](TwoCards& shown) {
             QWidget* ground = named(new QWidget(&shown.window), "ground");
             ground->setAutoFillBackground(true);
             ground->setGeometry(220, 10, 70, 100);
         },
         {}},
        {"a card in the band",
         {300, 10, 200, 100},
         [](TwoCards& shown) {
             QFrame* between = named(new QFrame(&shown.window), "between");
             setLook(between, Look::Card);
             between->setGeometry(220, 10, 70, 100);
         },
         {}},
        // As a form held narrower than its scroll area leaves the area's ground bare beside it.
        {"the first held in a wider panel",
         {380, 10, 200, 100},
         [](TwoCards& shown) {
             // The holder reaches to x 370, just 10 pixels short of the second card, but it draws
             // nothing. The band is measured from the card inside it, which ends at 210, so 380 -
             // 210 = 170 pixels are bare.
             QWidget* holder = named(new QWidget(&shown.window), "holder");
             holder->setGeometry(10, 10, 360, 100);
             shown.first->setParent(holder);
             shown.first->setGeometry(0, 0, 200, 100);
         },
         {"window: first and second leave an empty band of 170 pixels between them"}},
        // The band of the inner card lies on the outer one's own ground.
        {"a card in a card", {0, 0, 600, 400}, [](TwoCards& shown) { shown.first->setParent(shown.second); }, {}},
    };
    for (const auto& each : cases) {
        TwoCards shown(each.second);
        each.change(shown);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults)) << each.what;
    }
}

/// A card as high as given, around fields of 28 pixels: a field and a button in a row, or fields one above the other
/// above a stretch.
struct FieldCard {
    // A height of 0 stands for the height that the card asks for.
    FieldCard(int rows, int height)
    {
        window.setObjectName("window");
        window.resize(400, 400);
        setLook(card, Look::Card);
        LayoutItems fields;
        for (int row = 0; row < rows; ++row) {
            auto* field = new QLineEdit;
            field->setFixedHeight(28);
            fields << field;
        }
        fill(card,
             rows == 1 ? makeRow({grow(fields.first()), new QPushButton("상용구")})
                       : static_cast<QLayout*>(makeColumn(fields + LayoutItems{Stretch{}})),
             Spacing);
        card->setGeometry(10, 10, 300, height ? height : card->sizeHint().height());
    }

    QWidget window;
    QFrame* card = named(new QFrame(&window), "card");
};

// The numbers add up with 18 pixels of the card's edge and padding that count as neither bare nor
// filled: 130 - 18 - 28 leaves 84, or 42 above and 42 below. Four rows make 4 x 28 and three gaps
// of 8, so 136; at 330 they leave 176 bare, more than they fill, and at 250 only 96, which passes.
// Bare outweighing filled is not enough by itself: at 120 the card leaves 74 around its 28 and
// still passes, with 37 on either side.
TEST(LookCheck, ABoxThatItsColumnStretchesStandsMostlyBareAroundWhatItHolds)
{
    Theme::apply();
    const struct {
        const char* what;
        int rows;
        int height;
        std::vector<QString> faults;
    } cases[] = {
        {"a row of fields in a card as high as it asks", 1, 0, {}},
        {"the same card stretched to 120 pixels, 37 pixels bare above and below", 1, 120, {}},
        {"the same card stretched to 130 pixels",
         1,
         130,
         {"window: card is stretched around what it holds: it leaves 42 pixels bare above and 42 below its 28 "
          "pixels of content"}},
        {"four rows above a band that they outweigh", 4, 250, {}},
        {"four rows above a band wider than they are",
         4,
         330,
         {"window: card is stretched around what it holds: it leaves 0 pixels bare above and 176 below its 136 "
          "pixels of content"}},
    };
    for (const auto& each : cases) {
        FieldCard shown(each.rows, each.height);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults)) << each.what;
    }
}

} // namespace
