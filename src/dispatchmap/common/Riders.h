#pragma once

#include "core/records/Worker.h"
#include "dispatchmap/common/RiderRow.h"
#include "orderboard/sync/ChangeLists.h"
#include "orderboard/sync/Riders.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace dispatchmap {

/// "대기" or "운행" for a rider on duty, else the name of the attendance.
QString workText(const TMyWorker& rider);

/// The rider's dispatched and departed counts, as pins and cards show them.
QString countsText(const TMyWorker& rider);

/// Keeps WkCntMsg equal to the counts, and lists the rider for a new pin when they changed.
void updateCountsText(TMyWorker& rider, board::ChangeLists& changes);

/// The info of a rider's pin: the name and the counts.
QString func_WkPinInfo(const TMyWorker& rider);

/// Whether a rider goes on the all-riders map: of a ticked branch, active, on duty and with a position.
bool isOnAllRidersMap(const TMyWorker& rider);

/// The five toggles that choose riders by what they are doing; all of them are down at first.
class StatusButtons : public QWidget {
    Q_OBJECT

public:
    StatusButtons();

    QPushButton* btnWkStatusAll;
    QPushButton* btnWkStatusDrive;
    QPushButton* btnWkStatusWait;
    QPushButton* btnWkStatusRest;
    QPushButton* btnWkStatusOut;

    /// The captions of the four that are down.
    QStringList chosen() const;
    void release(QPushButton* button);

signals:
    void changed();

private:
    void followOne();
};

/// Which riders a list shows.
struct RiderFilter {
    QStringList states;            ///< Captions of the status toggles; none restricts nothing.
    QString name;                  ///< A part of the name; empty restricts nothing.
    bool restByAttendance = false; ///< "휴식" takes the riders who rest rather than those whose work text says it.

    bool accepts(const QString& work, const QString& attendance, const QString& riderName, const QString& branch) const;
    bool accepts(const RiderRow& row) const
    {
        return accepts(row.CTV_DVRY_ATTEND_VIEW, row.CTV_DVRY_ATTEND, row.CTV_DVRY_WK_NAME, row.CTV_DVRY_BR_CODE);
    }
};

/// The text of a search edit, unless it is its hint.
QString searchText(const QLineEdit* edit, const QString& hint);

/// Clears the hint from the edit when it takes the focus and puts it back when it leaves empty.
void keepHint(QLineEdit* edit, const QString& hint);

/// The counters under the rider list. Each is a read-only field with its caption.
class RiderCounters : public QWidget {
public:
    RiderCounters();

    QLineEdit* edtWork3001;
    QLineEdit* edtWork3003;
    QLineEdit* edtWork4001;
    QLineEdit* edtWkCnt;
    QLineEdit* edtWkWorkCnt;
    QLineEdit* edtWkWaitCnt;
    QLineEdit* edtWkRestCnt;
    QLineEdit* edtWkWorkOutCnt;

    void showRiders(const board::RiderCounts& counts);
    void showOrders(const board::RiderCounts& counts);
};

} // namespace dispatchmap
