/*
 * Builds a row of one status list and several search boxes and turns their present state into a
 * single grid filter. A choice in the list or Return in a box emits its own signal, which in turn
 * emits changed(); typing alone emits nothing. The signals carry no data, so a listener calls
 * filter() to get the conditions.
 */
#include "staff/common/FilterBar.h"

#include "staff/common/Controls.h"
#include "widgets/Layouts.h"

namespace staff {

FilterBar::FilterBar(const Test& status, const QList<Test>& boxes, const CodeTable& statuses)
    : m_status(withWidth(makeChoice(status.control, statuses), 160))
    , m_statusColumn(status.column)
{
    LayoutItems items{"상태", m_status};
    for (const Test& test : boxes) {
        TextEdit* box = withWidth(makeEdit(test.control, {.icon = "search"}), 152);
        items << Gap{} << test.caption << box;
        m_columnOfBox.append({box, test.column});
        connect(box, &QLineEdit::returnPressed, this, &FilterBar::textEntered);
    }
    fill(this, makeRow(items << Stretch{}));

    connect(m_status, &CodeCombo::valueEdited, this, &FilterBar::statusChosen);
    connect(this, &FilterBar::statusChosen, this, &FilterBar::changed);
    connect(this, &FilterBar::textEntered, this, &FilterBar::changed);
}

GridFilter FilterBar::filter() const
{
    std::vector<GridFilter> conditions;
    // Index 0 is the entry that lets every row pass, so it adds no condition; neither does -1,
    // when nothing is chosen.
    if (m_status->currentIndex() > 0)
        conditions.push_back(GridFilter::equal(m_statusColumn, m_status->value()));
    for (const auto& [box, column] : m_columnOfBox)
        conditions.push_back(GridFilter::contains(column, box->committedText().trimmed()));
    return GridFilter::all(std::move(conditions));
}

} // namespace staff
