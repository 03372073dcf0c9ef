#pragma once

#include "core/request/Row.h"
#include "orderboard/sync/ChangeLists.h"

#include <QStringList>

#include <vector>

namespace board {

/// The riders of the ticked branches by what they are doing, and their orders.
struct RiderCounts {
    int out = 0;
    int rest = 0;
    int working = 0;
    int waiting = 0;
    /// Summed over the riders, wide enough for what each rider's count may be.
    qint64 dispatched = 0;
    qint64 departed = 0;
    qint64 completed = 0;

    int riders() const { return out + rest + working + waiting; }
    bool operator==(const RiderCounts&) const = default;
};

/// Counts the riders of MY_WORKER in the ticked branches. What the texts of a rider's branch and attendance say is
/// remembered by where their data lies, so that a count of an unchanged rider reads the head of its record and what is
/// seen of it alone: the counts are taken on every poll, and the texts lie all over a day's memory.
class RiderCounter {
public:
    RiderCounts proc_Chk_WkCnt();

private:
    enum class Kind : quint8 { Other, Out, Rest, OnDuty };
    /// Where the data of a text lay when it was read, or nothing when it may change in place.
    struct Seen {
        const QChar* branch = nullptr;
        const QChar* attendance = nullptr;
        int branchSize = 0;
        int attendanceSize = 0;
        bool ticked = false;
        Kind kind = Kind::Other;
    };
    /// The texts that were read, held so that their data stays where it is and unchanged for as long as it is
    /// remembered. Apart from what is seen, so that a count of unchanged riders reads as little memory as it can.
    struct Held {
        QString branch;
        QString attendance;
    };

    QStringList m_tickedBranches;
    std::vector<Seen> m_seen; ///< By the rider's place in MY_WORKER.
    std::vector<Held> m_held; ///< The same.
};

/// The values of TMyWorker::WkMapMark.
namespace MapMark {
inline const QString NotPlaced = "N";
inline const QString Shown = "S";
inline const QString Hidden = "H";
} // namespace MapMark

/// Writes a row of the rider poll into MY_WORKER. A row that is too short throws and changes nothing.
void applyRiderRow(const Row& row, ChangeLists& changeLists);

} // namespace board
