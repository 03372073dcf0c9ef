#pragma once

#include <QWidget>

#include <functional>

/// The store-information page: price blocks, frequent address names with their groups, and riders' restrictions.
class TFRM_STOREINFO : public QWidget {
    Q_OBJECT

public:
    /// The check answers false while an entry or modify window is open, which the operator has then been told.
    explicit TFRM_STOREINFO(std::function<bool()> func_CheckAccepWindow, QWidget* parent = nullptr);
};
