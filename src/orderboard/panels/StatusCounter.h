#pragma once

#include "orderboard/order/Order.h"
#include "orderboard/panels/CountText.h"

#include <QLabel>
#include <QPixmap>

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
    /// The box under the count, painted over the card's colour.
    const QPixmap& groundOf(const QColor& colour);
    /// The widget's font in bold, made again only when the widget's font changes.
    const QFont& boldFont();

    std::optional<StatusKind> m_kind;
    std::optional<QFont> m_boldOf; ///< The font that the bold one was made of.
    QFont m_bold;
    QPixmap m_ground;
    QColor m_groundColour;
    CountText m_count;
};

} // namespace board
