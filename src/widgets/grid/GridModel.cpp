/*
 * Keeps the columns, the record index and the shown rows in step with a record source, and tells
 * listeners about changes. A change first updates m_records and marks what is stale in m_rows,
 * then passes through noteChange() to announce(), which emits at once or waits for the outermost
 * endUpdate(). Reading goes through rows(), which brings the rows up to date on demand. Handlers
 * run inside announce(), so a method must leave its data consistent before it calls noteChange().
 */
#include "widgets/grid/GridModel.h"

#include <algorithm>
#include <utility>

GridModel::GridModel(std::vector<GridColumn> columns, std::unique_ptr<RecordSource> source)
    : m_columns(std::move(columns))
    , m_source(std::move(source))
    , m_rows(*this)
{
    // This signal only marks the rows stale; the next one makes the announcement.
    connect(&m_columns, &GridColumns::declarationChanged, this, [this] { m_rows.invalidateAll(); });
    connect(&m_columns, &GridColumns::changed, this, &GridModel::noteBroadChange);
}

CellValue GridModel::sortValue(int record, int column) const
{
    // Numeric columns sort by value, so 9 comes before 10; the others sort by the text on screen,
    // a code by its name.
    return m_columns[column].isNumeric() ? value(record, column).toNumber() : displayText(record, column);
}

QString GridModel::displayText(int record, int column) const
{
    CellValue cell = value(record, column);
    switch (m_columns[column].kind) {
    case ColumnKind::Number:
    case ColumnKind::Amount:
        return m_columns.format(column).text(cell);
    case ColumnKind::Code:
        return m_columns[column].codes.name(std::move(cell).toText());
    case ColumnKind::Check:
        return CellValue(cell.toBool()).toText();
    default:
        return std::move(cell).toText();
    }
}

void GridModel::setValue(int record, int column, const CellValue& value)
{
    // Written first, because recordChanged() reads the record's key back from the source.
    m_source->setValue(record, column, value);
    recordChanged(record);
}

void GridModel::moveRecord(int from, int to)
{
    // The target is the place the record has after the move: in A B C D, moving 0 to 2 gives B C A
    // D. The inner std::max() keeps the bounds in order when there are no records.
    to = std::clamp(to, 0, std::max(0, m_records.count() - 1));
    m_source->move(from, to);
    m_records.move(from, to);
    // The rows are removed and inserted, while m_records moves the entry, so references to the
    // record stay with it.
    m_rows.remove(std::array{from});
    m_rows.insert(to, 1);
    noteChange();
}

int GridModel::recordAt(int row) const
{
    return row >= 0 && row < rowCount() ? shownRecords()[row] : -1;
}

int GridModel::rowOf(int record) const
{
    return record >= 0 && record < m_records.count() ? rows().rowOf(record) : -1;
}

bool GridModel::isShown(int record) const
{
    return record >= 0 && record < m_records.count() && rows().isShown(record);
}

void GridModel::setSortKeys(std::vector<SortKey> keys)
{
    Q_ASSERT(keys.size() <= GridRows::MaxSortKeys);
    // Resolved before they are stored, since the header finds a column's key by column.index.
    for (SortKey& key : keys)
        key.column = m_columns.resolve(key.column);
    m_sortKeys = std::move(keys);
    m_rows.invalidateAll();
    noteBroadChange();
}

void GridModel::setFilter(FilterOwner owner, const GridFilter& filter)
{
    // A filter that binds to no test lifts the owner's earlier one; otherwise the new test
    // replaces it.
    if (GridFilter::Test test = filter.bind(*this))
        m_filters[owner] = std::move(test);
    else
        m_filters.erase(owner);
    refilter();
}

void GridModel::refilter()
{
    m_rows.invalidateFilter();
    noteChange();
}

void GridModel::research()
{
    m_rows.invalidateSearch();
    noteChange();
}

bool GridModel::isKept(int record) const
{
    return m_source->accepts(record)
           && std::ranges::all_of(m_filters, [record](const auto& filter) { return filter.second(record); });
}

bool GridModel::programAccepts(int record) const
{
    // Filters of other owners are left out, so a record that one of them hides can still pass.
    const auto filter = m_filters.find(FilterOwner::Program);
    return m_source->accepts(record) && (filter == m_filters.end() || filter->second(record))
           && m_source->matches(record);
}

CellValue GridModel::summary(int column) const
{
    return rows().total(column).figure(m_columns[column].summary, rowCount());
}

CellValue GridModel::summary(int column, const std::vector<int>& records) const
{
    if (m_columns[column].summary == ColumnSummary::Blank)
        return {};
    // Adds up the given records afresh; one that is listed twice counts twice, in the total and in
    // the number of records.
    GridRows::Total total;
    for (const int record : records)
        total.add(value(record, column).toNumber());
    return total.figure(m_columns[column].summary, static_cast<int>(records.size()));
}

QString GridModel::footerText(int column) const
{
    // An empty function stored by setFooter() counts as none, and the column's own summary is
    // used.
    if (const auto own = m_footers.constFind(column); own != m_footers.cend() && *own)
        return (*own)();
    // Most columns show no figure at all.
    if (const ColumnSummary kind = m_columns[column].summary;
        kind == ColumnSummary::Blank || kind == ColumnSummary::Custom)
        return {};
    const CellValue figure = summary(column);
    return figure.isEmpty() ? QString() : m_columns.summaryFormat(column).text(figure);
}

void GridModel::setFooter(int column, std::function<QString()> text)
{
    // Stored before the column changes, so that a handler of that change already gets the new
    // text.
    m_footers.insert(column, std::move(text));
    if (m_columns[column].summary == ColumnSummary::Blank)
        m_columns.change(column, [](GridColumn& declared) { declared.summary = ColumnSummary::Custom; });
    noteChange();
}

void GridModel::setFocusedRecord(int record)
{
    // A null reference clears the focus, while a record that is not accepted leaves the present
    // focus as it is.
    const RecordRef focus = m_records.refer(record);
    if (!focus.isNull() && !accepts(record))
        return;
    // Has to compare before m_focus is replaced, as focusedRecord() reads it. The |= keeps an
    // earlier move within the same update, so going from A to B and back to A is still reported.
    m_focusMoved |= focus.isNull() ? !m_focus.isNull() : record != focusedRecord();
    m_focus = focus;
    m_changed |= m_focusMoved;
    announce();
}

void GridModel::endUpdate()
{
    --m_updateDepth;
    announce();
}

void GridModel::recordsInserted(int at, int count)
{
    // The index and the rows make room before the keys are set: two records at 3 become 3 and 4,
    // and the old 3 becomes 5. The source must already hold them, as their keys are read from it.
    m_records.insert(at, count);
    m_rows.insert(at, count);
    for (int record = at; record < at + count; ++record)
        m_records.setKey(record, m_source->key(record));
    noteChange();
}

void GridModel::reserveRecords(int count)
{
    m_records.reserve(count);
    m_rows.reserve(count);
}

void GridModel::recordChanged(int record)
{
    m_records.setKey(record, m_source->key(record));
    m_rows.invalidate(record);
    // Notes the id, not the number, which a later insertion or removal in the same update could
    // shift. After a broad change no list is needed.
    if (!m_pending.everything)
        m_pending.records.push_back(m_records.idOf(record));
    noteChange();
}

void GridModel::recordsRemoved(std::span<const int> records)
{
    m_records.remove(records);
    m_rows.remove(records);
    noteChange();
}

void GridModel::recordsReplaced(int count)
{
    // Nothing is announced until recordsInserted() is done, so no handler sees the emptied model.
    m_records.clear();
    m_rows.clear();
    recordsInserted(0, count);
}

void GridModel::allRecordsChanged()
{
    beginUpdate();
    // Comes before the loop so that recordChanged() collects no ids; the loop still renews each
    // key and marks each row stale.
    noteBroadChange();
    for (int record = 0; record < m_records.count(); ++record)
        recordChanged(record);
    endUpdate();
}

void GridModel::timePassed()
{
    // Rows that change their place or a total are shown anew as after any change, with the focus and the rows on
    // top kept; otherwise only the minutes on screen are painted again.
    if (m_rows.readsClock() && m_rows.invalidateClockValues())
        noteBroadChange();
    else
        emit clockValuesMoved();
}

const GridRows& GridModel::rows() const
{
    // Several changes in a row thus cost one refresh, at the next read.
    m_rows.refresh();
    return m_rows;
}

void GridModel::noteChange()
{
    m_changed = true;
    announce();
}

void GridModel::noteBroadChange()
{
    m_pending = {.everything = true};
    noteChange();
}

void GridModel::announce()
{
    if (m_updateDepth > 0 || !m_changed)
        return;

    // The focus never slides to a neighbour: the next command would hit a record that the user did not choose.
    const int record = focusedRecord();
    // The focus is lost when its record is gone or no longer accepted, for instance after a new
    // filter.
    const bool focusLost = !m_focus.isNull() && (record < 0 || !accepts(record));
    m_focus = focusLost ? RecordRef() : m_records.refer(record);

    // The state is reset before the signal, so a change made by a handler is noted and announced
    // on its own.
    m_changed = false;
    m_announced = std::exchange(m_pending, {});
    emit changed();
    // Read after changed(), as a handler may already have moved the focus and reported it; the
    // signal carries the record focused by now.
    if (std::exchange(m_focusMoved, false) || focusLost)
        emit focusedRecordChanged(focusedRecord());
}
