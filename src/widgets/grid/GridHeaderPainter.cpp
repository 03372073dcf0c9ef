/*
 * Lays out a grid's header and paints it cell by cell. arrange() turns the shown columns into the
 * cells of m_bands and the running sums of m_levelTops; the button rectangles and the painting are
 * read from these, so it has to run after a change of the columns or the font and before the next
 * paint. paint() then walks the cells, and paintCell() takes the room of a sort mark or filter
 * button off a caption before it measures and draws it.
 */
#include "widgets/grid/GridHeaderPainter.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridModel.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

using Color = Theme::Color;

constexpr int FilterButtonWidth = 18;
constexpr int SortMarkWidth = 12;
/// The height of the sort mark where it stands above the filter button.
constexpr int SortMarkHeight = 10;
const CellStyle CaptionStyle = {.bold = true};

int lineCount(const QString& caption)
{
    return static_cast<int>(caption.count(u'\n')) + 1;
}

void paintSortMark(QPainter& painter, const QRect& area, Qt::SortOrder order, Color color)
{
    // The y axis points down, so -2.5 puts the base at +2.5 and the tip above it for an ascending
    // key; +2.5 turns the triangle over.
    const double tip = order == Qt::AscendingOrder ? -2.5 : 2.5;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(color));
    painter.drawPolygon(QPolygonF({{-5, -tip}, {3, -tip}, {-1, tip}}).translated(QRectF(area).center()));
}

/// The first key's mark is in the accent colour, the others' muted.
Color sortColor(const std::vector<SortKey>& keys, const SortKey& key)
{
    // Compares addresses, so the key has to be the element inside the list itself; a copy of the
    // first key would come out muted.
    return &key == &keys.front() ? Color::Accent : Color::DisabledText;
}

} // namespace

// Starts without shown columns and with level tops of {0, 0}, so height() is 0 until arrange() has
// run.
GridHeaderPainter::GridHeaderPainter(const GridModel& model, const GridGeometry& geometry)
    : m_model(model)
    , m_geometry(geometry)
    , m_bands(model.columns(), {})
    , m_filterIcon(Theme::icon("funnel", Color::MutedText))
    , m_activeFilterIcon(Theme::icon("funnel-fill", Color::Accent))
{
}

void GridHeaderPainter::arrange(const QFont& font, int levelHeight)
{
    // Comes first, since captionHeight() measures with this font.
    m_text.setFont(font);
    m_bands = GridBands(m_model.columns(), m_model.columns().shown());

    // A caption of several lines raises its level if it sits in that level alone. With a font
    // height of 16, two lines need 2 * 14 + 6 = 34, so a level of 24 grows to 34. A levelHeight of
    // 0 leaves every level at 0.
    std::vector<int> heights(m_bands.levels, levelHeight);
    for (const GridBands::Cell& cell : m_bands.cells) {
        if (levelHeight > 0 && cell.firstLevel == cell.lastLevel && lineCount(cell.caption) > 1)
            heights[cell.firstLevel] = std::max(heights[cell.firstLevel], captionHeight(cell.caption) + 6);
    }
    // Holds one entry more than there are levels: heights of 24 and 34 give tops of 0, 24 and 58,
    // so a cell can read its bottom at lastLevel + 1 even on the last level.
    m_levelTops.assign(heights.size() + 1, 0);
    std::partial_sum(heights.begin(), heights.end(), m_levelTops.begin() + 1);
}

int GridHeaderPainter::captionTop(int column) const
{
    // Each band above the caption takes one level, so the number of bands is the index of the
    // caption's level.
    return m_levelTops[m_model.columns()[column].band.size()];
}

QRect GridHeaderPainter::filterStripRect(const GridGeometry::Section& section) const
{
    const int top = captionTop(section.column);
    // Leaves one pixel free at the right and at the bottom, where paintCell() lets the border
    // show.
    return {section.right() - FilterButtonWidth - 1, top, FilterButtonWidth, height() - top - 1};
}

QRect GridHeaderPainter::filterButtonRect(const GridGeometry::Section& section) const
{
    const QRect strip = filterStripRect(section);
    return sortKeyOf(section.column) ? strip.adjusted(0, SortMarkHeight, 0, 0) : strip;
}

const SortKey* GridHeaderPainter::sortKeyOf(int column) const
{
    const std::vector<SortKey>& keys = m_model.sortKeys();
    // The result points into the model's own list, which lets sortColor() recognise the first key;
    // it must not be kept beyond a change of the keys.
    const auto key = std::ranges::find(keys, column, [](const SortKey& each) { return each.column.index; });
    return key == keys.end() ? nullptr : &*key;
}

void GridHeaderPainter::paint(QPainter& painter, const QRect& area, const State& state)
{
    // Cells out of view return before they are measured, so the list covers only captions of cells
    // at least partly in view.
    m_cut.clear();
    painter.fillRect(area, Theme::color(Color::GridHeader));
    for (const GridBands::Cell& cell : m_bands.cells)
        paintCell(painter, cell, state);
    m_geometry.paintFrozenEdges(painter, area.height());
    painter.fillRect(0, area.bottom(), area.width(), 1, Theme::color(Color::ControlBorder));
}

void GridHeaderPainter::paintCell(QPainter& painter, const GridBands::Cell& cell, const State& state)
{
    // A band's cell spans the sections from its first to its last column; a plain caption has the
    // same section at both ends.
    const auto section = m_geometry.sections()[cell.first].joinedWith(m_geometry.sections()[cell.last]);
    if (!section.isInView())
        return;
    const int top = m_levelTops[cell.firstLevel];
    const int height = m_levelTops[cell.lastLevel + 1] - top;
    const bool band = m_bands.isBand(cell);
    const bool hovered = !band && section.column == state.hoveredColumn;

    QRect inside = section.rect(top, height).adjusted(0, 0, -1, -1);
    painter.setClipRect(section.rectInView(top, height));
    // The border colour fills the whole cell and the background then covers all but the last pixel
    // at the right and bottom, which leaves the separating lines.
    painter.fillRect(section.rect(top, height), Theme::color(Color::Border));
    painter.fillRect(inside, Theme::color(hovered ? Color::Hover : Color::GridHeader));
    if (m_model.columns()[section.column].startsGroup)
        painter.fillRect(section.left, top, 2, height, Theme::color(Color::GridGroupLine));
    if (band) {
        noteIfCut(cell.caption, inside.width());
        // A band that is partly scrolled away keeps its caption in view.
        paintCaption(painter, inside & section.rectInView(top, height), cell);
        return;
    }

    const std::vector<SortKey>& keys = m_model.sortKeys();
    const SortKey* key = sortKeyOf(section.column);
    const bool sorted = key != nullptr;
    // A filtered column shows its button even when the buttons are off or the pointer is
    // elsewhere.
    const bool filtered = state.filteredColumns.contains(section.column);
    // The filter button and the sort mark share one strip at the right, the mark above the button, so that a column
    // that the user sorts and points at keeps the room of its caption.
    if (filtered || (state.filterButtons && (hovered || state.filterButtonsPinned))) {
        const QRect strip = filterStripRect(section);
        if (sorted)
            paintSortMark(painter, {strip.left(), strip.top(), strip.width(), SortMarkHeight}, key->order,
                          sortColor(keys, *key));
        paintFilterButton(painter, filterButtonRect(section), filtered);
        inside.adjust(0, 0, -FilterButtonWidth, 0);
    } else if (sorted) {
        // The caption's room shrinks first and the mark takes the freed pixels. QRect::right() is
        // the last pixel inside, hence the + 1.
        inside.adjust(0, 0, -SortMarkWidth, 0);
        paintSortMark(painter, {inside.right() + 1, top, SortMarkWidth, height}, key->order, sortColor(keys, *key));
    }
    noteIfCut(cell.caption, inside.width());
    paintCaption(painter, inside, cell);
}

void GridHeaderPainter::noteIfCut(const QString& caption, int room)
{
    // Measures with the style, alignment and line count that paintCaption() draws with; change
    // them together, or the list will disagree with the screen.
    if (!m_text.fits(caption, room, CaptionStyle, Qt::AlignHCenter, lineCount(caption)))
        m_cut.append(caption);
}

void GridHeaderPainter::paintCaption(QPainter& painter, const QRect& area, const GridBands::Cell& cell)
{
    const QColor own = m_model.columns()[m_geometry.sections()[cell.first].column].captionColor;
    // Only a cell over a single column can take that column's colour; a wider band keeps the
    // theme's.
    const QColor color = cell.first == cell.last && own.isValid() ? own : Theme::color(Color::GridHeaderText);
    // Centres the caption vertically: 28 pixels of text in 57 leave a margin of 14 above and
    // below.
    const int margin = (area.height() - captionHeight(cell.caption)) / 2;
    CellStyle style = CaptionStyle;
    style.foreground = color;
    m_text.draw(painter, area.adjusted(0, margin, 0, -margin), cell.caption, style, Qt::AlignHCenter,
                lineCount(cell.caption));
}

void GridHeaderPainter::paintFilterButton(QPainter& painter, const QRect& area, bool filtered)
{
    QRect icon(0, 0, 12, 12);
    icon.moveCenter(area.center());
    (filtered ? m_activeFilterIcon : m_filterIcon).paint(&painter, icon);
}

int GridHeaderPainter::captionHeight(const QString& caption) const
{
    return lineCount(caption) * (QFontMetrics(m_text.font()).height() - 2);
}
