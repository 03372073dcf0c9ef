#pragma once

#include <QDialog>

/// Shows the service's pay-request page. It is modal, and deletes itself when it is closed.
class TfrmReqPay : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReqPay(QWidget* parent);
};
