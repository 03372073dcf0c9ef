#pragma once

#include "orderboard/order/OrderTally.h"

#include <QList>
#include <QStringList>
#include <QWidget>

namespace board {

class ChoiceButtons;
class StatusCounter;

/// The status filter's buttons, each over its counter.
class StatusStrip : public QWidget {
    Q_OBJECT

public:
    StatusStrip();

    /// None while "전체" is down.
    QStringList chosenStatuses() const;
    void showCounts(const OrderTally& tally);

    /// Gives every button the state of "전체".
    void followAllButton();

    /// The counters no longer let the user choose their colours.
    void fixColors();

signals:
    void changed();

private:
    ChoiceButtons* m_buttons;
    QList<StatusCounter*> m_counters; ///< In the order of OrderTally::FI_CALL_SUM.
};

} // namespace board
