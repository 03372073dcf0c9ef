#pragma once

#include "widgets/Popup.h"

/// Shows the service's pay-request page at a fixed size, with only a close button in its title bar. It is modal, and
/// deletes itself when it is closed.
class TfrmReqPay : public Popup {
    Q_OBJECT

public:
    explicit TfrmReqPay(QWidget* parent);
};
