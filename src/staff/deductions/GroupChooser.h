#pragma once

#include "staff/deductions/RuleGrid.h"
#include "widgets/CodeCombo.h"

namespace staff {

/// A list of a store's active deduction groups, over the rules of the chosen one.
class GroupChooser : public QWidget {
public:
    /// The value of "선택안함" is a kind and the group number "0", or only a kind.
    GroupChooser(const QString& comboName, const QString& gridName, const QString& noGroupValue = "00");

    /// Lists the store's groups behind "선택안함", which becomes the choice. Does nothing without a store.
    /// False when the list did not arrive whole.
    bool proc_GetComboWkGrpInfo(const QString& storeCode);

    /// "0" for no group.
    QString groupNumber() const;

    /// Chooses the group by its number, whatever its kind, and shows its rules; "선택안함" when it is not listed.
    void chooseGroup(const QString& groupNumber);

    /// Lists nothing but "선택안함".
    void clear();

private:
    void showRules();

    QString m_noGroupValue;
    CodeCombo* m_groups; ///< A value is the group's kind followed by its number.
    RuleGrid* m_rules;
};

} // namespace staff
