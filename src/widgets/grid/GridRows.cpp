/*
 * Keeps two lists of record numbers, one of all records in sorted order and one of those that pass
 * the filters and the search, with totals of the passing ones. Changes adjust the numbers and mark
 * records stale; refresh() then brings lists and totals up to date. Where only a few records are
 * stale, it takes them out and puts them back by binary search; otherwise it checks every record
 * and collects the shown ones anew. The searches compare stored sort values, so these must stay as
 * they are until a record has been found. A record that cannot be found leads to a full rebuild.
 */
#include "widgets/grid/GridRows.h"

#include "widgets/grid/GridModel.h"
#include "widgets/grid/VectorEdits.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// Below one record read anew in so many, each is looked up among the sorted ones instead of merged with them all.
constexpr int FewReread = 16;
/// Below one record in so many after the first removed, each is looked up among the rows instead of all renumbered.
constexpr int FewRenumbered = 64;

} // namespace

GridRows::Summand GridRows::Summand::of(const CellValue& number)
{
    // Integers are told apart first, so that they go into the 128-bit sum and not through a
    // double.
    if (number.isInteger())
        return {.kind = Kind::Integer, .integer = number.toInteger()};
    if (number.isNumber())
        return {.kind = Kind::Real, .real = number.toDouble()};
    // Whatever is not a number keeps Kind::None, which Total::add() passes over, so it does not
    // raise the count behind an average.
    return {};
}

CellValue GridRows::Total::sum() const
{
    // Real numbers that cancel out count as none: 7 with 1.5 and -1.5 gives the integer 7, while 7
    // with 1.5 gives 8.5.
    const bool whole =
        reals == 0 && integers >= std::numeric_limits<qint64>::min() && integers <= std::numeric_limits<qint64>::max();
    return whole ? CellValue(static_cast<qint64>(integers)) : CellValue(static_cast<double>(integers) + reals);
}

CellValue GridRows::Total::figure(ColumnSummary summary, int rowCount) const
{
    switch (summary) {
    case ColumnSummary::Sum:
        return sum();
    case ColumnSummary::Average:
        // Divides by the numbers added, not by the rows: 10, a cell without a number and 20
        // average 15. Without any number the result is an empty value instead of a division by
        // zero.
        return count == 0 ? CellValue() : CellValue(sum().toDouble() / count);
    case ColumnSummary::Count:
        // The caller's count of rows, so cells without a number count too.
        return rowCount;
    default:
        return {};
    }
}

GridRows::GridRows(const GridModel& model)
    : m_model(model)
{
    // GridModel declares m_columns before its GridRows member but m_sortKeys after it, so while
    // the model is being built this may read the columns but not yet the sort keys.
    invalidateAll();
}

void GridRows::reserve(int count)
{
    // A negative count would turn into a huge size_t below.
    if (count <= 0)
        return;
    m_states.reserve(static_cast<size_t>(count));
    m_places.reserve(static_cast<size_t>(count));
}

void GridRows::insert(int at, int count)
{
    // Records added at the end leave all numbers as they are, so the walk is skipped. Otherwise,
    // with 3 records inserted at 2, record 2 becomes 5 and record 1 stays. The rows remain in
    // order, because the shift does not change which of two records has the lower number.
    if (at < std::ssize(m_states)) {
        for (std::vector<int>* rows : {&m_sorted, &m_shown}) {
            for (int& record : *rows)
                record += record >= at ? count : 0;
        }
    }
    m_states.insert(m_states.begin() + at, count, {});
    m_places.insert(m_places.begin() + at, count, {});
    if (!m_allStale) {
        for (int& record : m_staleRecords)
            record += record >= at ? count : 0;
        // Listed after the shift above, which would otherwise move these numbers too. Their places
        // start out stale, as every listed record's must be.
        for (int record = at; record < at + count; ++record)
            m_staleRecords.push_back(record);
        keepStaleListShort();
    }
    m_fresh = false;
}

void GridRows::remove(std::span<const int> records)
{
    // Only the records after the first one removed move; the newest, which go most often, come last. When those are
    // few they are looked up among the rows, which must be done before their states go.
    const int first = records.empty() ? std::ssize(m_places) : records.front();
    // With 10000 records, a removal from 9900 on gives 100 * 64 = 6400 and counts as few; from
    // 9000 on it gives 64000, and all rows are walked over. The first record is taken for the
    // lowest, so they must come in ascending order. While m_allStale is set, the rows may not
    // follow the current sort keys, so no search is tried in them.
    const bool few = !m_allStale && (std::ssize(m_places) - first) * FewRenumbered <= std::ssize(m_places);
    if (few)
        renumberPlacedRecords(first, records);
    // Taking a record out of the totals needs its summands, so this comes before the states are
    // erased.
    for (const int record : records)
        keepTotals(m_states[record], -1);
    eraseElements(m_states, records);
    eraseElements(m_places, records);
    // If renumberPlacedRecords() gave up, it has emptied the rows, and there is nothing left to
    // renumber here either.
    if (!few) {
        auto kept = m_sorted.begin();
        for (int record : m_sorted) {
            if (record >= first)
                record = indexAfterErasing(record, records);
            if (record >= 0)
                *kept++ = record;
        }
        m_sorted.erase(kept, m_sorted.end());
        m_shownStale = true;
    }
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
    m_shown.clear();
    m_shownStale = false;
    m_staleRecords.clear();
    m_allStale = false;
    m_fresh = false;
    // The summands that could be taken out are gone, so the next refresh recounts, which sets the
    // totals to zero.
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
    // The flag keeps a record from being listed twice, which would put it into the rows twice.
    // With m_allStale set, the flag alone tells the refresh what to read.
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
        // Of 1000 records, 62 stale ones (992) stay listed, and a 63rd (1008) drops the list.
        // Nothing is lost, as the flags remain; m_allStale means that the flags must be walked,
        // not that every record is stale.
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

    // Each state's summands and m_totals run parallel to this list. It is therefore filled only
    // here, where every record is also marked to be read again and the totals to be recounted.
    m_totalledColumns.clear();
    for (int column = 0; column < m_model.columns().count(); ++column) {
        const ColumnSummary summary = m_model.columns()[column].summary;
        if (summary == ColumnSummary::Sum || summary == ColumnSummary::Average)
            m_totalledColumns.push_back(column);
    }
}

void GridRows::invalidateFilter()
{
    // Each record gets a new verdict at the next refresh, but the stored sort values and summands
    // of those that are not stale stand.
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
        // Stale records are passed over: they will be read anyway, and a new one has no stored
        // values to compare with yet.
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
        // The source is asked only about records that the filters keep. When just the search has
        // changed, the stored verdict of the filters is used again.
        place.passes = place.kept && m_model.source().matches(record);
        // A record read anew is added to the totals as it is read.
        if (place.passes != passed && !place.stale)
            keepTotals(m_states[record], place.passes ? 1 : -1);
    };
    // With the filter and the search as they were, only the stale records can have changed. A record that is not
    // found where its values place it has every record marked stale, and the rows are built again.
    if (!m_allStale && !m_filterStale && !m_searchStale && takeOutStaleRecords()) {
        // This must follow takeOutStaleRecords(), which notes the records that were shown; check()
        // overwrites that verdict.
        for (const int record : m_staleRecords)
            check(record);
        // A real number in a total has it recounted in the order of the rows.
        if (putBackStaleRecords() && (m_totalsStale || m_shownStale))
            collectShown();
    }
    // Also reached when one of the two steps above has called rebuildAll(), which sets m_allStale.
    if (m_allStale || m_filterStale || m_searchStale) {
        for (int record = 0; record < std::ssize(m_places); ++record)
            check(record);
        // Reading comes after the check, because read() adds a record to the totals according to
        // its new verdict.
        placeStaleRecords();
        collectShown();
    }
    m_filterStale = false;
    m_searchStale = false;
    m_fresh = true;
}

GridRows::Total GridRows::total(int column) const
{
    // A column that is not totalled gets an empty total, so its sum is 0 and its average has no
    // value.
    const auto found = std::ranges::find(m_totalledColumns, column);
    return found == m_totalledColumns.end() ? Total() : m_totals[found - m_totalledColumns.begin()];
}

GridRows::SortValues GridRows::sortValuesOf(int record) const
{
    const std::vector<SortKey>& keys = m_model.sortKeys();
    SortValues values;
    // The model must hold no more than MaxSortKeys keys, as the array has room for just so many.
    for (std::size_t key = 0; key < keys.size(); ++key)
        values[key] = m_model.sortValue(record, keys[key].column.index);
    return values;
}

void GridRows::read(int record, bool sameSortValues)
{
    State& state = m_states[record];
    // The old summands are taken out before they are overwritten; the new ones are added at the
    // end if the record passes.
    keepTotals(state, -1);
    if (!sameSortValues)
        state.sortValues = sortValuesOf(record);
    Place& place = m_places[record];

    state.summands.resize(m_totalledColumns.size());
    for (std::size_t i = 0; i < m_totalledColumns.size(); ++i)
        state.summands[i] = Summand::of(m_model.value(record, m_totalledColumns[i]).toNumber());
    // Must be settled before the summands are added, since keepTotals() decides by it.
    state.hasReal =
        std::ranges::any_of(state.summands, [](const Summand& number) { return number.kind == Summand::Kind::Real; });
    place.stale = false;
    place.placed = true;
    if (place.passes)
        keepTotals(state, 1);
}

void GridRows::rebuildAll()
{
    // Unlike invalidateAll(), this also empties the rows and clears the placed flags, so that no
    // record is searched for in them again.
    for (Place& place : m_places) {
        place.stale = true;
        place.placed = false;
    }
    m_sorted.clear();
    m_shown.clear();
    m_shownStale = true;
    m_staleRecords.clear();
    m_allStale = true;
    m_totalsStale = true;
    m_fresh = false;
}

void GridRows::keepTotals(State& state, int step)
{
    // A record is thus neither added twice nor taken out when it was not counted. While a recount
    // is due, the counted flag may be out of date; collectShown() sets it for every record.
    if (m_totalsStale || state.counted == (step > 0))
        return;
    // Real numbers come out exact only when they are added up in the order of the rows.
    if (state.hasReal) {
        // In doubles, 0.1 + 0.2 - 0.2 gives 0.10000000000000003, so taking a number back out could
        // leave a trace in the total.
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
        // The new value is only compared, not stored: the record must still be found by the value
        // that placed it.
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
    // Most first sort values are integers, and most differ.
    const qint64* leftKey = m_states[left].sortValues[0].integer();
    const qint64* rightKey = m_states[right].sortValues[0].integer();
    const std::vector<SortKey>& keys = m_model.sortKeys();
    // Equal integers go on to the full comparison, where the second key may decide. In descending
    // order 5 precedes 3, because 5 < 3 and the test for ascending order are both false.
    if (leftKey && rightKey && *leftKey != *rightKey && !keys.empty())
        return (*leftKey < *rightKey) == (keys.front().order == Qt::AscendingOrder);
    return precedesBySortValues(left, right);
}

bool GridRows::precedesBySortValues(int left, int right) const
{
    const std::vector<SortKey>& keys = m_model.sortKeys();
    const State& leftState = m_states[left];
    const State& rightState = m_states[right];
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (const int order = leftState.sortValues[key].compare(rightState.sortValues[key]))
            return (order < 0) == (keys[key].order == Qt::AscendingOrder);
    }
    // Ties go by record number whatever the sort order, so no two records rank the same and a
    // binary search leads to one place.
    return left < right;
}

void GridRows::placeStaleRecords()
{
    // The records left are in order among themselves, as their stored sort values have not
    // changed. The stale ones are gathered behind them.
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
    // All are read before the sort, which compares stored values.
    for (auto record = m_sorted.begin() + placed; record != m_sorted.end(); ++record)
        read(*record);
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    std::stable_sort(m_sorted.begin() + placed, m_sorted.end(), byKeys);
    const auto reread = std::ssize(m_sorted) - placed;
    // With 100 records in place, 10 reread ones (160) are merged, while 5 (80) are looked up one
    // by one.
    if (reread * FewReread > placed) {
        std::inplace_merge(m_sorted.begin(), m_sorted.begin() + placed, m_sorted.end(), byKeys);
        return;
    }
    // A few records are looked up among the others, which need not be compared with them all.
    m_reread.assign(m_sorted.begin() + placed, m_sorted.end());
    m_sorted.resize(placed);
    insertPlaced(m_sorted, m_reread);
}

bool GridRows::takeOutStaleRecords()
{
    // A record whose sort values are as they were stands where it stood; the others are taken out, found by the
    // values they were placed by.
    m_sortedGone.clear();
    m_shownGone.clear();
    m_restaged.clear();
    for (const int record : m_staleRecords) {
        const Place& place = m_places[record];
        Restaged& restaged = m_restaged.emplace_back(record, false, place.placed && place.passes && !m_shownStale);
        if (!place.placed)
            continue;
        // The new values wait in m_restaged and not in the state, because the searches for the
        // other stale records still compare this one by its old values.
        restaged.sortValues = sortValuesOf(record);
        restaged.stays = std::ranges::equal(restaged.sortValues, m_states[record].sortValues, &CellValue::isSameAs);
        restaged.read = !restaged.stays;
        if (restaged.stays)
            continue;
        const int sortedAt = positionIn(m_sorted, record);
        const int shownAt = restaged.wasShown ? positionIn(m_shown, record) : 0;
        if (sortedAt < 0 || shownAt < 0) {
            rebuildAll();
            return false;
        }
        // Positions are gathered first and erased together, since each erasure would shift those
        // behind it.
        m_sortedGone.push_back(sortedAt);
        if (restaged.wasShown)
            m_shownGone.push_back(shownAt);
    }
    std::ranges::sort(m_sortedGone);
    std::ranges::sort(m_shownGone);
    eraseElements(m_sorted, m_sortedGone);
    eraseElements(m_shown, m_shownGone);
    return true;
}

bool GridRows::putBackStaleRecords()
{
    m_staleRecords.clear();
    for (Restaged& each : m_restaged) {
        // Every state gets its new values before the sorting and searching below compare any of
        // them.
        if (each.read)
            m_states[each.record].sortValues = std::move(each.sortValues);
        // Only records that were not placed before still need their sort values read here.
        read(each.record, each.stays || each.read);
    }
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    m_reread.clear();
    for (const Restaged& each : m_restaged) {
        if (!each.stays)
            m_reread.push_back(each.record);
    }
    std::ranges::stable_sort(m_reread, byKeys);
    insertPlaced(m_sorted, m_reread);
    if (m_shownStale)
        return true;
    // Of those that stay, the ones that the filters or the search now turn away leave the shown rows.
    m_shownGone.clear();
    m_reread.clear();
    // A record that stayed, was shown and still passes keeps its row. One that stayed but no
    // longer passes is erased, and one that passes but has moved, is new or was hidden is
    // inserted.
    for (const Restaged& each : m_restaged) {
        const bool passes = m_places[each.record].passes;
        if (each.stays && each.wasShown && !passes) {
            const int position = positionIn(m_shown, each.record);
            if (position < 0) {
                rebuildAll();
                return false;
            }
            m_shownGone.push_back(position);
        } else if (passes && !(each.stays && each.wasShown)) {
            m_reread.push_back(each.record);
        }
    }
    std::ranges::sort(m_shownGone);
    eraseElements(m_shown, m_shownGone);
    std::ranges::stable_sort(m_reread, byKeys);
    insertPlaced(m_shown, m_reread);
    return true;
}

void GridRows::insertPlaced(std::vector<int>& rows, std::span<const int> records) const
{
    // From the last, so that the others move once, within the same memory.
    const auto placed = std::ssize(rows);
    // The records must be sorted already and lie outside these rows, which may be reallocated
    // here. In plain record order, putting 3 and 9 into 2, 5, 8 first writes 9 at the end, then
    // moves 5 and 8 up by one and writes 3 before them.
    rows.resize(rows.size() + records.size());
    auto placedEnd = rows.begin() + placed;
    auto free = rows.end();
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const auto at = std::lower_bound(rows.begin(), placedEnd, *record, byKeys);
        free = std::move_backward(at, placedEnd, free);
        *--free = *record;
        placedEnd = at;
    }
}

int GridRows::positionIn(const std::vector<int>& rows, int record) const
{
    // The rows stand in the order of the sort values that they were placed by, the record breaking ties.
    const auto byKeys = [this](int left, int right) { return precedes(left, right); };
    auto found = std::lower_bound(rows.begin(), rows.end(), record, byKeys);
    if (found == rows.end() || *found != record)
        found = std::ranges::find(rows, record); // values that do not order one way
    Q_ASSERT(found != rows.end());
    // Callers that get -1 for a record that should be here have the rows rebuilt.
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void GridRows::renumberPlacedRecords(int first, std::span<const int> removed)
{
    // Every position is found before any number changes: the search compares records by their numbers.
    m_renumbered.clear();
    const auto find = [this](std::vector<int>& rows, int record, int now) {
        const int position = positionIn(rows, record);
        m_renumbered.push_back({&rows, position, now});
        return position >= 0;
    };
    // The walk includes the removed records, so that their positions are found too. When record 7
    // of 0 to 9 goes, 7 gets a negative number and is erased below, 8 becomes 7 and 9 becomes 8.
    for (int record = first; record < std::ssize(m_places); ++record) {
        const Place& place = m_places[record];
        if (!place.placed)
            continue;
        const int now = indexAfterErasing(record, removed);
        if (!find(m_sorted, record, now) || (place.passes && !m_shownStale && !find(m_shown, record, now))) {
            rebuildAll();
            return;
        }
    }
    m_sortedGone.clear();
    m_shownGone.clear();
    for (const Renumbering& each : m_renumbered) {
        if (each.record >= 0)
            (*each.rows)[each.position] = each.record;
        else
            (each.rows == &m_sorted ? m_sortedGone : m_shownGone).push_back(each.position);
    }
    std::ranges::sort(m_sortedGone);
    std::ranges::sort(m_shownGone);
    eraseElements(m_sorted, m_sortedGone);
    eraseElements(m_shown, m_shownGone);
}

void GridRows::collectShown()
{
    m_shownStale = false;
    const bool recount = std::exchange(m_totalsStale, false);
    if (!recount) {
        // Written in place and counted on, without a test of room at each record.
        m_shown.resize(m_sorted.size());
        int* shown = m_shown.data();
        // Each record is written, but the pointer moves on only past those that pass. If 1 fails
        // in 4, 1, 3, then 3 overwrites it and the list is cut to 4, 3.
        for (const int record : m_sorted) {
            *shown = record;
            shown += m_places[record].passes ? 1 : 0;
        }
        m_shown.resize(shown - m_shown.data());
        return;
    }
    m_shown.clear();
    m_totals.assign(m_totalledColumns.size(), {});
    // Adding in sorted order makes a sum of real numbers depend on the rows alone and not on the
    // changes that led to them.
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
    // The flag and the shown rows agree only after refresh(), so a record must not be looked up
    // before it.
    return m_places[record].passes ? positionIn(m_shown, record) : -1;
}
