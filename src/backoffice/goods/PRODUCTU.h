#pragma once

#include "backoffice/goods/Host.h"

#include <QWidget>

/// The goods page: each store's catalogue, its groups with their order, and the matching with the ordering apps.
class TFRM_PRODUCT : public QWidget {
    Q_OBJECT

public:
    explicit TFRM_PRODUCT(const goods::Host& host, QWidget* parent = nullptr);
};
