#pragma once

#include <QRect>

#include <optional>
#include <vector>

class GridColumns;
class QPainter;

/// Where the shown columns lie for one width and scroll position. Header, rows and footer all follow it.
class GridGeometry {
public:
    struct Section {
        int right() const { return left + width; }
        bool isInView() const { return viewLeft < viewRight; }
        QRect rect(int top, int height) const { return {left, top, width, height}; }
        QRect rectInView(int top, int height) const { return {viewLeft, top, viewRight - viewLeft, height}; }

        /// This section extended to the right end of a later one that is frozen at the same edge.
        Section joinedWith(const Section& last) const;

        int column = -1;
        int left = 0;
        int width = 0;

        // The stretch that is neither scrolled away nor under a frozen column.
        int viewLeft = 0;
        int viewRight = 0;
    };

    GridGeometry() = default;
    GridGeometry(const GridColumns& columns, int width, int scrollOffset);

    /// In the order of GridColumns::shown().
    const std::vector<Section>& sections() const { return m_sections; }

    std::optional<Section> sectionAt(int x) const;
    std::optional<Section> sectionOf(int column) const;
    int maxScrollOffset() const { return m_maxScrollOffset; }

    /// How far to scroll so that the column comes into view.
    int distanceToReveal(int column) const;

    /// Marks where the scrolling columns pass under the frozen ones.
    void paintFrozenEdges(QPainter& painter, int height) const;

private:
    std::vector<Section> m_sections;
    int m_width = 0;
    int m_scrollLeft = 0;
    int m_scrollRight = 0;
    int m_maxScrollOffset = 0;
};
