#pragma once

#include "core/request/RowGrid.h"
#include "orderboard/sameday/ParcelLists.h"

namespace board {

/// One list of same-day parcels, kept in step with the server. Its name is also the section of its saved layout.
class ParcelGrid : public RowGrid {
public:
    ParcelGrid(const QString& name, const RowGrid::Columns& columns, const ParcelList& list);

    const ParcelList& list() const { return m_list; }
    const ParcelCounts& counts() const { return m_counts; }

    /// Loads what changed. The sync key is stored only when every packet was applied.
    void load();

    /// None lets every status pass.
    void showStatuses(const QStringList& statuses);

private:
    void take(const Row& row);
    void ProcSameDayCount(const Row& row, int step);
    void takeCodeTables();

    const ParcelList& m_list;
    QString m_syncKey;
    ParcelCounts m_counts{};
};

} // namespace board
