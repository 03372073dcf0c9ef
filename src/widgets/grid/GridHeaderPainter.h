#pragma once

#include "widgets/grid/GridBands.h"
#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridTextPainter.h"

#include <QIcon>
#include <QSet>

class GridModel;

/// Measures and paints a grid's header: bands, captions, sort marks and filter buttons.
class GridHeaderPainter {
public:
    struct State {
        int hoveredColumn = -1;
        bool filterButtons = false;
        bool filterButtonsPinned = false;
        QSet<int> filteredColumns;
    };

    GridHeaderPainter(const GridModel& model, const GridGeometry& geometry);

    /// Follows a change of the columns, the font or the height.
    void arrange(const QFont& font, int levelHeight);

    int height() const { return m_levelTops.back(); }

    /// Where the column's own caption begins, below its bands.
    int captionTop(int column) const;
    /// The strip at the right that holds the filter button, with the sort mark above it when the column is sorted.
    QRect filterStripRect(const GridGeometry::Section& section) const;
    /// The button's own part of that strip: a click there opens the list of values, one on the mark sorts.
    QRect filterButtonRect(const GridGeometry::Section& section) const;

    void paint(QPainter& painter, const QRect& area, const State& state);

    /// The captions that the last paint could not show whole in the room of their cells.
    const QStringList& cutCaptions() const { return m_cut; }

private:
    void paintCell(QPainter& painter, const GridBands::Cell& cell, const State& state);
    void paintCaption(QPainter& painter, const QRect& area, const GridBands::Cell& cell);
    /// Keeps the caption among the cut ones when its widest line needs more than the room.
    void noteIfCut(const QString& caption, int room);
    void paintFilterButton(QPainter& painter, const QRect& area, bool filtered);
    int captionHeight(const QString& caption) const;
    const SortKey* sortKeyOf(int column) const;

    const GridModel& m_model;
    const GridGeometry& m_geometry;
    GridBands m_bands;
    std::vector<int> m_levelTops = {0, 0};
    GridTextPainter m_text;
    QStringList m_cut;
    QIcon m_filterIcon;
    QIcon m_activeFilterIcon;
};
