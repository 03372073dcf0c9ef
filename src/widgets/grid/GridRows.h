#pragma once

#include "widgets/grid/CellValue.h"
#include "widgets/grid/GridColumn.h"

#include <array>
#include <span>
#include <vector>

class GridModel;

/// The rows of a grid: its records sorted, filtered and totalled.
/// Changes are only noted; refresh() then reads just the records that they touched, so a poll costs what it changed.
class GridRows {
public:
    static constexpr std::size_t MaxSortKeys = 2;

    /// A cell's number as a total takes it, small enough that totalling many rows stays quick.
    struct Summand {
        enum class Kind : quint8 { None, Integer, Real };

        static Summand of(const CellValue& number);
        bool operator==(const Summand& other) const
        {
            return kind == other.kind
                   && (kind == Kind::Integer ? integer == other.integer : kind == Kind::None || real == other.real);
        }

        Kind kind = Kind::None;
        union {
            qint64 integer = 0; ///< Of Kind::Integer.
            double real;        ///< Of Kind::Real.
        };
    };

    /// The sum of a column's numbers. Integers are added apart from real numbers, so that money stays exact; they are
    /// added in 128 bits, so that no order of rows coming and going can overflow them, whatever figures a server sends.
    struct Total {
        __extension__ typedef __int128 Wide;

        void add(const CellValue& number) { add(Summand::of(number)); }
        /// A step of -1 takes the number back out.
        void add(const Summand& number, int step = 1)
        {
            if (number.kind == Summand::Kind::None)
                return;
            count += step;
            if (number.kind == Summand::Kind::Integer)
                integers += static_cast<Wide>(step) * number.integer;
            else
                reals += step * number.real;
        }
        /// A whole number while it fits in 64 bits, else the nearest real number.
        CellValue sum() const;
        CellValue figure(ColumnSummary summary, int rowCount) const;

        Wide integers = 0;
        double reals = 0;
        int count = 0;
    };

    explicit GridRows(const GridModel& model);

    void insert(int at, int count);
    /// Room for so many records in all.
    void reserve(int count);
    void remove(std::span<const int> records);
    void clear();
    void invalidate(int record);
    void invalidateAll();
    void invalidateFilter();
    /// Only the source's search has changed: the filters' verdicts on unchanged records stand.
    void invalidateSearch();

    /// Whether the order of the rows or a total hangs on a column that reads the clock.
    bool readsClock() const;

    /// Time has passed: the next refresh reads again the records whose sort values or summands have moved with it.
    /// Whether there are any, so that the order or a total may have changed.
    bool invalidateClockValues();

    /// Must follow every change before anything below is read.
    void refresh();

    /// All records in order, those filtered out included.
    const std::vector<int>& sorted() const { return m_sorted; }

    /// The record of each row.
    const std::vector<int>& shown() const { return m_shown; }

    /// -1 when the record is filtered out. Looked up among the shown rows, which are not numbered one by one: new
    /// records at the top would move every number.
    int rowOf(int record) const;
    bool isShown(int record) const { return m_places[record].passes; }

    /// Only columns with a sum or an average in their footer are totalled.
    Total total(int column) const;

private:
    /// What is read of a record.
    struct State {
        std::array<CellValue, MaxSortKeys> sortValues;
        std::vector<Summand> summands;
        bool counted = false; ///< Its summands are in the totals.
        bool hasReal = false; ///< Of its summands, one is a real number.
    };

    /// Where a record stands, apart from State, so that a walk over all records touches little memory.
    struct Place {
        bool kept : 1 = false; ///< Passes the filters, the search left aside.
        bool passes : 1 = false;
        bool stale : 1 = true;
        bool placed : 1 = false; ///< Among the sorted records, where its sort values as last read put it.
    };

    using SortValues = std::array<CellValue, MaxSortKeys>;
    SortValues sortValuesOf(int record) const;
    /// Its sort values may be known to be as they were.
    void read(int record, bool sameSortValues = false);
    /// A record was not where its values place it: the rows are built again at the next refresh, as on a fresh load.
    void rebuildAll();
    /// Adds the summands to the totals or takes them out, or leaves that to a recount in the order of the rows.
    void keepTotals(State& state, int step);
    bool movedWithClock(int record) const;
    bool precedes(int left, int right) const;
    bool precedesBySortValues(int left, int right) const;
    void markStale(int record);
    void keepStaleListShort();
    void placeStaleRecords();
    /// After a few changes: the stale records are taken out of the sorted and the shown records and put back in
    /// place, so that neither is walked over whole. False when a record is not found and the rows are to be rebuilt.
    bool takeOutStaleRecords();
    bool putBackStaleRecords();
    void insertPlaced(std::vector<int>& rows, std::span<const int> records) const;
    /// Where a placed record stands in rows that are sorted (all or the shown), found by the values it was placed by.
    int positionIn(const std::vector<int>& rows, int record) const;
    /// Numbers the records after `first` anew without a walk over all rows, when those after it are few.
    void renumberPlacedRecords(int first, std::span<const int> removed);
    void collectShown();

    const GridModel& m_model;
    std::vector<State> m_states;
    std::vector<Place> m_places;
    std::vector<int> m_sorted;
    std::vector<int> m_reread; ///< Kept between refreshes, so that placing a few records allocates nothing.
    std::vector<int> m_shown;
    /// Positions in m_sorted and m_shown to erase, kept for the same reason.
    std::vector<int> m_sortedGone;
    std::vector<int> m_shownGone;
    /// The stale records between taking them out and putting them back.
    struct Restaged {
        int record;
        bool stays; ///< Its sort values are as before, and it stays where it stands among the sorted records.
        bool wasShown;
        bool read = false; ///< Its sort values as they are now were read into sortValues.
        SortValues sortValues;
    };
    std::vector<Restaged> m_restaged;
    /// Records after the first removed and where they stand, kept for the same reason.
    struct Renumbering {
        std::vector<int>* rows;
        int position;
        int record;
    };
    std::vector<Renumbering> m_renumbered;
    /// m_shown no longer follows m_sorted's numbers, and is collected again at the next refresh.
    bool m_shownStale = false;
    /// The stale records, unless m_allStale, so that a refresh after a few changes does not walk over every record.
    std::vector<int> m_staleRecords;
    bool m_allStale = true;
    std::vector<int> m_totalledColumns;
    std::vector<Total> m_totals;
    bool m_fresh = true;
    bool m_filterStale = false;
    bool m_searchStale = false;
    bool m_totalsStale = true;
};
