#pragma once

#include "core/records/Worker.h"
#include "dispatchmap/common/RiderRow.h"
#include "orderboard/sync/ChangeLists.h"

class QLineEdit;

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

} // namespace dispatchmap
