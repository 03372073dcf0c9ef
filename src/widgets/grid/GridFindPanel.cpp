/*
 * Offers one search text for the whole grid and keeps the records in which at least one shown text
 * column displays it. Changes in the edit run apply(), which sets the filter under the panel's own
 * owner key; dismiss() empties the edit and applies once more to lift it.
 */
#include "widgets/grid/GridFindPanel.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridSearchEdit.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

GridFindPanel::GridFindPanel(GridModel& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model)
    , m_edit(new GridSearchEdit(this))
{
    setLook(this, Look::Bar);
    m_edit->setPlaceholderText("찾을 내용");
    m_edit->addAction(Theme::icon("search", Theme::Color::MutedText), QLineEdit::LeadingPosition);
    m_edit->setMaximumWidth(320);
    connect(m_edit, &GridSearchEdit::searchChanged, this, &GridFindPanel::apply);
    connect(m_edit, &GridSearchEdit::finished, this, &GridFindPanel::finished);

    auto* closeButton = new QToolButton(this);
    setLook(closeButton, Look::Quiet);
    closeButton->setIcon(Theme::icon("x-lg", Theme::Color::MutedText));
    closeButton->setToolTip("닫기");
    connect(closeButton, &QToolButton::clicked, this, &GridFindPanel::dismiss);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_edit, 1);
    layout->addWidget(closeButton);
    layout->addStretch();
    hide();
}

void GridFindPanel::open()
{
    show();
    m_edit->setFocus();
    // Opening the panel while it is already open lets the next typing replace the old search.
    m_edit->selectAll();
}

void GridFindPanel::dismiss()
{
    // Goes out before hide(), while the edit can still hold the focus; hiding a focused widget
    // first would make Qt pass the focus on by itself.
    emit finished();
    hide();
    m_edit->clear();
    apply();
}

void GridFindPanel::apply()
{
    const QString text = m_edit->searchText();
    // A text without any digit is not looked for in numeric columns, which spares formatting their
    // cells for every record.
    const bool mayBeNumber = std::ranges::any_of(text, [](QChar character) { return character.isDigit(); });

    std::vector<GridFilter> filters;
    for (const int index : m_model.columns().shown()) {
        const GridColumn& column = m_model.columns()[index];
        if (column.showsText() && (mayBeNumber || !column.isNumeric()))
            filters.push_back(GridFilter::shows(index, text));
    }
    // With an empty text each member is an empty filter, so the group imposes nothing.
    m_model.setFilter(GridModel::FilterOwner::FindPanel, GridFilter::any(std::move(filters)));
}
