#pragma once

#include "widgets/grid/GridHeaderPainter.h"
#include "widgets/grid/GridOptions.h"

#include <QHash>
#include <QWidget>

class GridModel;

/// The header of a grid, in which the user sorts, filters, resizes and moves the columns.
class GridHeader : public QWidget {
    Q_OBJECT

public:
    GridHeader(GridModel& model, const GridGeometry& geometry, const GridOptions& options, QWidget* parent);

    /// Follows a change of the columns or the font, and returns the height needed.
    int arrange(const QFont& font);

    /// The captions that the last paint could not show whole.
    const QStringList& cutCaptions() const { return m_painter.cutCaptions(); }
    void liftFilters();

signals:
    void sorted();
    void columnMoved();
    void columnResized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    using Section = GridGeometry::Section;

    struct Drag {
        enum class Kind { Click, Resize, Move };

        Kind kind;
        Section section;
        int startX;
        std::optional<Section> target;
    };

    std::optional<Section> captionAt(const QPoint& position) const;
    std::optional<Section> resizeHandleAt(const QPoint& position) const;
    std::optional<Section> dropTargetAt(int x) const;
    void hover(const QPoint& position);
    void click(const Section& section, const QMouseEvent& event);
    void sortBy(int column, Qt::KeyboardModifiers modifiers);
    void offerValues(const Section& section);
    void filterByValues(int column, const QSet<QString>& texts);
    void liftFiltersOfHiddenColumns();

    GridModel& m_model;
    const GridGeometry& m_geometry;
    const GridOptions& m_options;
    GridHeaderPainter m_painter;
    QHash<int, QSet<QString>> m_chosenTexts;
    std::optional<Drag> m_drag;
    int m_hoveredColumn = -1;
};
