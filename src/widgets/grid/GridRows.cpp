#include "widgets/grid/GridRows.h"

#include "widgets/grid/GridModel.h"
#include "widgets/grid/VectorEdits.h"

#include <algorithm>
#include <utility>

namespace {

/// Below one record read anew in so many, each is looked up among the sorted ones instead of merged with them all.
constexpr int FewReread = 16;

} // namespace

GridRows::Summand GridRows::Summand::of(const CellValue& number)
{
    if (number.isInteger())
        return {.kind = Kind::Integer, .integer = number.toInteger()};
    if (number.isNumber())
        return {.kind = Kind::Real, .real = number.toDouble()};
    return {};
}

CellValue GridRows::Total::sum() const
{
    return reals == 0 ? CellValue(integers) : CellValue(static_cast<double>(integers) + reals);
}

CellValue GridRows::Total::figure(ColumnSummary summary, int rowCount) const
{
    switch (summary) {
    case ColumnSummary::Sum:
        return sum();
    case ColumnSummary::Average:
        return count == 0 ? CellValue() : CellValue(sum().toDouble() / count);
    case ColumnSummary::Count:
        return rowCount;
    default:
        return {};
    }
}

GridRows::GridRows(const GridModel& model)
    : m_model(model)
{
    invalidateAll();
}

void GridRows::insert(int at, int count)
{
    if (at < std::ssize(m_states)) {
        for (int& record : m_sorted)
            record += record >= at ? count : 0;
    }
    m_states.insert(m_states.begin() + at, count, {});
    m_places.insert(m_places.begin() + at, count, {});
    if (!m_allStale) {
        for (int& record : m_staleRecords)
            record += record >= at ? count : 0;
        for (int record = at; record < at + count; ++record)
            m_staleRecords.push_back(record);
        keepStaleListShort();
    }
    m_fresh = false;
}

void GridRows::remove(std::span<const int> records)
{
    for (const int record : records)
        keepTotals(m_states[record], -1);
    eraseElements(m_states, records);
    eraseElements(m_places, records);
    // Only the records after the first one removed move; the newest, which go most often, come last.
    const int first = records.empty() ? std::ssize(m_places) : records.front();
    auto kept = m_sorted.begin();
    for (int record : m_sorted) {
        if (record >= first)
            record = indexAfterErasing(record, records);
        if (record >= 0)
            *kept++ = record;
    }
    m_sorted.erase(kept, m_sorted.end());
    if (!m_allStale) {
        std::erase_if(m_staleRecords, [records](int& record) {
            record = indexAfterErasing(record, records);
            return record < 0;
        });
    }
    m_fresh = false;
}

void GridRows::clear()
{
    m_states.clear();
    m_places.clear();
    m_sorted.clear();
    m_staleRecords.clear();
    m_allStale = false;
    m_fresh = false;
    m_totalsStale = true;
}

void GridRows::invalidate(int record)
{
    markStale(record);
    m_fresh = false;
}

void GridRows::markStale(int record)
{
    Place& place = m_places[record];
    if (!place.stale && !m_allStale) {
        m_staleRecords.push_back(record);
        keepStaleListShort();
    }
    place.stale = true;
}

void GridRows::keepStaleListShort()
{
    // A grid that is not looked at gathers changes until it is; past a few, a walk over all records finds them.
    if (std::ssize(m_staleRecords) * FewReread > std::ssize(m_places)) {
        m_staleRecords.clear();
        m_allStale = true;
    }
}

void GridRows::invalidateAll()
{
    for (Place& place : m_places)
        place.stale = true;
    m_staleRecords.clear();
    m_allStale = true;
    m_fresh = false;
    m_totalsStale = true;

    m_totalledColumns.clear();
    for (int column = 0; column < m_model.columns().count(); ++column) {
        const ColumnSummary summary = m_model.columns()[column].summary;
        if (summary == ColumnSummary::Sum || summary == ColumnSummary::Average)
            m_totalledColumns.push_back(column);
    }
}

void GridRows::invalidateFilter()
{
    m_filterStale = true;
    m_fresh = false;
}

void GridRows::invalidateSearch()
{
    m_searchStale = true;
    m_fresh = false;
}

bool GridRows::readsClock() const
{
    const auto readsClock = [this](int column) { return m_model.columns()[column].readsClock; };
    return std::ranges::any_of(m_model.sortKeys(), readsClock, [](const SortKey& key) { return key.column.index; })
           || std::ranges::any_of(m_totalledColumns, readsClock);
}

bool GridRows::invalidateClockValues()
{
    bool moved = false;
    for (int record = 0; record < std::ssize(m_places); ++record) {
        if (!m_places[record].stale && movedWithClock(record)) {
            markStale(record);
            moved = true;
        }
    }
    m_fresh = m_fresh && !moved;
    return moved;
}

void GridRows::refresh()
{
    if (m_fresh)
        return;
    const auto check = [this](int record) {
        Place& place = m_places[record];
        if (m_filterStale || place.stale)
            place.kept = m_model.isKept(record);
        if (!m_filterStale && !m_searchStale && !place.stale)
            return;
        const bool passed = place.passes;
        place.passes = place.kept && m_model.source().matches(record);
        // A record read anew is added to the totals as it is read.
        if (place.passes != passed && !place.stale)
            keepTotals(m_states[record], place.passes ? 1 : -1);
    };
    // With the filter and the search as they were, only the stale records can have changed.
    if (m_allStale || m_filterStale || m_searchStale) {
        for (int record = 0; record < std::ssize(m_places); ++record)
            check(record);
    } else {
        for (const int record : m_staleRecords)
            check(record);
    }
    placeStaleRecords();
    collectShown();
    m_filterStale = false;
    m_searchStale = false;
    m_fresh = true;
}

GridRows::Total GridRows::total(int column) const
{
    const auto found = std::ranges::find(m_totalledColumns, column);
    return found == m_totalledColumns.end() ? Total() : m_totals[found - m_totalledColumns.begin()];
}

void GridRows::read(int record)
{
    State& state = m_states[record];
    keepTotals(state, -1);
    const std::vector<SortKey>& keys = m_model.sortKeys();
    for (std::size_t key = 0; key < keys.size(); ++key)
        state.sortValues[key] = m_model.sortValue(record, keys[key].column.index);

    state.summands.resize(m_totalledColumns.size());
    for (std::size_t i = 0; i < m_totalledColumns.size(); ++i)
        state.summands[i] = Summand::of(m_model.value(record, m_totalledColumns[i]).toNumber());
    m_places[record].stale = false;
    if (m_places[record].passes)
        keepTotals(state, 1);
}

void GridRows::keepTotals(State& state, int step)
{
    if (m_totalsStale || state.counted == (step > 0))
        return;
    // Real numbers come out exact only when they are added up in the order of the rows.
    if (std::ranges::any_of(state.summands, [](const Summand& number) { return number.kind == Summand::Kind::Real; })) {
        m_totalsStale = true;
        return;
    }
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i].add(state.summands[i], step);
    state.counted = step > 0;
}

bool GridRows::movedWithClock(int record) const
{
    const State& state = m_states[record];
    const std::vector<SortKey>& keys = m_model.sortKeys();
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const int column = keys[key].column.index;
        if (m_model.columns()[column].readsClock && m_model.sortValue(record, column).compare(state.sortValues[key]))
            return true;
    }
    for (std::size_t i = 0; i < m_totalledColumns.size(); ++i) {
        const int column = m_totalledColumns[i];
        if (m_model.columns()[column].readsClock
            && Summand::of(m_model.value(record, column).toNumber()) != state.summands[i])
            return true;
    }
    return false;
}

bool GridRows::precedes(int left, int right) const
{
    const std::vector<SortKey>& keys = m_model.sortKeys();
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (const int order = m_states[left].sortValues[key].compare(m_states[right].sortValues[key]))
            return (order < 0) == (keys[key].order == Qt::AscendingOrder);
    }
    return left < right;
}

void GridRows::placeStaleRecords()
{
    std::erase_if(m_sorted, [this](int record) { return m_places[record].stale; });
    const auto placed = std::ssize(m_sorted);
    if (m_allStale) {
        for (int record = 0; record < std::ssize(m_places); ++record) {
            if (m_places[record].stale)
                m_sorted.push_back(record);
        }
    } else {
        m_sorted.insert(m_sorted.end(), m_staleRecords.begin(), m_staleRecords.end());
    }
    m_staleRecords.clear();
    m_allStale = false;
    for (auto record = m_sorted.begin() + placed; record != m_sorted.end(); ++record)
        read(*record);
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    std::stable_sort(m_sorted.begin() + placed, m_sorted.end(), byKeys);
    const auto reread = std::ssize(m_sorted) - placed;
    if (reread * FewReread > placed) {
        std::inplace_merge(m_sorted.begin(), m_sorted.begin() + placed, m_sorted.end(), byKeys);
        return;
    }
    // A few records are looked up among the others, which need not be compared with them all. They are put in place
    // from the last, so that the others move once, within the same memory.
    m_reread.assign(m_sorted.begin() + placed, m_sorted.end());
    auto placedEnd = m_sorted.begin() + placed;
    auto free = m_sorted.end();
    for (auto record = m_reread.rbegin(); record != m_reread.rend(); ++record) {
        const auto at = std::lower_bound(m_sorted.begin(), placedEnd, *record, byKeys);
        free = std::move_backward(at, placedEnd, free);
        *--free = *record;
        placedEnd = at;
    }
}

void GridRows::collectShown()
{
    const bool recount = std::exchange(m_totalsStale, false);
    if (!recount) {
        // Written in place and counted on, without a test of room at each record.
        m_shown.resize(m_sorted.size());
        int* shown = m_shown.data();
        for (const int record : m_sorted) {
            *shown = record;
            shown += m_places[record].passes ? 1 : 0;
        }
        m_shown.resize(shown - m_shown.data());
        return;
    }
    m_shown.clear();
    m_totals.assign(m_totalledColumns.size(), {});
    for (const int record : m_sorted) {
        const Place& place = m_places[record];
        if (place.passes)
            m_shown.push_back(record);
        State& state = m_states[record];
        state.counted = place.passes;
        for (std::size_t i = 0; place.passes && i < m_totals.size(); ++i)
            m_totals[i].add(state.summands[i]);
    }
}

int GridRows::rowOf(int record) const
{
    if (!m_places[record].passes)
        return -1;
    // The shown rows stand in the order of the sort values that they were placed by, the record breaking ties.
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    auto found = std::lower_bound(m_shown.begin(), m_shown.end(), record, byKeys);
    if (found == m_shown.end() || *found != record)
        found = std::ranges::find(m_shown, record); // values that do not order one way
    return found == m_shown.end() ? -1 : static_cast<int>(found - m_shown.begin());
}
