#pragma once

#include "widgets/Layouts.h"

#include <QFrame>

#include <optional>

/// A card that lies over its host, outside the host's layout, and is dragged by its title. It starts hidden.
class FloatingPanel : public QFrame {
    Q_OBJECT

public:
    FloatingPanel(const QString& name, QWidget* host);

    /// The tools stand at the right end of the title.
    void setContent(const QString& title, const LayoutItem& content, const LayoutItems& tools = {});
    /// Shows it in front at the top left corner of a widget of the host, moved inwards where it would not fit.
    void showAt(const QWidget* anchor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void moveWithinHost(QPoint position);

    std::optional<QPoint> m_grip;
};
