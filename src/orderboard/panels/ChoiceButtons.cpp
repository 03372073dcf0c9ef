/*
 * Builds a group of toggle buttons led by an "all" button, keeps the two consistent, and reports
 * clicks through changed(). Listeners then read chosen() for the values to filter by.
 */
#include "orderboard/panels/ChoiceButtons.h"

#include "core/Guard.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <algorithm>

namespace board {

ChoiceButtons::ChoiceButtons(const Choice& all, const QList<Choice>& members, QObject* parent)
    : QObject(parent)
    , m_choices(members)
    , m_all(makeToggle(all.name, all.caption, Qt::Checked))
{
    onClick(m_all, this, &ChoiceButtons::followAllButton);
    for (const Choice& choice : members) {
        m_members << makeToggle(choice.name, choice.caption, Qt::Checked);
        onClick(m_members.last(), this, [this] {
            // "All" is brought up to date before the signal, because chosen() depends on its
            // state.
            m_all->setChecked(std::ranges::all_of(m_members, &QPushButton::isChecked));
            emit changed();
        });
    }
}

QStringList ChoiceButtons::chosen() const
{
    QStringList values;
    for (qsizetype index = 0; index < m_members.size(); ++index) {
        // m_members and m_choices share their indexes. The list is empty both when "all" is down
        // and when every button is up.
        if (m_members[index]->isChecked() && !m_all->isChecked())
            values << m_choices[index].values;
    }
    return values;
}

QLayout* ChoiceButtons::inRow() const
{
    LayoutItems items;
    for (QPushButton* button : buttons())
        items << button;
    return makeRow(items, Spacing / 2);
}

void ChoiceButtons::followAllButton()
{
    for (QPushButton* member : m_members)
        member->setChecked(m_all->isChecked());
    // Sent once, after the last member is set, so listeners never see a half-changed group.
    emit changed();
}

ChoiceButtons* makePayButtons(QObject* parent)
{
    return new ChoiceButtons(
        {"CBT_PAY_ALL", "결       제"},
        {{"CBT_PAY_CASH", "현금", {"현금"}}, {"CBT_PAY_CARD", "카드", {"카드"}}, {"CBT_PAY_PRE", "선결제", {"선결제"}}},
        parent);
}

} // namespace board
