/*
 * Computes where each shown column lies for a given width and scroll offset, and answers position
 * queries from that. The constructor sizes the sections, derives the band left between the frozen
 * columns, and then places each section and cuts it to its visible stretch. Nothing is updated
 * afterwards: a new width, offset or column layout needs a new object.
 */
#include "widgets/grid/GridGeometry.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridColumns.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace {

/// The sections with their widths, the stretching ones sharing what the others leave.
std::vector<GridGeometry::Section> sizedSections(const GridColumns& columns, int width)
{
    std::vector<GridGeometry::Section> sections;
    int spare = width;
    int stretching = 0;
    for (const int column : columns.shown()) {
        sections.push_back({.column = column, .width = columns[column].width});
        spare -= columns[column].width;
        stretching += columns[column].stretch ? 1 : 0;
    }
    for (GridGeometry::Section& section : sections) {
        if (spare > 0 && columns[section.column].stretch) {
            // Dividing by the columns still to come leaves no pixel over: 10 spare pixels among
            // three columns are shared as 3, 3 and 4.
            const int share = spare / stretching--;
            section.width += share;
            spare -= share;
        }
    }
    return sections;
}

} // namespace

GridGeometry::Section GridGeometry::Section::joinedWith(const Section& last) const
{
    return {.column = column,
            .left = left,
            .width = last.right() - left,
            .viewLeft = viewLeft,
            .viewRight = last.viewRight};
}

GridGeometry::GridGeometry(const GridColumns& columns, int width, int scrollOffset)
    : m_sections(sizedSections(columns, width))
    , m_width(width)
{
    std::map<FrozenEdge, int> widths;
    for (const Section& section : m_sections)
        widths[columns[section.column].frozen] += section.width;

    const int scrollingWidth = widths[FrozenEdge::None];
    m_scrollLeft = widths[FrozenEdge::Left];
    // With width 500, 100 frozen left, 80 frozen right and 600 scrolling, the band is 100 to 420
    // and the largest offset 280. With only 200 scrolling, the band ends at 300, the right columns
    // follow it directly, and nothing scrolls.
    m_scrollRight = std::clamp(width - widths[FrozenEdge::Right], m_scrollLeft, m_scrollLeft + scrollingWidth);
    m_maxScrollOffset = scrollingWidth - (m_scrollRight - m_scrollLeft);

    // The left edge has no entry because a missing one starts at 0. An offset beyond the maximum
    // is cut, as after the grid has grown wider.
    std::map<FrozenEdge, int> nextLeft = {{FrozenEdge::None, m_scrollLeft - std::min(scrollOffset, m_maxScrollOffset)},
                                          {FrozenEdge::Right, m_scrollRight}};
    for (Section& section : m_sections) {
        const FrozenEdge edge = columns[section.column].frozen;
        section.left = nextLeft[edge];
        nextLeft[edge] = section.right();
        // For a section wholly out of view these bounds meet or cross, which isInView() reports as
        // false.
        section.viewLeft = std::max(section.left, edge == FrozenEdge::None ? m_scrollLeft : 0);
        section.viewRight = std::min(section.right(), edge == FrozenEdge::None ? m_scrollRight : width);
    }
}

std::optional<GridGeometry::Section> GridGeometry::sectionAt(int x) const
{
    const auto found = std::ranges::find_if(
        m_sections, [x](const Section& section) { return x >= section.viewLeft && x < section.viewRight; });
    return found == m_sections.end() ? std::nullopt : std::optional(*found);
}

std::optional<GridGeometry::Section> GridGeometry::sectionOf(int column) const
{
    const auto found = std::ranges::find(m_sections, column, &Section::column);
    return found == m_sections.end() ? std::nullopt : std::optional(*found);
}

// Negative means scrolling back to the left, and 0 that the column is already in place, frozen or
// not shown.
int GridGeometry::distanceToReveal(int column) const
{
    const auto section = sectionOf(column);
    if (!section)
        return 0;
    if (section->left < section->viewLeft)
        return section->left - section->viewLeft;
    // A column wider than the band must not lose its start: in a band from 100 to 400, one from
    // 350 to 750 hides 350 pixels but is scrolled by only 250, to begin at 100.
    return std::min(section->right() - section->viewRight, std::max(0, section->left - m_scrollLeft));
}

void GridGeometry::paintFrozenEdges(QPainter& painter, int height) const
{
    const QColor color = Theme::color(Theme::Color::GridGroupLine);
    // Callers may leave the clip of their last cell set, as the footer does.
    painter.setClipping(false);
    if (m_scrollLeft > 0)
        painter.fillRect(m_scrollLeft - 1, 0, 1, height, color);
    if (m_maxScrollOffset > 0 && m_scrollRight < m_width)
        painter.fillRect(m_scrollRight - 1, 0, 1, height, color);
}
