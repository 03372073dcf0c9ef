#pragma once

#include "widgets/grid/GridField.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/RecordSource.h"
#include "widgets/grid/VectorEdits.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

/// A grid that owns a vector of records and is declared by a table of columns:
///
///     Grid<Rider>::Columns riderColumns()
///     {
///         using enum ColumnKind;
///         return {
///             {{.name = "CHK", .kind = Check, .width = 28, .editable = true}, &Rider::ticked},
///             {{.name = "NAME", .caption = "배송원명", .stretch = true}, &Rider::name},
///             {{.name = "CASH", .caption = "캐쉬", .kind = Amount, .summary = ColumnSummary::Sum}, &Rider::cash},
///             {{.name = "TEL", .caption = "연락처"}, [](const Rider& rider) { return formatPhone(rider.phone); }},
///             {{.name = "CALL", .kind = Button, .width = 56}, "배차"},
///         };
///     }
///
///     auto* grid = new Grid<Rider>(riderColumns(), {.filterButtons = true}, this);
///
/// References and pointers to records last until the next change of the records; copy what must outlive a dialog.
template <typename Record>
class Grid : public GridView {
public:
    using Columns = std::vector<GridField<Record>>;
    using Predicate = std::function<bool(const Record&)>;

    explicit Grid(const Columns& columns, const GridOptions& options = {}, QWidget* parent = nullptr)
        : GridView(declarationsOf(columns), std::make_unique<Store>(columns), options, parent)
    {
    }

    const std::vector<Record>& records() const { return store().records; }
    const Record& record(int index) const { return records().at(index); }

    /// Null when none is focused.
    const Record* focusedRecord() const
    {
        const int index = focusedRecordIndex();
        return index < 0 ? nullptr : &record(index);
    }

    void setRecords(std::vector<Record> records)
    {
        store().records = std::move(records);
        recordsReplaced(static_cast<int>(store().records.size()));
    }

    void clear() { setRecords({}); }

    /// Makes room for so many records in all, so that the grid does not grow step by step while they are added, and
    /// for an eighth more, so that the first records after a load seldom move all that it brought.
    void reserve(int count)
    {
        const int room = std::max(count, 0) + std::max(count, 0) / 8;
        store().records.reserve(static_cast<size_t>(room));
        reserveRecords(room);
    }

    /// Returns the new record's index.
    int append(Record record)
    {
        const int index = recordCount();
        insert(index, std::move(record));
        return index;
    }

    void insert(int index, Record record)
    {
        index = std::clamp(index, 0, recordCount());
        store().records.insert(store().records.begin() + index, std::move(record));
        recordsInserted(index, 1);
    }

    void replace(int index, Record record)
    {
        store().records.at(index) = std::move(record);
        recordChanged(index);
    }

    /// Changes one record in place.
    void modify(int index, const std::function<void(Record&)>& change)
    {
        change(store().records.at(index));
        recordChanged(index);
    }

    void remove(int index)
    {
        if (index >= 0 && index < recordCount())
            removeAll(std::array{index});
    }

    /// Takes one pass however many records go, so prefer it to a loop of remove(). Returns their number.
    int removeIf(const Predicate& predicate)
    {
        std::vector<int> indices;
        for (int index = 0; index < recordCount(); ++index) {
            if (predicate(record(index)))
                indices.push_back(index);
        }
        removeAll(indices);
        return static_cast<int>(indices.size());
    }

    /// Removes the records with these keys (see setKey) in one pass, without looking at the others. Returns their
    /// number.
    template <std::ranges::input_range Keys>
    int removeKeys(const Keys& keys)
    {
        std::vector<int> indices;
        for (const QString& key : keys) {
            if (const int index = indexOf(key); index >= 0)
                indices.push_back(index);
        }
        std::ranges::sort(indices);
        indices.erase(std::ranges::unique(indices).begin(), indices.end());
        removeAll(indices);
        return static_cast<int>(indices.size());
    }

    /// Gives each record a unique key, for indexOf() and so that the focus survives a reload.
    void setKey(std::function<QString(const Record&)> key)
    {
        store().keyOf = std::move(key);
        allRecordsChanged();
    }

    /// Shows only the records that the predicate accepts; an empty one accepts all.
    void setRecordFilter(Predicate predicate)
    {
        store().filter = std::move(predicate);
        refilter();
    }

    /// Of these, only the records that the search matches. research() after its terms change tests the search
    /// again, but not the filters, on records that did not change.
    void setRecordSearch(Predicate predicate)
    {
        store().search = std::move(predicate);
        research();
    }

    void setRowStyle(std::function<CellStyle(const Record&)> style)
    {
        store().styleOfRow = std::move(style);
        restyle();
    }

    /// The function receives the row's style and changes it for the column.
    void setCellStyle(std::function<void(const Record&, int column, CellStyle&)> style)
    {
        store().styleOfCell = std::move(style);
        restyle();
    }

private:
    struct Store final : RecordSource {
        explicit Store(const Columns& fields) { columns = fields; }

        CellValue value(int record, int column) const override { return columns[column].read(records.at(record)); }

        void setValue(int record, int column, const CellValue& value) override
        {
            columns[column].write(records.at(record), value);
        }

        void move(int from, int to) override { moveElement(records, from, to); }
        QString key(int record) const override { return keyOf ? keyOf(records[record]) : QString(); }
        bool accepts(int record) const override { return !filter || filter(records[record]); }
        bool matches(int record) const override { return !search || search(records[record]); }
        CellStyle rowStyle(int record) const override
        {
            return styleOfRow ? styleOfRow(records.at(record)) : CellStyle();
        }

        void styleCell(int record, int column, CellStyle& style) const override
        {
            if (styleOfCell)
                styleOfCell(records.at(record), column, style);
        }

        bool stylesCells() const override { return static_cast<bool>(styleOfCell); }

        Columns columns;
        std::vector<Record> records;
        std::function<QString(const Record&)> keyOf;
        Predicate filter;
        Predicate search;
        std::function<CellStyle(const Record&)> styleOfRow;
        std::function<void(const Record&, int, CellStyle&)> styleOfCell;
    };

    static std::vector<GridColumn> declarationsOf(const Columns& columns)
    {
        std::vector<GridColumn> declarations;
        for (const GridField<Record>& field : columns)
            declarations.push_back(field.column);
        return declarations;
    }

    Store& store() const { return static_cast<Store&>(source()); }

    void removeAll(std::span<const int> ascendingIndices)
    {
        if (ascendingIndices.empty())
            return;
        eraseElements(store().records, ascendingIndices);
        recordsRemoved(ascendingIndices);
    }
};
