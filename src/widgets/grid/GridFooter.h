#pragma once

#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridTextPainter.h"

#include <QWidget>

class GridModel;

/// The row of sums, counts and texts under a grid.
class GridFooter : public QWidget {
    Q_OBJECT

public:
    /// When always shown, the row stands even when no column has a summary.
    GridFooter(const GridModel& model, const GridGeometry& geometry, bool alwaysShown, QWidget* parent);

    /// Follows a change of the columns or the font, and returns the height needed: 0 when the row is not shown.
    int arrange(const QFont& font);

    /// The texts that the last paint could not show whole in the part of their room that is in view.
    const QStringList& cutTexts() const { return m_cut; }

    /// Whether a text of the row differs now from what it was when last painted.
    bool isOutOfDate() const { return texts() != m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Those of the sections, from the left.
    QStringList texts() const;
    /// The section at this index, widened over empty neighbours until its text fits. Takes those from `free`.
    GridGeometry::Section roomFor(int index, const QString& text, const CellStyle& style,
                                  std::vector<bool>& free) const;

    const GridModel& m_model;
    const GridGeometry& m_geometry;
    const bool m_alwaysShown;
    GridTextPainter m_text;
    QStringList m_cut;
    QStringList m_painted;
};
