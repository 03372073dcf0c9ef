#pragma once

#include "core/Log.h"
#include "core/text/Times.h"
#include "platform/Clock.h"

#include <QStringList>

namespace board {

/// Notes when each step of a poll was reached. The test edition logs that for a poll that took more than a second.
class StepLog {
public:
    void reached(int step)
    {
        m_steps << QString("Step%1 : %2").arg(step).arg(platform::now().time().toString("HH:mm:ss.zzz"));
    }

    void finish(const QString& prefix = {}) const
    {
        WriteTimeGapOver(prefix + m_steps.join(u','), std::chrono::seconds(1), localNow(), m_start);
    }

private:
    LocalTime m_start = localNow();
    QStringList m_steps;
};

} // namespace board
