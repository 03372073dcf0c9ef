#pragma once

#include "intake/groups/GroupRules.h"

#include <QWidget>

class TextEdit;
template <typename Record>
class Grid;

namespace intake {

/// The side page "발주배송그룹": the groups that may deliver the order, with their state, and the one chosen.
class GroupPage : public QWidget {
    Q_OBJECT

public:
    explicit GroupPage(QWidget* parent = nullptr);

    void reset();
    /// Lists the store's groups and chooses its own.
    void proc_Group_List(const TST_LIST& store);
    /// Shows the groups' present state and applies the name filter.
    void proc_Group_Refresh();

    QString group() const { return m_group; }
    /// Also takes a group that is not listed. Emits nothing.
    void setGroup(const QString& code);

signals:
    void groupChosen();

private:
    void choose(int record);

    QString m_group;
    TextEdit* CTE_DVRY_TYPE_NAME;
    TextEdit* CTE_DVRY_NAME;
    Grid<OfferedGroup>* CTV_DVRY_TYPE;
};

} // namespace intake
