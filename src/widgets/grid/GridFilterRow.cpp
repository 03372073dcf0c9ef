/*
 * Keeps one search edit for each column that can show text and turns their contents into a single
 * filter on the model. The constructor creates the edits, arrange() places them by the shared
 * geometry, and each change of a search runs apply(), which rebuilds the whole filter.
 */
#include "widgets/grid/GridFilterRow.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridGeometry.h"
#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridSearchEdit.h"

#include <QPainter>

GridFilterRow::GridFilterRow(GridModel& model, const GridGeometry& geometry, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_geometry(geometry)
{
    for (int index = 0; index < model.columns().count(); ++index) {
        const GridColumn& column = model.columns()[index];
        // Columns that are hidden for now get an edit too, since arrange() only places existing
        // ones.
        if (!column.showsText() || column.visibility == ColumnVisibility::Never)
            continue;
        auto* edit = new GridSearchEdit(this);
        edit->setObjectName(column.name);
        edit->setFocusPolicy(Qt::ClickFocus);
        connect(edit, &GridSearchEdit::searchChanged, this, &GridFilterRow::apply);
        connect(edit, &GridSearchEdit::finished, parent, qOverload<>(&QWidget::setFocus));
        m_editOfColumn[index] = edit;
    }
}

void GridFilterRow::arrange()
{
    for (const auto& [column, edit] : m_editOfColumn) {
        const auto section = m_geometry.sectionOf(column);
        // A column without a section is not shown, and its search must not go on filtering unseen.
        // One that is merely scrolled away still has a section and keeps its text.
        if (!section)
            edit->clear();
        // The margins take 5 pixels each way, so a stretch of 5 pixels or less in view gives an
        // invalid rectangle and the edit is hidden.
        const QRect place = section ? section->rectInView(0, Height).adjusted(2, 2, -3, -3) : QRect();
        if (place.isValid())
            edit->setGeometry(place);
        edit->setVisible(place.isValid());
    }
}

void GridFilterRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(Theme::Color::GridHeader));
    painter.fillRect(0, height() - 1, width(), 1, Theme::color(Theme::Color::Border));
    m_geometry.paintFrozenEdges(painter, height());
}

void GridFilterRow::apply()
{
    std::vector<GridFilter> filters;
    // Edits without text add empty filters, which all() ignores.
    for (const auto& [column, edit] : m_editOfColumn)
        filters.push_back(GridFilter::shows(column, edit->searchText()));
    m_model.setFilter(GridModel::FilterOwner::FilterRow, GridFilter::all(std::move(filters)));
}
