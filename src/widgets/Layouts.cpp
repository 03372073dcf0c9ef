/*
 * Turns nested lists of items into Qt layouts and widgets. Each LayoutItem holds a widget, a
 * layout, a gap or a divider, and asLayout and asWidget wrap whatever does not fit the place it is
 * put in. Rows and columns come from makeBox, forms and tiles from a grid, and fill puts the
 * result on a host. Panels, cards, bars and pages are built from these. The pieces are made
 * without a parent and get one when their layout is set on a widget, so a tree must end up on a
 * host to be owned.
 */
#include "widgets/Layouts.h"

#include "widgets/Controls.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Padding = Spacing * 3 / 2;
constexpr int PageHeaderHeight = 44;
constexpr int DialogButtonWidth = 80;

// Null means that the item is of another kind, which lets callers try the kinds in turn.
template <typename Content>
Content contentAs(const LayoutItem& item)
{
    const auto* content = std::get_if<Content>(&item.content);
    return content ? *content : nullptr;
}

// The line runs across the direction of its box: upright in a row, 1 by 28 - 8 = 20 pixels, and
// level in a column, where it takes the full width.
QWidget* makeLine(QBoxLayout::Direction across)
{
    auto* line = new QFrame;
    setLook(line, Look::Divider);
    if (across == QBoxLayout::LeftToRight)
        line->setFixedSize(1, ControlHeight - Spacing);
    else
        line->setFixedHeight(1);
    return line;
}

QBoxLayout* makeBox(QBoxLayout::Direction direction, const LayoutItems& items, int spacing)
{
    auto* box = new QBoxLayout(direction);
    box->setContentsMargins({});
    box->setSpacing(spacing);
    for (const LayoutItem& item : items) {
        if (auto* widget = contentAs<QWidget*>(item))
            box->addWidget(widget, item.stretch);
        else if (auto* layout = contentAs<QLayout*>(item))
            box->addLayout(layout, item.stretch);
        else if (std::holds_alternative<Divider>(item.content))
            box->addWidget(makeLine(direction));
        else if (item.stretch > 0)
            box->addStretch(item.stretch);
        else
            box->addSpacing(std::get<Gap>(item.content).pixels);
    }
    return box;
}

QLayout* asLayout(const LayoutItem& item)
{
    auto* layout = contentAs<QLayout*>(item);
    return layout ? layout : makeColumn({item});
}

QWidget* asWidget(const LayoutItem& item)
{
    auto* widget = contentAs<QWidget*>(item);
    return widget ? widget : makePanel({}, item);
}

QGridLayout* makeGridLayout(int spacing)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(spacing);
    return grid;
}

// Gaps, dividers and stretches cannot stand in a grid by themselves, so asLayout puts them into a
// column of their own.
void addCell(QGridLayout* grid, const LayoutItem& item, int row, int column, int span = 1)
{
    if (auto* widget = contentAs<QWidget*>(item))
        grid->addWidget(widget, row, column, 1, span);
    else
        grid->addLayout(asLayout(item), row, column, 1, span);
}

/// Keeps a caption level with the first line of a tall field, and apart from the field to its left.
void addFormCaption(QGridLayout* form, QLabel* caption, int row, int column)
{
    caption->setFixedHeight(ControlHeight);
    caption->setIndent(column > 0 ? Spacing : 0);
    form->addWidget(caption, row, column, Qt::AlignTop);
}

/// Measures its content only when it is about to be shown. Measuring styles the content, and Qt styles it again for
/// each panel that the area is then put into.
class LateScrollArea : public QScrollArea {
public:
    LateScrollArea(QWidget* content, Scrolling scrolling)
        : m_content(content)
        , m_scrolling(scrolling)
    {
        // The widget is handed to the area only at Polish. Until then this parent keeps it owned,
        // so it is deleted with an area that is never shown.
        content->setParent(viewport());
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
    }

    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        // An upright area should not scroll sideways, so its least width covers the content, the
        // bar and the frame. Content 300 wide with a bar of 16 and a frame of 1 needs 318.
        if (m_scrolling == Scrolling::Upright)
            hint.setWidth(std::max(hint.width(), narrowest(*m_content) + besideContent()));
        return hint;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            // setWidget() switches on the content's background filling, so it is switched off
            // again afterwards to let the ground show through.
            setWidget(m_content);
            m_content->setAutoFillBackground(false);
        }
        // Only once shown does the area have the frame that the style sheet gives it.
        if (event->type() == QEvent::Show && m_scrolling == Scrolling::Upright
            && m_content->maximumWidth() < QWIDGETSIZE_MAX)
            setMaximumWidth(m_content->maximumWidth() + besideContent());
        return QScrollArea::event(event);
    }

private:
    /// As the layout takes it: a width that is set holds, and otherwise the content's own least.
    static int narrowest(const QWidget& content)
    {
        if (content.minimumWidth() > 0)
            return content.minimumWidth();
        // An Ignored policy tells the layout to disregard the hint, so the content may shrink to
        // nothing.
        return content.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored ? 0 : content.minimumSizeHint().width();
    }

    /// The upright bar and the frame on either side.
    int besideContent() const { return verticalScrollBar()->sizeHint().width() + 2 * frameWidth(); }

    QWidget* m_content;
    const Scrolling m_scrolling;
};

} // namespace

LayoutItem::LayoutItem(QWidget* widget)
    : content(widget)
{
}

LayoutItem::LayoutItem(QLayout* layout)
    : content(layout)
{
}

LayoutItem::LayoutItem(const QString& caption)
{
    QLabel* label = makeLabel({}, caption, Look::Muted);
    // The caption keeps the width of its text, which leaves the spare width of a row to the field.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    content = label;
}

LayoutItem::LayoutItem(const char* caption)
    : LayoutItem(QString(caption))
{
}

LayoutItem::LayoutItem(Stretch)
    : content(Gap{0})
    , stretch(1)
{
}

LayoutItem::LayoutItem(Gap gap)
    : content(gap)
{
}

LayoutItem::LayoutItem(Divider divider)
    : content(divider)
{
}

LayoutItem grow(LayoutItem item, int factor)
{
    item.stretch = factor;
    return item;
}

// A layout item becomes the host's own layout and its margins are overwritten, while other items
// are wrapped in a column first. The host must not have a layout yet, as Qt does not replace one.
void fill(QWidget* host, const LayoutItem& content, int margin)
{
    QLayout* layout = asLayout(content);
    layout->setContentsMargins(margin, margin, margin, margin);
    host->setLayout(layout);
    // Qt runs a layout that was built apart from its widget only when that widget is next shown.
    if (host->isVisible())
        layout->activate();
}

QBoxLayout* makeRow(const LayoutItems& items, int spacing)
{
    return makeBox(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* makeColumn(const LayoutItems& items, int spacing)
{
    return makeBox(QBoxLayout::TopToBottom, items, spacing);
}

// Odd columns hold the fields and share the spare width. With lines of four and two items the form
// has four columns, and the last item of the short line starts at column 1 and spans 4 - 1 = 3.
QGridLayout* makeForm(const QList<LayoutItems>& lines)
{
    int columns = 0;
    for (const LayoutItems& line : lines)
        columns = std::max(columns, int(line.size()));

    QGridLayout* form = makeGridLayout(Spacing);
    for (int column = 1; column < columns; column += 2)
        form->setColumnStretch(column, 1);
    for (int row = 0; row < lines.size(); ++row) {
        for (int column = 0; column < lines[row].size(); ++column) {
            const LayoutItem& item = lines[row][column];
            const bool isLast = column == lines[row].size() - 1;
            auto* label = qobject_cast<QLabel*>(contentAs<QWidget*>(item));
            // A label counts as a caption only where a field can follow it; one at the end of a
            // line is placed as content and spans the rest.
            if (label && column % 2 == 0 && !isLast)
                addFormCaption(form, label, row, column);
            else
                addCell(form, item, row, column, isLast ? columns - column : 1);
            // In a form the factor gives height to the line, not width to the column. If several
            // items of a line have one, the last decides.
            if (item.stretch > 0)
                form->setRowStretch(row, item.stretch);
        }
    }
    return form;
}

// With three columns, item 4 lands in row 4 / 3 = 1 and column 4 % 3 = 1. The column count must be
// above zero.
QGridLayout* makeTiles(int columns, const LayoutItems& items, int spacing)
{
    QGridLayout* tiles = makeGridLayout(spacing);
    for (int column = 0; column < columns; ++column)
        tiles->setColumnStretch(column, 1);
    for (int i = 0; i < items.size(); ++i)
        addCell(tiles, items[i], i / columns, i % columns);
    return tiles;
}

QBoxLayout* makeButtonRow(const LayoutItems& buttons)
{
    QBoxLayout* row = makeRow(buttons);
    // Any item with a factor, a grown button included, already takes the free space, so the
    // leading stretch is added only when there is none.
    if (std::ranges::none_of(buttons, &LayoutItem::stretch))
        row->insertStretch(0, 1);
    for (const LayoutItem& item : buttons) {
        // The minimum is a floor, not a fixed width: a button whose hint is 110 gets 110, and one
        // of 50 gets 80.
        if (auto* button = qobject_cast<QPushButton*>(contentAs<QWidget*>(item)))
            button->setMinimumWidth(std::max(DialogButtonWidth, button->sizeHint().width()));
    }
    return row;
}

QFrame* makePanel(const QString& name, const LayoutItem& content, Look look)
{
    auto* panel = makeNamed<QFrame>(name);
    setLook(panel, look);
    // A panel of normal look is only a grouping and adds no space of its own; every other look
    // gets the padding.
    fill(panel, content, look == Look::Normal ? 0 : Padding);
    return panel;
}

QFrame* makeCard(const LayoutItem& content)
{
    return makePanel({}, content, Look::Card);
}

QFrame* makeCard(const QString& title, const LayoutItem& content, const LayoutItems& tools)
{
    QLabel* heading = makeLabel({}, title, Look::Heading);
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return makeCard(makeColumn({makeRow(LayoutItems{grow(heading)} + tools), content}));
}

QFrame* makeBar(const LayoutItems& items, Look look)
{
    QFrame* bar = makePanel({}, makeRow(items), look);
    const int above = look == Look::TopBar ? Spacing / 2 : Spacing;
    // This replaces the even padding that makePanel has just set, so it must come after it.
    bar->layout()->setContentsMargins(2 * Spacing, above, 2 * Spacing, above);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return bar;
}

QSplitter* makeSplitter(Qt::Orientation orientation, const LayoutItems& items)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(Spacing);
    for (const LayoutItem& item : items) {
        splitter->addWidget(asWidget(item));
        // The factor goes by index, so it can be set only after the widget is added; the newest is
        // at count() - 1.
        splitter->setStretchFactor(splitter->count() - 1, item.stretch);
    }
    return splitter;
}

QScrollArea* makeScrollArea(const LayoutItem& content, Scrolling scrolling)
{
    return new LateScrollArea(asWidget(content), scrolling);
}

QTabWidget* makeTabs(const QString& name)
{
    return makeNamed<QTabWidget>(name);
}

QWidget* addTab(QTabWidget* tabs, const QString& name, const QString& caption, const LayoutItem& content)
{
    // Capturing by reference is enough, as the other overload calls the function before it
    // returns. The content exists already, so it does move to the sheet.
    return addTab(tabs, name, caption, [&content](QWidget*) { return content; });
}

QWidget* addTab(QTabWidget* tabs, const QString& name, const QString& caption,
                const std::function<LayoutItem(QWidget* sheet)>& build)
{
    auto* sheet = makeNamed<QWidget>(name);
    // Under a style sheet, each move of a widget to another parent restyles all below it: a sheet for hidden tabs
    // joins them empty, so that its content moves once, or not at all when it is made on the sheet. Visible tabs take
    // it whole, to show it at once.
    const bool hidden = !tabs->isVisible();
    if (hidden)
        tabs->addTab(sheet, caption);
    // The sheet passed to `build` is the one that is filled, so widgets made as its children stay
    // where they are.
    fill(sheet, build(sheet), Spacing);
    // Tabs inside a card already have its padding around them.
    if (!hasLook(tabs, Look::Page))
        sheet->layout()->setContentsMargins(0, Spacing, 0, 0);
    if (!hidden)
        tabs->addTab(sheet, caption);
    return sheet;
}

QWidget* makePage(const QString& title, const LayoutItem& content, const LayoutItems& tools)
{
    QFrame* header = makeBar(LayoutItems{grow(makeLabel({}, title, Look::Title))} + tools);
    header->setFixedHeight(PageHeaderHeight + 1);
    auto* body = new QWidget;
    fill(body, content, Spacing);
    // No spacing between the two, so that the strip meets the ground; the body brings its own
    // margin.
    return makePanel({}, makeColumn({header, grow(body)}, 0));
}

QTabWidget* makePageTabs(const QString& name, const QString& title)
{
    QLabel* label = makeLabel({}, title, Look::Title);
    label->setFixedHeight(PageHeaderHeight);
    auto* corner = makePanel({}, makeRow({Gap{2 * Spacing}, label, Gap{2 * Spacing}}));

    QTabWidget* tabs = makeTabs(name);
    // addTab asks for this look to decide on the side margins, so it has to be set before tabs are
    // added.
    setLook(tabs, Look::Page);
    tabs->setAttribute(Qt::WA_StyledBackground);
    tabs->setCornerWidget(corner, Qt::TopLeftCorner);
    return tabs;
}
