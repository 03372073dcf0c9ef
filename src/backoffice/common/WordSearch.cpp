#include "backoffice/common/WordSearch.h"

#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"
#include "widgets/Layouts.h"

namespace backoffice {

WordSearch::WordSearch(const QString& editName, const QString& buttonName, GridView* grid, const QString& column,
                       OnEnter onEnter)
    : m_text(makeEdit(editName, {.icon = "search"}))
{
    QPushButton* button = makeButton(buttonName, "찾기");
    fill(this, makeRow({grow(m_text), button}));

    onClick(button, this, [this, grid, column] {
        // A search that finds nothing shows a box, which this widget may not outlive.
        const int start = std::exchange(m_start, 0);
        if (const int next = GridFindNext(grid, m_text->text(), column, start))
            m_start = next;
    });
    connect(m_text, &QLineEdit::textChanged, this, &WordSearch::restart);
    if (onEnter == OnEnter::Search)
        connect(m_text, &QLineEdit::returnPressed, button, &QPushButton::click);
}

} // namespace backoffice
