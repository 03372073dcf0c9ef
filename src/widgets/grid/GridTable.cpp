#include "widgets/grid/GridTable.h"

#include "widgets/Theme.h"

#include "widgets/grid/GridFilterRow.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridModel.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

constexpr int HorizontalStep = 40;
/// A row of the screen whose pixels nobody knows.
constexpr quint64 UnknownRow = ~quint64(0);

} // namespace

GridTable::GridTable(GridModel& model, const GridOptions& options, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
    , m_options(options)
    , m_painter(model)
    , m_header(new GridHeader(model, m_geometry, m_options, this))
    , m_filterRow(options.filterRow ? new GridFilterRow(model, m_geometry, this) : nullptr)
    , m_footer(new GridFooter(model, m_geometry, options.footerRow, this))
{
    setFrameShape(NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // The bars change with the rows. With a ground of their own, the styled panels around the grid need not be
    // painted again under them each time.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QWidget* container = bar->parentWidget();
        QPalette palette = container->palette();
        palette.setColor(QPalette::Window, Theme::color(Theme::Color::Panel));
        container->setPalette(palette);
        container->setAutoFillBackground(true);
    }
    horizontalScrollBar()->setSingleStep(HorizontalStep);
    m_painter.setFont(font());

    connect(&model, &GridModel::changed, this, &GridTable::noteModelChange);
    connect(&model, &GridModel::clockValuesMoved, this, &GridTable::repaintClockColumns);
    connect(&model.columns(), &GridColumns::changed, this, &GridTable::arrange);
    connect(m_header, &GridHeader::sorted, this, [this] { revealRecord(m_model.focusedRecord()); });
    arrange();
}

void GridTable::setRowHeight(int height)
{
    m_options.rowHeight = std::max(1, height);
    arrange();
}

void GridTable::setHeaderHeight(int height)
{
    m_options.headerHeight = std::max(0, height);
    arrange();
}

int GridTable::topRow()
{
    catchUpWithRows();
    return verticalScrollBar()->value();
}

int GridTable::rowsPerPage() const
{
    return std::max(1, viewport()->height() / m_options.rowHeight);
}

void GridTable::scrollByRows(int rows)
{
    verticalScrollBar()->setValue(topRow() + rows);
}

void GridTable::revealRecord(int record)
{
    if (const int row = m_model.rowOf(record); row >= 0)
        verticalScrollBar()->setValue(std::clamp(topRow(), row - rowsPerPage() + 1, row));
}

void GridTable::revealColumn(int column)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + m_geometry.distanceToReveal(column));
}

void GridTable::repaintRecord(int record)
{
    const int shown = m_model.rowOf(record);
    const int row = shown - topRow();
    if (shown >= 0 && row >= 0 && row * m_options.rowHeight < viewport()->height())
        viewport()->update(0, row * m_options.rowHeight, viewport()->width(), m_options.rowHeight);
}

QRect GridTable::cellRect(int record, int column)
{
    const int top = topRow();
    const int row = m_model.rowOf(record);
    const auto section = m_geometry.sectionOf(column);
    if (row < 0 || !section || !section->isInView())
        return {};
    return section->rectInView((row - top) * m_options.rowHeight, m_options.rowHeight);
}

std::optional<GridCell> GridTable::cellAt(const QPoint& position)
{
    const int record = m_model.recordAt(topRow() + position.y() / m_options.rowHeight);
    const auto section = m_geometry.sectionAt(position.x());
    if (record < 0 || !section || !viewport()->rect().contains(position))
        return std::nullopt;
    return GridCell{.record = record, .column = section->column};
}

void GridTable::paintEvent(QPaintEvent* event)
{
    // Rows that changed before their rows were caught up with are drawn as they are now, in the old place.
    if (m_rowsChanged)
        m_shownKnown = false;
    QPainter painter(viewport());
    m_painter.paint(painter, viewport()->rect(), event->region(), m_geometry, verticalScrollBar()->value(),
                    m_options.rowHeight);
}

QStringList GridTable::cutCellTexts() const
{
    return m_painter.cutTexts(viewport()->rect(), m_geometry, verticalScrollBar()->value(), m_options.rowHeight);
}

void GridTable::showEvent(QShowEvent*)
{
    catchUpWithRows();
}

void GridTable::hideEvent(QHideEvent*)
{
    m_shownKnown = false;
}

void GridTable::resizeEvent(QResizeEvent*)
{
    arrange();
}

void GridTable::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_painter.setFont(font());
        arrange();
    }
}

bool GridTable::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto cell = cellAt(help->pos())) {
        const QString hint = m_painter.hint(cell->record, *m_geometry.sectionOf(cell->column));
        QToolTip::showText(help->globalPos(), hint, viewport(), cellRect(cell->record, cell->column));
    }
    return true;
}

void GridTable::scrollContentsBy(int dx, int dy)
{
    if (dx != 0) {
        arrangeColumns();
        repaintAll();
        m_shownKnown = false;
    }
    if (dy != 0) {
        rememberTopRecords();
        // Catching up with the rows paints what moved itself.
        if (m_catchingUp) {
        } else if (m_shownKnown && !m_rowsChanged) {
            scrollScreen(dy);
            repaintChangedRows(screenNow());
        } else {
            viewport()->update();
            m_shownKnown = false;
        }
    }
    emit cellsShifted();
}

void GridTable::arrange()
{
    const int headerHeight = m_header->arrange(font());
    const int footerHeight = m_footer->arrange(font());
    const QMargins margins(0, headerHeight + (m_filterRow ? GridFilterRow::Height : 0), 0, footerHeight);
    if (margins != viewportMargins())
        setViewportMargins(margins);

    const QRect rows = viewport()->geometry();
    m_header->setGeometry(rows.left(), rows.top() - margins.top(), rows.width(), headerHeight);
    m_footer->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), footerHeight);
    if (m_filterRow)
        m_filterRow->setGeometry(rows.left(), rows.top() - GridFilterRow::Height, rows.width(), GridFilterRow::Height);

    arrangeColumns();
    horizontalScrollBar()->setPageStep(rows.width());
    horizontalScrollBar()->setRange(0, m_geometry.maxScrollOffset());
    m_repaintWhole = true;
    noteChangedRows();
}

void GridTable::arrangeColumns()
{
    m_geometry = GridGeometry(m_model.columns(), viewport()->width(), horizontalScrollBar()->value());
    if (m_filterRow)
        m_filterRow->arrange();
}

void GridTable::noteModelChange()
{
    const GridModel::Changes& changes = m_model.lastChanges();
    m_repaintWhole |= changes.everything;
    if (!m_repaintWhole) {
        for (const quint64 record : changes.records)
            m_changedRecords.insert(record);
    }
    noteChangedRows();
}

/// Counting the rows sorts and filters them, so that waits until the caller is done with its changes, and in a
/// grid that is not on the screen until it is shown. Painting waits for it too, so that only what changed is painted.
void GridTable::noteChangedRows()
{
    if (!std::exchange(m_rowsChanged, true) && isVisible()) {
        QMetaObject::invokeMethod(this, &GridTable::catchUpWithRows, Qt::QueuedConnection);
        // The window's paint is asked for now, as a change always did, so that what the catch-up marks is painted in
        // the same turn of the event loop. Asking for it by a pixel to paint would paint the widgets under it.
        QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

void GridTable::catchUpWithRows()
{
    if (!std::exchange(m_rowsChanged, false))
        return;

    // Rows that come or go above must not push away what the user is reading. When the two top records have parted,
    // the order itself has changed, and the position is all that can be kept.
    const int first = m_model.rowOf(m_model.records().find(m_topRecords[0]));
    const int second = m_model.rowOf(m_model.records().find(m_topRecords[1]));
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value() > 0 && first >= 0 && second == first + 1 ? first : bar->value();

    m_catchingUp = true;
    bar->setPageStep(rowsPerPage());
    bar->setRange(0, std::max(0, m_model.rowCount() - rowsPerPage()));
    bar->setValue(top);
    m_catchingUp = false;
    rememberTopRecords();

    const Screen now = screenNow();
    if (m_repaintWhole || !m_shownKnown) {
        repaintAll();
        m_shown = now;
    } else {
        repaintChangedRows(now);
        if (m_footer->isOutOfDate())
            m_footer->update();
    }
    m_shownKnown = true;
    m_repaintWhole = false;
    m_changedRecords.clear();
    emit cellsShifted();
}

void GridTable::rememberTopRecords()
{
    const int top = verticalScrollBar()->value();
    m_topRecords = {m_model.records().refer(m_model.recordAt(top)), m_model.records().refer(m_model.recordAt(top + 1))};
}

void GridTable::repaintAll()
{
    viewport()->update();
    m_header->update();
    m_footer->update();
}

void GridTable::repaintClockColumns()
{
    for (const GridGeometry::Section& section : m_geometry.sections()) {
        if (section.isInView() && m_model.columns()[section.column].readsClock)
            viewport()->update(section.rectInView(0, viewport()->height()));
    }
}

GridTable::Screen GridTable::screenNow() const
{
    Screen screen{.focus = m_model.records().idOf(m_model.focusedRecord())};
    const int top = verticalScrollBar()->value();
    for (int row = 0; row * m_options.rowHeight < viewport()->height(); ++row)
        screen.rows.push_back(m_model.records().idOf(m_model.recordAt(top + row)));
    return screen;
}

void GridTable::repaintChangedRows(const Screen& now)
{
    const auto empty = [](const Screen& screen) {
        return std::ranges::all_of(screen.rows, [](quint64 id) { return id == 0; });
    };
    if (empty(m_shown) || empty(now)) {
        // An empty grid says so across the whole of it.
        if (!empty(m_shown) || !empty(now) || m_shown.rows.size() != now.rows.size())
            viewport()->update();
        m_shown = now;
        return;
    }

    // Whether the row in view must be drawn when the screen showed `was` there.
    const auto isDue = [&](int row, quint64 was) {
        const quint64 is = now.rows[row];
        const bool wasFocused = was != 0 && was == m_shown.focus;
        const bool isFocused = is != 0 && is == now.focus;
        return was != is || wasFocused != isFocused || (is != 0 && m_changedRecords.contains(is));
    };
    // Rows that came or went above the others move them: those are moved on the screen, not drawn again. Only a row
    // that then needs no drawing is worth moving: when every row that would move changed as well, moving the screen
    // would only copy pixels that are drawn over.
    const auto keptWith = [&](int shift) {
        int kept = 0;
        for (int row = std::max(0, shift); row < std::ssize(now.rows) && row - shift < std::ssize(m_shown.rows); ++row)
            kept += now.rows[row] != 0 && !isDue(row, m_shown.rows[row - shift]);
        return kept;
    };
    int shift = 0;
    int kept = keptWith(0);
    const auto tryShift = [&](int candidate) {
        if (const int candidateKept = keptWith(candidate); candidateKept > kept) {
            shift = candidate;
            kept = candidateKept;
        }
    };
    if (const auto moved = std::ranges::find(now.rows, m_shown.rows.front()); moved != now.rows.end())
        tryShift(static_cast<int>(moved - now.rows.begin()));
    if (const auto moved = std::ranges::find(m_shown.rows, now.rows.front()); moved != m_shown.rows.end())
        tryShift(-static_cast<int>(moved - m_shown.rows.begin()));
    if (shift != 0)
        scrollScreen(shift);

    // Each run of rows due is asked for as one band, which the widget takes at once.
    QRegion due;
    for (int row = 0, runStart = -1; row <= std::ssize(now.rows); ++row) {
        const bool isRowDue =
            row < std::ssize(now.rows) && isDue(row, row < std::ssize(m_shown.rows) ? m_shown.rows[row] : UnknownRow);
        if (isRowDue && runStart < 0)
            runStart = row;
        if (!isRowDue && runStart >= 0) {
            due += rowsRect(runStart, row - runStart);
            runStart = -1;
        }
    }
    if (!due.isEmpty())
        viewport()->update(due);
    m_shown = now;
}

/// Moves the pixels of the rows, `rows` down (up when negative), and the rows that the screen is known to show.
void GridTable::scrollScreen(int rows)
{
    viewport()->scroll(0, rows * m_options.rowHeight, viewport()->rect());
    std::vector<quint64> moved(m_shown.rows.size(), UnknownRow);
    for (int row = 0; row < std::ssize(moved); ++row) {
        if (const int from = row - rows; from >= 0 && from < std::ssize(m_shown.rows))
            moved[row] = m_shown.rows[from];
    }
    m_shown.rows = std::move(moved);
}

QRect GridTable::rowsRect(int first, int count) const
{
    return {0, first * m_options.rowHeight, viewport()->width(), count * m_options.rowHeight};
}
