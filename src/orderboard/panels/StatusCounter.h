#pragma once

#include "orderboard/order/Order.h"

#include <QLabel>

#include <optional>

namespace board {

/// A number on its status's colour. A double click lets the user choose that colour.
class StatusCounter : public QLabel {
    Q_OBJECT

public:
    /// The total has no status, and so no colour.
    StatusCounter(const QString& name, std::optional<StatusKind> kind);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<StatusKind> m_kind;
};

} // namespace board
