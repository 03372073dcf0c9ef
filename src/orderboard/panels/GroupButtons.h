#pragma once

#include "orderboard/order/OrderFilter.h"
#include "widgets/Controls.h"

#include <QWidget>

namespace board {

/// Chooses orders by delivery group: the own or the other groups, or in dispatch mode the requests open to the own.
class GroupButtons : public QWidget {
    Q_OBJECT

public:
    GroupButtons();

    GroupScope scope() const;

    /// Own and other groups can be told apart only while one branch is ticked.
    void followBranchCount();

signals:
    void changed();

private:
    enum class Mode { Groups, Dispatch };

    void setMode(Mode mode);

    QPushButton* btnSelectGrp = makeToggle("btnSelectGrp", "그룹");
    QPushButton* btnSelectBaeCha = makeToggle("btnSelectBaeCha", "배차");
    QPushButton* CBT_ORD_IN = makeToggle("CBT_ORD_IN", "내  그  룹");
    QPushButton* CBT_WK_IN = makeToggle("CBT_WK_IN", "공 유 그 룹", Qt::Checked);
    QPushButton* btnMyReadyCall = makeToggle("btnMyReadyCall", "지 정 배 차");
};

} // namespace board
