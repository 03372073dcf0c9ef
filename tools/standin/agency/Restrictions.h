#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <map>

namespace standin {

class Agency;

struct RestrictionChange {
    static constexpr qint64 Warned = 1;
    static constexpr qint64 Barred = 2;

    QString number;
    QDateTime time;
    QString user;
    qint64 level = 0;
    QString reason;
};

/// What stores hold against riders. Reached through `agency.state<Restrictions>()`.
struct Restrictions {
    explicit Restrictions(Agency& agency);

    /// By rider and store, the oldest first.
    std::map<std::pair<QString, QString>, QList<RestrictionChange>> changes;
};

} // namespace standin
