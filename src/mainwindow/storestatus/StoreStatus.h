#pragma once

#include <QString>
#include <QTime>

#include <vector>

struct TST_LIST;

namespace shell {

inline const QString StoreConnected = "접속중";

/// A line of the store-status list.
struct StoreStatus {
    QString code;
    QString name;
    QString phone;
    QString account;
    QString kind;
    QString status;
    QString hours;
    QString weekdays;

    // These follow the store from refresh to refresh.
    qint64 cash = 0;
    qint64 outstanding = 0;
    int waiting = 0;
    int underway = 0;
    int completed = 0;
    int total = 0;
    QString surcharge;
    QString connection;
};

/// The branch's stores, and the stores of other branches in its delivery group.
std::vector<StoreStatus> storesOfBranch(const QString& branchCode);

/// Brings the figures up to date, and the store's own order total with them.
void recount(StoreStatus& line, TST_LIST& store, QTime now);

/// StoreConnected for less than six minutes after the last contact ("hhnnss"), then its time; "미접속" without one.
QString connectionText(const QString& lastContact, QTime now);

} // namespace shell
