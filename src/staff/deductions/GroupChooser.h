#pragma once

#include "staff/deductions/RuleGrid.h"
#include "widgets/CodeCombo.h"

namespace staff {

/// A list of a store's active deduction groups, over the rules of the chosen one.
class GroupChooser : public QWidget {
public:
    GroupChooser(const QString& comboName, const QString& gridName);

    /// Lists the store's groups behind "선택안함", which becomes the choice. Does nothing without a store.
    void proc_GetComboWkGrpInfo(const QString& storeCode);

    /// "0" for no group.
    QString groupNumber() const { return m_groups->value().mid(1); }

private:
    void showRules();

    CodeCombo* m_groups; ///< A value is the group's kind followed by its number.
    RuleGrid* m_rules;
};

} // namespace staff
