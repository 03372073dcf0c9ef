#pragma once

#include <QDateTime>
#include <QString>

#include <compare>

namespace standin {

/// When a record last changed. No two changes share a stamp, so the latest one serves as a synchronisation key.
struct Stamp {
    qint64 milliseconds = 0;

    /// An empty or unreadable key lies before every change.
    static Stamp fromKey(const QString& key)
    {
        const QDateTime time = QDateTime::fromString(key, Qt::ISODateWithMs);
        return {time.isValid() ? time.toMSecsSinceEpoch() : 0};
    }

    /// "yyyy-MM-dd HH:mm:ss.zzz", which sorts as the stamps do.
    QString text() const
    {
        return QDateTime::fromMSecsSinceEpoch(milliseconds).toString(Qt::ISODateWithMs).replace('T', ' ');
    }

    auto operator<=>(const Stamp&) const = default;
};

} // namespace standin
