/*
 * Keeps the chosen branch beside the controls that narrow the past orders, and hands the choices
 * on in two forms: a ChosenBranch, which the request takes, and a PastFilter, which tests the
 * orders received.
 */
#pragma once

#include "orderboard/past/PastSearch.h"
#include "widgets/Controls.h"

#include <QWidget>

namespace board {

class ChoiceButtons;
class DistanceBar;
class SearchEdits;
class StatusStrip;

/// The filters and counters above the past orders.
class PastFilterPanel : public QWidget {
    Q_OBJECT

public:
    PastFilterPanel();

    const ChosenBranch& branch() const { return m_branch; }
    PastFilter chosenFilter() const;
    StatusStrip& statuses() const { return *m_statuses; }

signals:
    void changed();

private:
    void fillBranches();
    void cbOrdBrPropertiesChange();

    ChosenBranch m_branch;
    // Has no initialiser here, so the constructor must set it before statuses() dereferences it.
    StatusStrip* m_statuses;
    ChoiceButtons* m_payment;
    DistanceBar* m_distance;
    SearchEdits* m_searchEdits;
    CodeCombo* cbOrdBr = makeCodeCombo("cbOrdBr");
    QPushButton* CBT_ORD_IN = makeToggle("CBT_ORD_IN", "내  소  속", Qt::Checked);
    QPushButton* CBT_WK_IN = makeToggle("CBT_WK_IN", "타그룹공유", Qt::Checked);
    QPushButton* CBT_CTH_WK_OUT = makeToggle("CBT_CTH_WK_OUT", "내배송그룹", Qt::Checked);
};

} // namespace board
