#include "intake/goods/popup/GroupButtons.h"

#include "core/Guard.h"
#include "widgets/Layouts.h"
#include "widgets/ToggleGroup.h"

#include <algorithm>

namespace intake {
namespace {

constexpr int GroupsPerPage = 10;
constexpr int ButtonHeight = 42;

QPushButton* asLarge(QPushButton* button)
{
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

GroupButtons::GroupButtons(QWidget* parent)
    : QWidget(parent)
    , m_buttons(new ToggleGroup(this, {}))
{
    LayoutItems cells;
    for (int position = 0; position <= GroupsPerPage; ++position) {
        QPushButton* button = position == 0 ? makeButton("btnGrpAll", "전체")
                                            : makeButton(QString("btnGrpPos%1").arg(position, 2, 10, QChar(u'0')), {});
        m_buttons->add(button);
        cells.append(asLarge(button));
        onClick(button, this, [this, position] {
            const MenuGroup* group = groupOfButton(position);
            emit groupChosen(group ? group->number : QString());
        });
    }
    cells.append(makeRow({grow(asLarge(btnGrpPrev)), grow(asLarge(btnGrpNext))}, Spacing / 2));
    QGridLayout* grid = makeTiles(3, cells);
    fill(this, grid);
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowMinimumHeight(row, ButtonHeight);

    onClick(btnGrpPrev, this, [this] { proc_SetGroup(FI_GRP_PAGE - 1); });
    onClick(btnGrpNext, this, [this] { proc_SetGroup(FI_GRP_PAGE + 1); });
}

void GroupButtons::proc_SetGroupStruct(std::vector<MenuGroup> groups)
{
    m_groups = std::move(groups);
    proc_SetGroup(1);
}

void GroupButtons::markGroup(const QString& groupNo)
{
    m_markedNo = groupNo;
    proc_SetGroup(FI_GRP_PAGE);
}

void GroupButtons::proc_SetGroup(int page)
{
    FI_GRP_PAGE = page;
    m_buttons->releaseAll();
    m_buttons->button(0)->setChecked(std::ranges::count(m_groups, m_markedNo, &MenuGroup::number) == 0);
    for (int position = 1; position <= GroupsPerPage; ++position) {
        const MenuGroup* group = groupOfButton(position);
        QAbstractButton* button = m_buttons->button(position);
        button->setText(group ? escapeMnemonics(group->name) : QString());
        button->setEnabled(group);
        button->setChecked(group && group->number == m_markedNo);
    }
    btnGrpPrev->setEnabled(page > 1);
    btnGrpNext->setEnabled(page * GroupsPerPage < std::ssize(m_groups));
}

const MenuGroup* GroupButtons::groupOfButton(int position) const
{
    const int index = (FI_GRP_PAGE - 1) * GroupsPerPage + position - 1;
    return position > 0 && index < std::ssize(m_groups) ? &m_groups[index] : nullptr;
}

} // namespace intake
