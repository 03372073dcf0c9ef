#pragma once

#include "orderboard/sameday/ParcelLists.h"

#include <QWidget>

class QLabel;

namespace board {

class ChoiceButtons;

/// The status buttons of both same-day tabs, each over its counter.
class ParcelFilterPanel : public QWidget {
    Q_OBJECT

public:
    ParcelFilterPanel();

    void proc_SameDayCountView(const ParcelCounts& counts);

signals:
    /// With none while "전체" is down.
    void statusesChosen(const QStringList& statuses);

private:
    QList<QLabel*> m_counters;
};

} // namespace board
