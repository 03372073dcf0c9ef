#pragma once

#include "widgets/Controls.h"
#include "widgets/grid/GridFilter.h"

namespace settlement {

/// Narrows the loaded ledger by its texts and by whom a movement concerns.
class LedgerFilterBar : public QWidget {
    Q_OBJECT

public:
    LedgerFilterBar();

    GridFilter filter() const;

    /// All that the filter is made from; the same inputs make the same filter.
    QStringList inputs() const;

signals:
    void changed();

private:
    struct HolderBox {
        QString holder;
        QCheckBox* box;
    };

    static QList<HolderBox> makeHolderBoxes();
    void changeMode();

    TextEdit* edtCalcCashConSearchContent = makeEdit("edtCalcCashConSearchContent");
    TextEdit* edtCalcCashConSearchInSearch = makeEdit("edtCalcCashConSearchInSearch");
    TextEdit* edtCalcCashConSearchWord = makeEdit("edtCalcCashConSearchWord");
    QPushButton* m_byTarget = makeToggle("btnCalcCashCon1", "대상코드/대상명", Qt::Checked);
    QPushButton* m_platformOnly = makeToggle("btnCalcCashCon0", "플랫폼사");
    QList<HolderBox> m_holders = makeHolderBoxes();
    QWidget* pnlCalcCashSearch;
};

} // namespace settlement
