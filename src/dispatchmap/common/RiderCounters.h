#pragma once

#include <QWidget>

class QLineEdit;

namespace board {
struct RiderCounts;
}

namespace dispatchmap {

/// The counters under the rider list. Each is a read-only field with its caption.
class RiderCounters : public QWidget {
public:
    RiderCounters();

    QLineEdit* edtWork3001;
    QLineEdit* edtWork3003;
    QLineEdit* edtWork4001;
    QLineEdit* edtWkCnt;
    QLineEdit* edtWkWorkCnt;
    QLineEdit* edtWkWaitCnt;
    QLineEdit* edtWkRestCnt;
    QLineEdit* edtWkWorkOutCnt;

    void showRiders(const board::RiderCounts& counts);
    void showOrders(const board::RiderCounts& counts);
};

} // namespace dispatchmap
