/*
 * Shows menu tiles in a scrolled grid or as one full page, and turns mouse and keys into
 * tileClicked. cellSize and columnCount define the grid; tileRect maps an index to a place and
 * hitAt maps a point back, both counting in the scroll position. A mouse click needs a press and a
 * release on the same part, while keys act on m_current. Hits hold indexes into m_tiles, so
 * setTiles drops them together with the old tiles.
 */
#include "intake/goods/TileView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace intake {
namespace {

constexpr QSize SmallestCell(132, 76);

} // namespace

TileView::TileView(Arrangement arrangement, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_arrangement(arrangement)
{
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(SmallestCell.height() / 3);
}

void TileView::setTiles(std::vector<MenuTile> tiles)
{
    m_tiles = std::move(tiles);
    m_hovered.reset();
    m_pressed.reset();
    m_current = 0;
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TileView::setSoldOut(const QString& goodsNo, bool soldOut)
{
    if (const auto tile = std::ranges::find(m_tiles, goodsNo, &MenuTile::goodsNo); tile != m_tiles.end())
        tile->soldOut = soldOut;
    viewport()->update();
}

QRect TileView::tileRect(int index) const
{
    const QSize cell = cellSize();
    // In a scrolling view 400 wide, 3 columns of 134 fit; tile 4 is at column 1, row 1, so its
    // corner is at (134, 76) before scrolling and its size is 130 by 72.
    const QPoint corner(index % columnCount() * cell.width(),
                        index / columnCount() * cell.height() - verticalScrollBar()->value());
    return {corner, cell - QSize(TileGap, TileGap)};
}

bool TileView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        setHovered({});
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);

    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto hit = hitAt(help->pos())) {
        // Marked as rich text so that a long name can wrap; escaping keeps characters of the name
        // from being read as markup.
        QToolTip::showText(help->globalPos(), "<qt>" + m_tiles[hit->index].name.toHtmlEscaped(), viewport(),
                           tileRect(hit->index));
    }
    return true;
}

void TileView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const int end = m_arrangement == Arrangement::Paged ? TilesPerPage : tileCount();
    // Starts at the first row in sight: scrolled by 200 with rows of 76 and 3 columns, 200 / 76 =
    // 2 rows are skipped and painting starts at index 6.
    const int first = verticalScrollBar()->value() / cellSize().height() * columnCount();
    for (int index = first; index < end && tileRect(index).top() < viewport()->height(); ++index) {
        TileState state{.focused = hasFocus() && index == m_current};
        if (m_hovered && m_hovered->index == index)
            state.hovered = m_hovered->part;
        if (index < tileCount())
            paintTile(painter, m_tiles[index], tileRect(index), state);
        else
            paintBlankTile(painter, tileRect(index));
    }
}

void TileView::resizeEvent(QResizeEvent*)
{
    updateScrollRange();
}

void TileView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->pos()) : std::nullopt;
    if (m_pressed)
        m_current = m_pressed->index;
    viewport()->update();
}

void TileView::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(hitAt(event->pos()));
}

void TileView::mouseReleaseEvent(QMouseEvent* event)
{
    // m_pressed is cleared before click runs, since the receiver may replace the tiles.
    if (const auto pressed = std::exchange(m_pressed, {}); pressed && pressed == hitAt(event->pos()))
        click(*pressed);
}

void TileView::keyPressEvent(QKeyEvent* event)
{
    // Without tiles m_current is no valid index, and moveCurrent needs at least one tile for its
    // clamp.
    if (m_tiles.empty())
        return event->ignore();
    const bool hasSteps = !m_tiles[m_current].hasChoices;
    switch (event->key()) {
    case Qt::Key_Left:
        return moveCurrent(-1);
    case Qt::Key_Right:
        return moveCurrent(1);
    case Qt::Key_Up:
        return moveCurrent(-columnCount());
    case Qt::Key_Down:
        return moveCurrent(columnCount());
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Plus:
        return click({m_current, TilePart::Name});
    case Qt::Key_Minus:
        return click({m_current, hasSteps ? TilePart::Minus : TilePart::Name});
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TileView::scrollContentsBy(int, int)
{
    m_hovered.reset();
    viewport()->update();
}

int TileView::columnCount() const
{
    if (m_arrangement == Arrangement::Paged)
        return PageColumns;
    // The last column needs no gap after it, so one gap is added to the width before dividing.
    return std::max(1, (viewport()->width() + TileGap) / SmallestCell.width());
}

QSize TileView::cellSize() const
{
    const QSize room = viewport()->size() + QSize(TileGap, TileGap);
    const int height = m_arrangement == Arrangement::Paged ? room.height() / PageRows : SmallestCell.height();
    // At least one pixel, because hitAt and paintEvent divide by the cell size.
    return QSize(room.width() / columnCount(), height).expandedTo({1, 1});
}

std::optional<TileView::Hit> TileView::hitAt(QPoint point) const
{
    const QSize cell = cellSize();
    const int index =
        (point.y() + verticalScrollBar()->value()) / cell.height() * columnCount() + point.x() / cell.width();
    // tileRect leaves out the gaps, so a point between two tiles hits neither.
    if (index < 0 || index >= tileCount() || !tileRect(index).contains(point))
        return std::nullopt;
    return Hit{index, partAt(m_tiles[index], tileRect(index), point)};
}

void TileView::setHovered(std::optional<Hit> hit)
{
    if (std::exchange(m_hovered, hit) != hit)
        viewport()->update();
}

void TileView::moveCurrent(int step)
{
    m_current = std::clamp(m_current + step, 0, tileCount() - 1);
    const QRect rect = tileRect(m_current);
    // Negative when the top is above the view, positive when the bottom is below it: a bottom at
    // 221 in a view 200 high gives 22.
    const int outOfSight = std::min(rect.top(), 0) + std::max(rect.bottom() + 1 - viewport()->height(), 0);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + outOfSight);
    viewport()->update();
}

void TileView::click(Hit hit)
{
    // A copy, since the tiles may be replaced under a message box of the receiver.
    const MenuTile tile = m_tiles[hit.index];
    emit tileClicked(tile, hit.part);
}

void TileView::updateScrollRange()
{
    const int rows = (tileCount() + columnCount() - 1) / columnCount();
    // 7 tiles in 3 columns make 3 rows; at 76 each, less the last gap and a view of 200, 24 pixels
    // are left to scroll.
    verticalScrollBar()->setRange(0, std::max(0, rows * cellSize().height() - TileGap - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

} // namespace intake
