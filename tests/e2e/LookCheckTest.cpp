#include "e2e/LookCheck.h"
#include "widgets/FloatingPanel.h"
#include "widgets/Overlay.h"
#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include <QComboBox>
#include <QLineEdit>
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

struct Parcel {
    QString changed; ///< A date-time as the server sends it.
    QString address;
};

/// A grid of one parcel whose columns are as wide as their values need, give or take some pixels.
struct ParcelWindow {
    ParcelWindow(int changedShort, int addressShort)
        : grid({{{.name = "MOD_DATE", .caption = "수정일자"}, &Parcel::changed},
                {{.name = "ADDR", .caption = "주소"}, &Parcel::address}})
    {
        window.setObjectName("window");
        grid.setObjectName("parcels");
        grid.setParent(&window);
        const Parcel parcel = {"2026-03-02 12:34:47.123", "서울 강남구 역삼동 608-2"};
        grid.setRecords({parcel});
        // The grid leaves six pixels on either side of a text at the left of its cell, and one for the cell's line.
        const QFontMetrics metrics(grid.font());
        grid.setColumnWidth("MOD_DATE", metrics.horizontalAdvance(parcel.changed) + 13 - changedShort);
        grid.setColumnWidth("ADDR", metrics.horizontalAdvance(parcel.address) + 13 - addressShort);
        grid.setGeometry(0, 0, 500, 200);
        window.resize(500, 200);
    }

    QWidget window;
    Grid<Parcel> grid;
};

TEST(LookCheck, AGridsValueIsCutWhereItsCellDrawsItCutAndOnlyAFigureOrADateTimeCountsAsAFault)
{
    Theme::apply();
    const struct {
        int changedShort;
        int addressShort;
        std::vector<QString> faults;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {R"(window: parcels shows 1 values cut, such as "2026-03-02 12:34:47.123")"}},
        // A cut address shows whole in the cell's tooltip.
        {0, 20, {}},
    };
    for (const auto& each : cases) {
        ParcelWindow shown(each.changedShort, each.addressShort);
        shown.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
        EXPECT_THAT(faultsOfShownWindows(), testing::ElementsAreArray(each.faults))
            << each.changedShort << " " << each.addressShort;
    }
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
        for (QString& fault : faults)
            fault = fault.section(':', 0, 1);
        EXPECT_THAT(faults, testing::ElementsAreArray(each.faults)) << each.what;
    }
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
