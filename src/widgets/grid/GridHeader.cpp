/*
 * Handles the mouse on a grid's header: resizing, moving, sorting and filtering columns by their
 * values. A press records a drag with the section as it was then; movement resizes the column or
 * turns a click into a move, and the release carries out what the drag has become. Hovering
 * decides which column responds, and click() relies on that. The texts chosen per column are kept
 * here, and the model's header filter is rebuilt from them at each change.
 */
#include "widgets/grid/GridHeader.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridValueList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

constexpr int ResizeHandleReach = 4;

} // namespace

GridHeader::GridHeader(GridModel& model, const GridGeometry& geometry, const GridOptions& options, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_geometry(geometry)
    , m_options(options)
    , m_painter(model, geometry)
{
    // Without tracking, Qt reports movement only while a button is down, and hover() would not
    // follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&model.columns(), &GridColumns::declarationChanged, this, &GridHeader::liftFiltersOfHiddenColumns);
}

int GridHeader::arrange(const QFont& font)
{
    m_painter.arrange(font, m_options.headerHeight);
    return m_painter.height();
}

bool GridHeader::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto section = captionAt(help->pos());
    // An empty text makes Qt hide a tip that is still showing.
    QToolTip::showText(help->globalPos(), section ? m_model.columns()[section->column].caption : "", this);
    return true;
}

void GridHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QList<int> filtered = m_chosenTexts.keys();
    m_painter.paint(painter, rect(),
                    {.hoveredColumn = m_hoveredColumn,
                     .filterButtons = m_options.filterButtons,
                     .filterButtonsPinned = m_options.filterButtonsPinned,
                     .filteredColumns = {filtered.begin(), filtered.end()}});
    if (m_drag && m_drag->target) {
        const Section& target = *m_drag->target;
        // The marker stands on the target's far side as seen from the dragged column: at its left
        // end when moving left, at its right end when moving right.
        const int x = target.left < m_drag->section.left ? target.viewLeft : target.viewRight - 3;
        painter.fillRect(x, m_painter.captionTop(target.column), 3, height(), Theme::color(Theme::Color::Accent));
    }
}

void GridHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Handles come first because they overlap the captions on both sides of a column's edge.
    if (const auto handle = resizeHandleAt(event->pos()))
        m_drag = {.kind = Drag::Kind::Resize, .section = *handle, .startX = event->pos().x()};
    else if (const auto caption = captionAt(event->pos()))
        m_drag = {.kind = Drag::Kind::Click, .section = *caption, .startX = event->pos().x()};
}

void GridHeader::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        return hover(event->pos());

    const int distance = event->pos().x() - m_drag->startX;
    if (m_drag->kind == Drag::Kind::Resize) {
        // Counts from the width at the press, not from the last event: a column of 80 pressed at
        // 200 is 95 wide at 215 and 70 at 190.
        m_model.columns().resize(m_drag->section.column, m_drag->section.width + distance);
    } else if (m_options.movableColumns
               && (m_drag->kind == Drag::Kind::Move || std::abs(distance) >= QApplication::startDragDistance())) {
        // Once a move, the drag stays one even when the pointer returns to its start, so the
        // release does not sort.
        m_drag->kind = Drag::Kind::Move;
        m_drag->target = dropTargetAt(event->pos().x());
        setCursor(Qt::ClosedHandCursor);
        update();
    }
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drag)
        return;
    // The drag is cleared before the signals and the popup below, so that movement arriving from
    // then on counts as hovering.
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    // Has to run before click(), which compares the pressed column with the one under the pointer
    // now. It also restores the cursor and repaints without the drop marker.
    hover(event->pos());

    if (drag.kind == Drag::Kind::Click) {
        click(drag.section, *event);
    } else if (drag.kind == Drag::Kind::Resize && event->pos().x() != drag.startX) {
        emit columnResized();
    } else if (drag.target) {
        m_model.columns().move(drag.section.column, m_model.columns().position(drag.target->column));
        emit columnMoved();
    }
}

void GridHeader::leaveEvent(QEvent*)
{
    // No section begins left of 0, so this position clears the hovered column.
    hover({-1, -1});
}

std::optional<GridHeader::Section> GridHeader::captionAt(const QPoint& position) const
{
    const auto section = m_geometry.sectionAt(position.x());
    return section && position.y() >= m_painter.captionTop(section->column) ? section : std::nullopt;
}

std::optional<GridHeader::Section> GridHeader::resizeHandleAt(const QPoint& position) const
{
    // Looking to the left finds the column that ends at the edge, even from just beyond it. For a
    // column from 100 to 200, positions 196 to 203 count as its handle.
    const auto section = captionAt(position - QPoint(ResizeHandleReach, 0));
    return section && std::abs(section->right() - position.x()) <= ResizeHandleReach ? section : std::nullopt;
}

/// A column stays within its band and at its edge.
std::optional<GridHeader::Section> GridHeader::dropTargetAt(int x) const
{
    const auto target = m_geometry.sectionAt(x);
    if (!target || target->column == m_drag->section.column)
        return std::nullopt;
    // Uses the current drag, so m_drag must be set when this is called.
    const GridColumn& dragged = m_model.columns()[m_drag->section.column];
    const GridColumn& other = m_model.columns()[target->column];
    return dragged.band == other.band && dragged.frozen == other.frozen ? target : std::nullopt;
}

void GridHeader::hover(const QPoint& position)
{
    setCursor(resizeHandleAt(position) ? Qt::SplitHCursor : Qt::ArrowCursor);
    const auto section = captionAt(position);
    const bool responds =
        section && (m_options.sortable || m_options.filterButtons) && m_model.columns()[section->column].holdsData();
    m_hoveredColumn = responds ? section->column : -1;
    update();
}

void GridHeader::click(const Section& section, const QMouseEvent& event)
{
    // Ignores a release over another column, and columns that hold no data.
    if (section.column != m_hoveredColumn)
        return;
    if (m_options.filterButtons && m_painter.filterButtonRect(section).contains(event.pos()))
        offerValues(section);
    else if (m_options.sortable)
        sortBy(section.column, event.modifiers());
}

void GridHeader::sortBy(int column, Qt::KeyboardModifiers modifiers)
{
    // At most two keys result. A click on B after sorting by A leaves only B, ascending; with
    // Shift it gives A, then B, and another Shift-click turns B to descending. Shift on the first
    // column acts like a plain click.
    std::vector<SortKey> keys = m_model.sortKeys();
    const bool secondKey = (modifiers & Qt::ShiftModifier) && !keys.empty() && keys.front().column.index != column;
    const int rank = secondKey ? 1 : 0;
    const bool wasAscending =
        rank < std::ssize(keys) && keys[rank].column.index == column && keys[rank].order == Qt::AscendingOrder;

    // Drops the key being replaced and those after it. A second rank is chosen only when a first
    // key exists, so the start of the range is valid.
    keys.erase(keys.begin() + rank, keys.end());
    keys.push_back({column, wasAscending ? Qt::DescendingOrder : Qt::AscendingOrder});
    m_model.setSortKeys(std::move(keys));
    emit sorted();
}

void GridHeader::offerValues(const Section& section)
{
    const int column = section.column;
    auto* list = new GridValueList(m_model, column, m_chosenTexts.value(column), this);
    connect(list, &GridValueList::chosen, this,
            [this, column](const QSet<QString>& texts) { filterByValues(column, texts); });
    list->popUp(mapToGlobal(QPoint(section.viewLeft, height())));
}

void GridHeader::filterByValues(int column, const QSet<QString>& texts)
{
    // No texts means no restriction. The entry has to go, because showsOneOf() with an empty set
    // would reject every record.
    if (texts.isEmpty())
        m_chosenTexts.remove(column);
    else
        m_chosenTexts.insert(column, texts);

    std::vector<GridFilter> filters;
    for (const auto& [filteredColumn, chosen] : m_chosenTexts.asKeyValueRange())
        filters.push_back(GridFilter::showsOneOf(filteredColumn, chosen));
    m_model.setFilter(GridModel::FilterOwner::Header, GridFilter::all(std::move(filters)));
}

void GridHeader::liftFilters()
{
    // keys() returns a list of its own, so filterByValues() may remove entries during the loop.
    for (const int column : m_chosenTexts.keys())
        filterByValues(column, {});
    update();
}

/// The user could neither see nor undo them.
void GridHeader::liftFiltersOfHiddenColumns()
{
    // Runs over a copy of the keys here as well, since entries are removed on the way.
    for (const int column : m_chosenTexts.keys()) {
        if (!m_model.columns()[column].isShown())
            filterByValues(column, {});
    }
}
