#pragma once

#include "backoffice/groups/GroupSet.h"
#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace groups {

/// Holds a set of groups and shows it: the grid over its move buttons, and a row of commands that the tab places.
class GroupList : public QWidget {
    Q_OBJECT

public:
    /// The columns follow the group's name.
    explicit GroupList(const Grid<Group>::Columns& moreColumns = {});

    /// The selected group's name, "추가", "수정" and "삭제" or "삭제취소". It must be put into a layout.
    QWidget* commands() const { return m_commands; }
    Grid<Group>* grid() const { return cxGridProductGrpGrp; }

    const GroupSet& groups() const { return m_groups; }

    /// Replaces the groups and selects none.
    void setGroups(GroupSet groups);

    /// Changes the groups and shows the result. The selection stays on its group.
    void edit(const std::function<void(GroupSet&)>& change);

    /// Null when none is selected. It lasts until the next change.
    const Group* selected() const { return cxGridProductGrpGrp->focusedRecord(); }

    /// Deletes the selected group, or restores it when it is marked as deleted.
    void toggleDeleted();

    /// Whether the groups may be replaced. Asks before unsaved changes are dropped, and refuses while the dialog that
    /// names a group, which may be null, is shown.
    bool confirmReload(const QWidget* dialog, bool hasOtherChanges = false) const;

signals:
    /// Another group is selected, or none.
    void selectionChanged();
    void addClicked();
    void editClicked();
    void deleteClicked();

private:
    void showSelection();

    GroupSet m_groups;
    Grid<Group>* cxGridProductGrpGrp;
    QLabel* CLB_GRP_SELECT_GRPNM = makeLabel("CLB_GRP_SELECT_GRPNM", {}, Look::Heading);
    QPushButton* btnGrpDeleteOrCancel = makeButton("btnGrpDeleteOrCancel", "삭제", Look::Danger, "trash");
    QWidget* m_commands = nullptr;
};

/// True unless the group is marked as deleted, which the operator is then told.
bool checkEditable(const Group& group);

} // namespace groups
