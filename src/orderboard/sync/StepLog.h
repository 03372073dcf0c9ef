#pragma once

#include "core/Log.h"
#include "core/text/Times.h"
#include "platform/Clock.h"

#include <QStringList>
#include <QTime>
#include <QVarLengthArray>

#include <utility>

namespace board {

/// Notes when each step of a poll was reached. The test edition logs that for a poll that took more than a second;
/// the text is made only then.
class StepLog {
public:
    void reached(int step) { m_steps.push_back({step, platform::now().time()}); }

    void finish(const QString& prefix = {}) const
    {
        using std::chrono::seconds;
        const LocalTime end = localNow();
        if (IsTimeGapOver(seconds(1), end, m_start))
            WriteTimeGapOver(prefix + text(), seconds(1), end, m_start);
    }

private:
    QString text() const
    {
        QStringList steps;
        for (const auto& [step, time] : m_steps)
            steps << QString("Step%1 : %2").arg(step).arg(time.toString("HH:mm:ss.zzz"));
        return steps.join(u',');
    }

    LocalTime m_start = localNow();
    QVarLengthArray<std::pair<int, QTime>, 8> m_steps;
};

} // namespace board
