#include "orderboard/sync/Riders.h"

#include "core/Codes.h"
#include "core/records/Organisation.h"
#include "core/records/Store.h"
#include "core/records/Worker.h"
#include "orderboard/sync/Requests.h"

#include <tuple>

namespace board {
namespace {

using enum RiderField;

/// What a report may change that the maps must hear of.
struct RiderState {
    QString status;
    QString attendance;
    QString longitude;
    QString latitude;
    std::tuple<int, int, int> orderCounts;

    static RiderState of(const TMyWorker& rider)
    {
        return {rider.DataStatus,
                rider.WkAttendCD,
                rider.WkLanX,
                rider.WkLatY,
                {rider.Wk3001Cnt, rider.Wk3003Cnt, rider.Wk4001Cnt}};
    }

    bool drawsLike(const RiderState& other) const
    {
        return status == other.status && attendance == other.attendance && longitude == other.longitude
               && latitude == other.latitude;
    }
};

bool hasOrdersInHand(const TMyWorker& rider)
{
    return rider.Wk3001Cnt > 0 || rider.Wk3003Cnt > 0;
}

void prepareForFirstReport(TMyWorker& rider, const Row& row)
{
    rider.WkMapMark = MapMark::NotPlaced;
    rider.WkMapMarkBef = MapMark::NotPlaced;
    rider.WkAttendWorkWait = WorkWait::Waiting;
    const QString counts = QString("%1/%2").arg(rider.Wk3001Cnt).arg(rider.Wk3003Cnt);
    rider.WkCntMsg = counts;
    rider.WkCntMsgAll = counts;
    if (const TST_LIST* store = ST_LIST.find(row[Store]))
        rider.StName = store->ST_NAME;
}

/// A text that the row brings again keeps its memory. A rider is reported all day long, mostly with the texts that it
/// had: a new copy of each would free the old one among the orders that came since, in memory that a poll touches
/// nowhere else, and the counts, which know a text by its place, would read it again.
template <class Text>
void store(Text& field, const Row& row, RiderField index)
{
    // A field holds its text as it was cut to fit, so a text equal to it fits and would be cut to the same. A field
    // never reported holds no text at all, which an empty text replaces as it would any other.
    const QStringView text = row.view(index);
    if (field != text || field.isNull())
        field = text.toString();
}

/// The row has every field.
void storeFields(TMyWorker& rider, const Row& row)
{
    store(rider.WkCode, row, Code);
    store(rider.HdCode, row, HeadOffice);
    store(rider.BrCode, row, Branch);
    store(rider.StCode, row, Store);
    store(rider.WkAttendCD, row, AttendanceCode);
    store(rider.DataStatus, row, Status);
    store(rider.WkCash, row, Cash);
    store(rider.WkLatY, row, Latitude);
    store(rider.WkLanX, row, Longitude);
    store(rider.WkName, row, Name);
    store(rider.WkBizNum, row, BusinessNumber);
    store(rider.WkTel, row, Phone);
    store(rider.GPSAccuracy, row, GpsAccuracy);
    store(rider.GPSUseYN, row, UsesGps);
    store(rider.ConnectYN, row, IsConnected);
    // A count that does not fit is refused as any text that is no number, never cut to some other count.
    const auto count = [&](RiderField index) { return row.toInt(index); };
    rider.Wk3001Cnt = count(DispatchedCount);
    rider.Wk3003Cnt = count(DepartedCount);
    rider.Wk4001Cnt = count(CompletedCount);
    if (rider.WkAttendCD == Attendance::OnDuty)
        rider.WkAttendWorkWait = hasOrdersInHand(rider) ? WorkWait::Working : WorkWait::Waiting;
}

/// True when the marker must be drawn again.
bool updateMarker(TMyWorker& rider, const RiderState& before)
{
    const auto isKnown = [](const QString& coordinate) { return !coordinate.isEmpty() && coordinate != u"0"; };
    const bool active =
        (rider.DataStatus == DataStatus::Normal || rider.DataStatus == u"3") && rider.WkAttendCD == Attendance::OnDuty;
    if (active && !(isKnown(rider.WkLanX) && isKnown(rider.WkLatY))) {
        rider.WkLanX = before.longitude;
        rider.WkLatY = before.latitude;
        return false;
    }
    if (!active && rider.WkMapMark != MapMark::Shown)
        return false;
    rider.WkMapMarkBef = QString(rider.WkMapMark);
    rider.WkMapMark = active ? MapMark::Shown : MapMark::Hidden;
    return true;
}

} // namespace

RiderCounts RiderCounter::proc_Chk_WkCnt()
{
    // Texts whose data lies elsewhere may change under the same pointer: those are read every time.
    const auto same = [](const QChar* data, int size, const QString& now) {
        return data && data == now.constData() && size == now.size();
    };
    const auto remember = [](QString& held, const QChar*& data, int& size, const QString& now) {
        held = now;
        data = held.data_ptr().isMutable() ? held.constData() : nullptr;
        size = static_cast<int>(held.size());
    };
    if (m_tickedBranches.constData() != GSL_SEL_BR_CODE.constData()
        || m_tickedBranches.size() != GSL_SEL_BR_CODE.size()) {
        m_seen.clear();
        m_held.clear();
        m_tickedBranches = GSL_SEL_BR_CODE;
    }
    m_seen.resize(MY_WORKER.size());
    m_held.resize(MY_WORKER.size());
    RiderCounts counts;
    for (int index = 0; index < MY_WORKER.size(); ++index) {
        const TMyWorker& rider = MY_WORKER[index];
        Seen& seen = m_seen[index];
        if (!same(seen.branch, seen.branchSize, rider.BrCode)) {
            remember(m_held[index].branch, seen.branch, seen.branchSize, rider.BrCode);
            seen.ticked = GSL_SEL_BR_CODE.contains(rider.BrCode);
        }
        if (!seen.ticked)
            continue;
        if (!same(seen.attendance, seen.attendanceSize, rider.WkAttendCD)) {
            remember(m_held[index].attendance, seen.attendance, seen.attendanceSize, rider.WkAttendCD);
            seen.kind = rider.WkAttendCD == Attendance::OffDuty   ? Kind::Out
                        : rider.WkAttendCD == Attendance::Resting ? Kind::Rest
                        : rider.WkAttendCD == Attendance::OnDuty  ? Kind::OnDuty
                                                                  : Kind::Other;
        }
        if (seen.kind == Kind::Out)
            ++counts.out;
        else if (seen.kind == Kind::Rest)
            ++counts.rest;
        else if (seen.kind == Kind::OnDuty)
            ++(hasOrdersInHand(rider) ? counts.working : counts.waiting);
        counts.dispatched += rider.Wk3001Cnt;
        counts.departed += rider.Wk3003Cnt;
        counts.completed += rider.Wk4001Cnt;
    }
    return counts;
}

void applyRiderRow(const Row& row, ChangeLists& changeLists)
{
    if (row.toInt(Status) == 0)
        return;
    row.requireFields(static_cast<int>(FieldCount));

    const QString code = row[Code];
    TMyWorker& rider = MY_WORKER.findOrAdd(code);
    const bool firstReport = rider.WkAttendCD.isEmpty();
    const RiderState before = firstReport ? RiderState() : RiderState::of(rider);
    if (firstReport)
        prepareForFirstReport(rider, row);
    storeFields(rider, row);

    const RiderState after = RiderState::of(rider);
    changeLists.GSL_WK_UPDATED.insert(code);
    if (after.orderCounts != before.orderCounts)
        changeLists.GSL_WK_CNT_CHANGED.try_emplace(code);
    if (!after.drawsLike(before) && updateMarker(rider, before))
        changeLists.GSL_WK_MARK_CHANGED.insert(code);
}

} // namespace board
