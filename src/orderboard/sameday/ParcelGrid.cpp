/*
 * Keeps a list of same-day parcels and its counters up to date from replies that hold either
 * changes or the whole list. load() sends the last sync key and passes each row to take(), which
 * adds it, replaces an older version or drops it. Rows and counters change together there, so no
 * recount is needed. ParcelList supplies what depends on the list: request, key, stamp, status and
 * area.
 */
#include "orderboard/sameday/ParcelGrid.h"

#include "core/request/Connection.h"
#include "core/request/ListLoad.h"
#include "core/uTcpClient.h"
#include "orderboard/grid/SavedLayout.h"
#include "session/CodeTables.h"
#include "session/Events.h"

namespace board {

ParcelGrid::ParcelGrid(const QString& name, const RowGrid::Columns& columns, const ParcelList& list)
    : RowGrid(columns, {.filterButtons = true, .findPanel = true, .footerRow = true})
    , m_list(list)
{
    setObjectName(name);
    setKey(list.keyOf);
    // An empty choice still installs the filter, which the area limit needs from the start.
    showStatuses({});
    takeCodeTables();

    const auto proc_Save_Grid_SameDay = [this] { saveLayout(*this, objectName()); };
    for (const auto changed : {&GridView::columnMoved, &GridView::columnResized})
        connect(this, changed, this, proc_Save_Grid_SameDay);
    connect(&session::events(), &session::Events::codesLoaded, this, &ParcelGrid::takeCodeTables);
}

void ParcelGrid::load()
{
    const std::optional<Request> request = m_list.request(m_syncKey);
    if (!request)
        return;
    const Replies replies = SendRequestList(*request);
    if (replies.empty()) {
        GB_CONNECTED = false;
        return;
    }

    const Update update(*this);
    // A message that begins with A announces a full list, so the old rows and counts go first.
    if (replies.front().ok() && replies.front().message.startsWith(u'A')) {
        // Should a later packet be refused, the next load must bring everything again.
        m_syncKey.clear();
        m_counts = {};
        clear();
    }
    const auto readPacket = [&](const Reply& packet) {
        readEachRow(request->id, packet.rows, [this](const Row& row) { take(row); });
    };
    // The last packet's key stands for the whole reply. After an incomplete one the stored key is
    // left alone, so the next load does not skip what was missed.
    if (readPackets(request->id, replies, readPacket).complete())
        m_syncKey = replies.back().value;
}

void ParcelGrid::showStatuses(const QStringList& statuses)
{
    setRecordFilter([statuses, &list = m_list](const Row& row) {
        return (statuses.isEmpty() || statuses.contains(row.view(list.statusField)))
               && (!list.limitedToArea() || list.isInArea(row));
    });
}

void ParcelGrid::take(const Row& received)
{
    const Row row = m_list.layout.whole(received);
    const int index = indexOf(m_list.keyOf(row));
    if (index < 0) {
        append(row);
    } else if (row.view(m_list.stampField) > record(index).view(m_list.stampField)) {
        // The old version is uncounted while the grid still holds it: from 접수 to 배차, group 1
        // falls, group 3 rises and the total ends unchanged.
        ProcSameDayCount(record(index), -1);
        replace(index, row);
    } else {
        return;
    }
    ProcSameDayCount(row, 1);
}

void ParcelGrid::ProcSameDayCount(const Row& row, int step)
{
    const int group = ProcSameDayGroup(row.view(m_list.statusField));
    if (group > 0 && m_list.isInArea(row)) {
        m_counts[0] += step;
        m_counts[group] += step;
    }
}

void ParcelGrid::takeCodeTables()
{
    for (int index = 0; index < columnCount(); ++index) {
        const QString name = column(index).name;
        if (name.endsWith(u"STATUS_CD"))
            setCodes(index, session::CCB_O2);
        else if (name.endsWith(u"PATH_CD"))
            setCodes(index, session::CCB_O3);
        else if (name.endsWith(u"DVRY_TYPE_CD"))
            setCodes(index, session::CCB_O8);
    }
}

} // namespace board
