#pragma once

#include "backoffice/settlement/Controls.h"
#include "core/request/RowGrid.h"
#include "widgets/Layouts.h"

namespace settlement {

/// "미수금 내역" or its twin "미지불 내역": the deductions of a period, and the targets found, which filter them.
class DebtsPage : public QWidget {
public:
    explicit DebtsPage(Debt debt);

private:
    struct Target {
        QString name;
        QString code;
    };

    /// A control's name, with "MiSu" or "MiJi" for the %1.
    QString named(const QString& pattern) const;
    Grid<Target>* makeTargetGrid() const;
    DebtStatus chosenStatus() const;

    void search();
    void fillTargets();
    void chooseTarget(const GridCell& cell);
    void filterTargets();

    const Debt m_debt;
    PeriodPicker* m_period = makeWeekPicker(named("dt%1From"), named("dt%1To"));
    QRadioButton* m_anyStatus = makeRadio(m_debt == Debt::Receivable ? "cxRadioButton1" : "radMiJiAll", "전체");
    QRadioButton* m_open = makeRadio(named("rad%1NoCalc"), "미정산", Qt::Checked);
    QRadioButton* m_settled = makeRadio(named("rad%1YesCalc"), "정산완료");
    CodeCombo* m_holder = withWidth(makeCodeCombo(named("cb%1TargetType")), 104);
    TextEdit* m_chosenTarget = makeDisplay(named("edt%1TargetNm"));
    TextEdit* m_targetWord = makeEdit(named("edt%1TargetSearch"));
    Grid<Target>* m_targets = makeTargetGrid();
    RowGrid* m_list;
};

} // namespace settlement
