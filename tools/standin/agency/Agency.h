#pragma once

#include <QDateTime>
#include <QString>

namespace standin {

/// Everything that the server knows.
class Agency {
public:
    QDateTime now() const { return m_frozenTime.isValid() ? m_frozenTime : QDateTime::currentDateTime(); }
    void setTime(const QDateTime& time) { m_frozenTime = time; }

    quint16 dispatchPort = 0;
    quint16 httpPort = 0;

private:
    QDateTime m_frozenTime;
};

} // namespace standin
