#pragma once

#include "widgets/Theme.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QList>
#include <QScrollArea>
#include <QSplitter>
#include <QString>
#include <QTabWidget>

#include <functional>
#include <variant>

// A window is laid out by one nested expression, which also gives it its tab order:
//
//     fill(this, makeColumn({makeCard(makeRow({"기간", m_period, CBT_SEARCH, Stretch{}, CBT_EXCEL})),
//                            grow(makeCard("캐쉬내역", m_grid))}));

/// The unit of the layout's rhythm: the space between neighbours.
constexpr int Spacing = 8;

/// The height of a button or a one-line field.
constexpr int ControlHeight = 28;

/// Empty space that takes up what is left.
struct Stretch {};

/// Empty space of a fixed size, in addition to the usual spacing.
struct Gap {
    int pixels = Spacing;
};

/// A thin line across a row or a column.
struct Divider {};

/// Anything that can stand in a layout. A text becomes the caption of the field after it.
struct LayoutItem {
    LayoutItem(QWidget* widget);
    LayoutItem(QLayout* layout);
    LayoutItem(const QString& caption);
    LayoutItem(const char* caption);
    LayoutItem(Stretch);
    LayoutItem(Gap gap);
    LayoutItem(Divider divider);

    std::variant<QWidget*, QLayout*, Gap, Divider> content;
    int stretch = 0;
};

using LayoutItems = QList<LayoutItem>;

/// Lets the item take the free space of its row, column or splitter, shared with others by their factors.
LayoutItem grow(LayoutItem item, int factor = 1);

/// Fixes the widget's width and hands it back.
template <typename Widget>
Widget* withWidth(Widget* widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

/// Makes the content the whole inside of the host.
void fill(QWidget* host, const LayoutItem& content, int margin = 0);

QBoxLayout* makeRow(const LayoutItems& items, int spacing = Spacing);
QBoxLayout* makeColumn(const LayoutItems& items, int spacing = Spacing);

/// Lines of caption, field, caption, field and so on, in aligned columns. The last item of a short line spans the rest.
QGridLayout* makeForm(const QList<LayoutItems>& lines);

/// Equally wide cells filled line by line, as for a keypad or a set of check boxes.
QGridLayout* makeTiles(int columns, const LayoutItems& items, int spacing = Spacing / 2);

/// Buttons at the right end, none narrower than a dialog button should be. A Stretch among them parts left from right.
QBoxLayout* makeButtonRow(const LayoutItems& buttons);

/// The content as one widget, so that it can be named, hidden or disabled as a whole.
QFrame* makePanel(const QString& name, const LayoutItem& content, Look look = Look::Normal);

/// A white box around the content.
QFrame* makeCard(const LayoutItem& content);

/// A white box with a heading, and tools at the right end of the heading.
QFrame* makeCard(const QString& title, const LayoutItem& content, const LayoutItems& tools = {});

/// A strip of filters or tools from edge to edge: white, or dark with Look::TopBar.
QFrame* makeBar(const LayoutItems& items, Look look = Look::Bar);

QSplitter* makeSplitter(Qt::Orientation orientation, const LayoutItems& items);

/// Which ways a scroll area moves its content.
enum class Scrolling {
    Both,    ///< either way, where the window is too small for it
    Upright, ///< up and down only: never narrower than the content's narrowest, nor wider than its widest, with room
             ///< for the upright bar
};

/// Scrolls the content where the window is too small for it.
QScrollArea* makeScrollArea(const LayoutItem& content, Scrolling scrolling = Scrolling::Both);

QTabWidget* makeTabs(const QString& name);

/// Appends a tab and returns its sheet, which carries the name.
QWidget* addTab(QTabWidget* tabs, const QString& name, const QString& caption, const LayoutItem& content);
/// The same for content that `build` makes on the sheet, so that it is not moved there afterwards.
QWidget* addTab(QTabWidget* tabs, const QString& name, const QString& caption,
                const std::function<LayoutItem(QWidget* sheet)>& build);

/// A page of the main window: a white strip with the title and tools, above the content on the grey ground.
QWidget* makePage(const QString& title, const LayoutItem& content, const LayoutItems& tools = {});

/// The tabs of a page of the main window, with the page's title before them in the white strip.
QTabWidget* makePageTabs(const QString& name, const QString& title);
