/*
 * Keeps a set of groups and the grid that shows it in step. Every change runs through edit(),
 * which alters the set, gives the grid the new records and refreshes the commands. The add, edit
 * and delete buttons only emit signals; what they do is up to the receiver.
 */
#include "backoffice/groups/GroupList.h"

#include "backoffice/common/GridTools.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/text/Language.h"
#include "widgets/Layouts.h"

namespace groups {
namespace {

Grid<Group>* makeGroupGrid(Grid<Group>::Columns columns)
{
    // Sorting is off because the order of the rows is the order of the groups. The key lets the
    // grid find the selected group again after its records have been replaced.
    columns.insert(columns.begin(), {{.name = "GRP_GRP_GRPNM", .caption = "그룹명", .stretch = true}, &Group::name});
    auto* grid = makeNamed<Grid<Group>>("cxGridProductGrpGrp", columns, GridOptions{.sortable = false});
    grid->setKey(&Group::number);
    grid->setRowStyle([](const Group& group) {
        return group.isDeleted() ? CellStyle{.foreground = Theme::color(Theme::Color::Danger), .strikeOut = true}
                                 : CellStyle();
    });
    return grid;
}

} // namespace

GroupList::GroupList(const Grid<Group>::Columns& moreColumns)
    : cxGridProductGrpGrp(makeGroupGrid(moreColumns))
{
    QLayout* moves =
        backoffice::makeMoveButtons(grid(), {"cxButton17", "cxButton19", "cxButton23", "cxButton18"}, [this] {
            // Carries the focused row's place in the grid over into the set.
            edit([this](GroupSet& groups) { groups.move(selected()->number, grid()->focusedRecordIndex()); });
        });
    fill(this, makeColumn({grow(grid()), moves}));

    QPushButton* addButton = makeButton("cxButton20", LAN_ADD, Look::Normal, "plus-lg");
    QPushButton* editButton = makeButton("cxButton21", LAN_EDIT, Look::Normal, "pencil");
    m_commands = makePanel({}, makeRow({"선택그룹", withWidth(CLB_GRP_SELECT_GRPNM, 208), addButton, editButton,
                                        btnGrpDeleteOrCancel, Stretch{}}));

    onClick(addButton, this, &GroupList::addClicked);
    onClick(editButton, this, &GroupList::editClicked);
    onClick(btnGrpDeleteOrCancel, this, &GroupList::deleteClicked);
    connectGuarded(grid(), &GridView::focusedRecordChanged, this, "cxGridProductGrpGrpFocusedRecordChanged", [this] {
        showSelection();
        emit selectionChanged();
    });
}

void GroupList::setGroups(GroupSet groups)
{
    // The focus is dropped first; otherwise a new group with the same number as the old selection
    // could end up selected.
    grid()->focusRecord(-1);
    edit([&](GroupSet& held) { held = std::move(groups); });
}

void GroupList::edit(const std::function<void(GroupSet&)>& change)
{
    change(m_groups);
    grid()->setRecords(m_groups.groups());
    showSelection();
}

void GroupList::toggleDeleted()
{
    // The pointer stays valid inside the change, because edit() replaces the grid's records only
    // after the change has run.
    if (const Group* group = selected())
        edit([group](GroupSet& groups) {
            group->isDeleted() ? groups.restore(group->number) : groups.remove(group->number);
        });
}

bool GroupList::confirmReload(const QWidget* dialog, bool hasOtherChanges) const
{
    if (hasOtherChanges || m_groups.hasChanges()) {
        return askYesNo("변경된 정보가 있습니다.\r\n저장을 하지 않고 계속 진행하실 경우 변경된 내용이 삭제됩니다.\r\n"
                        "계속 진행하시겠습니까?");
    }
    const bool naming = dialog && dialog->isVisible();
    if (naming)
        ShowMsgBox("그룹 추가/변경 창이 열려있어 변경할 수 없습니다.");
    return !naming;
}

// Runs after edits as well as on a new selection, since an edit can rename, delete or restore the
// group while the focus stays where it is. With no selection the name is blank and the button
// reads as delete.
void GroupList::showSelection()
{
    const Group* group = selected();
    CLB_GRP_SELECT_GRPNM->setText(group ? group->name : QString());
    btnGrpDeleteOrCancel->setText(group && group->isDeleted() ? LAN_UNDELETE : LAN_DELETE);
}

// A deleted group has to be restored first, for instance by toggleDeleted().
bool checkEditable(const Group& group)
{
    const bool deleted = group.isDeleted();
    if (deleted)
        ShowMsgBox("삭제된 그룹은 수정할 수 없습니다.\r\n삭제취소 후 수정하시기 바랍니다.");
    return !deleted;
}

} // namespace groups
