#pragma once

#include <QWidget>

#include <map>

class GridGeometry;
class GridModel;
class GridSearchEdit;

/// The row of search edits under a grid's header, one for each column that shows text.
class GridFilterRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 28;

    GridFilterRow(GridModel& model, const GridGeometry& geometry, QWidget* parent);

    /// Puts each edit under its column.
    void arrange();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    GridModel& m_model;
    const GridGeometry& m_geometry;
    std::map<int, GridSearchEdit*> m_editOfColumn;
};
