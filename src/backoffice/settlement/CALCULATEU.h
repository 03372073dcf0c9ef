#pragma once

#include <QWidget>

/// The settlement page: the cash ledger, the sums by item, the outstanding amounts and the pay transfers.
class TFRM_CALCULATE : public QWidget {
    Q_OBJECT

public:
    explicit TFRM_CALCULATE(QWidget* parent = nullptr);
};
