#pragma once

#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

namespace settlement {

/// The groups of cash types, of which the operator ticks those that the ledger shows.
class CashGroupList : public QWidget {
    Q_OBJECT

public:
    CashGroupList();

    void proc_Load_CashGrp();

    /// The cash types of the ticked groups.
    QStringList tickedTypes() const;

signals:
    void ticksChanged();

private:
    struct Group {
        QString number;
        QString name;
        QStringList cashTypes;
        bool ticked = true;
    };

    static Grid<Group>::Columns columns();

    QCheckBox* chkCalcCachGrp = makeCheckBox("chkCalcCachGrp", "전체선택", Qt::Checked);
    Grid<Group>* cxGridCalcCashGrpList = makeNamed<Grid<Group>>("cxGridCalcCashGrpList", columns());
};

} // namespace settlement
