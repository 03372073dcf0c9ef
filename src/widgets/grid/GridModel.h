#pragma once

#include "widgets/grid/GridColumns.h"
#include "widgets/grid/GridFilter.h"
#include "widgets/grid/GridRows.h"
#include "widgets/grid/RecordIndex.h"
#include "widgets/grid/RecordSource.h"

#include <QHash>
#include <QObject>

#include <map>
#include <memory>

/// Everything that a grid shows, without a widget. A "record" is an index into the source; a "row" is a position
/// among the records that pass the filters, in sorted order.
class GridModel : public QObject {
    Q_OBJECT

public:
    /// Each has a filter of its own, and a record must pass them all.
    enum class FilterOwner { Program, Header, FilterRow, FindPanel };

    GridModel(std::vector<GridColumn> columns, std::unique_ptr<RecordSource> source);

    GridColumns& columns() { return m_columns; }
    const GridColumns& columns() const { return m_columns; }
    RecordSource& source() const { return *m_source; }
    const RecordIndex& records() const { return m_records; }

    CellValue value(int record, int column) const { return m_source->value(record, column); }
    CellValue sortValue(int record, int column) const;
    QString displayText(int record, int column) const;
    void setValue(int record, int column, const CellValue& value);
    void moveRecord(int from, int to);

    const std::vector<int>& sortedRecords() const { return rows().sorted(); }
    const std::vector<int>& shownRecords() const { return rows().shown(); }
    int rowCount() const { return static_cast<int>(shownRecords().size()); }

    /// -1 when there is no such row, or the record is not shown.
    int recordAt(int row) const;
    int rowOf(int record) const;
    bool isShown(int record) const;

    /// The keys name their columns by index.
    const std::vector<SortKey>& sortKeys() const { return m_sortKeys; }
    void setSortKeys(std::vector<SortKey> keys);

    void setFilter(FilterOwner owner, const GridFilter& filter);
    void refilter();
    /// Only the source's search has changed.
    void research();
    bool hasFilters() const { return !m_filters.empty(); }
    /// The record passes the filters and the source's search.
    bool accepts(int record) const { return isKept(record) && m_source->matches(record); }
    /// The same without the search.
    bool isKept(int record) const;

    /// Whether the record passes when the user's own filters are left aside.
    bool programAccepts(int record) const;

    CellValue summary(int column) const;
    CellValue summary(int column, const std::vector<int>& records) const;
    bool hasOwnFooter(int column) const { return m_footers.contains(column); }
    QString footerText(int column) const;
    void setFooter(int column, std::function<QString()> text);

    int focusedRecord() const { return m_records.find(m_focus); }
    void setFocusedRecord(int record);

    /// What the last `changed` brought beyond the rows and the focus, whose change the viewer sees for itself: the
    /// records changed in place (by RecordIndex::idOf), and whether anything else that is painted may differ.
    struct Changes {
        std::vector<quint64> records;
        bool everything = false;
    };
    const Changes& lastChanges() const { return m_announced; }

    /// Between these, the focus waits for its record even when that is removed or filtered out.
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();

    // The source's owner reports here what it has done to the records.
    void recordsInserted(int at, int count);
    void reserveRecords(int count);
    void recordChanged(int record);
    void recordsRemoved(std::span<const int> records);
    void recordsReplaced(int count);
    void allRecordsChanged();

    /// The columns that read the clock may show other values now. Only the records whose place or totals moved with
    /// them are read again, and then the grid is shown anew as after a change; when none moved, this only asks for
    /// the cells of those columns on screen to be painted anew.
    void timePassed();

signals:
    /// Comes once for a whole update that changed anything, and makes the model do no work.
    void changed();
    void focusedRecordChanged(int record);
    /// The columns that read the clock may show other values, and nothing else has changed.
    void clockValuesMoved();

private:
    const GridRows& rows() const;
    /// Something that is shown has changed.
    void noteChange();
    /// The same, where more than the rows and the footer may look different.
    void noteBroadChange();
    void announce();

    GridColumns m_columns;
    std::unique_ptr<RecordSource> m_source;
    RecordIndex m_records;
    mutable GridRows m_rows;
    std::vector<SortKey> m_sortKeys;
    std::map<FilterOwner, GridFilter::Test> m_filters;
    QHash<int, std::function<QString()>> m_footers;
    RecordRef m_focus;
    bool m_focusMoved = false;
    bool m_changed = false;
    Changes m_pending;
    Changes m_announced;
    int m_updateDepth = 0;
};
