#pragma once

#include "orderboard/order/Order.h"

#include <QColor>
#include <QObject>

#include <map>

// The colours of requested, dispatched and departed orders as "#RRGGBB", for the map pages.
inline QString GS_COLOR_2001;
inline QString GS_COLOR_3001;
inline QString GS_COLOR_3003;

namespace board {

/// The colours that the user gave the statuses. Every grid and counter of orders shares them.
class StatusColors : public QObject {
    Q_OBJECT

public:
    StatusColors();

    QColor of(StatusKind kind) const { return m_colors.at(kind); }

    /// Reads the settings file.
    void load();
    void setAndSave(StatusKind kind, const QColor& color);

signals:
    void changed();

private:
    void publish();

    std::map<StatusKind, QColor> m_colors;
};

StatusColors& statusColors();

} // namespace board
