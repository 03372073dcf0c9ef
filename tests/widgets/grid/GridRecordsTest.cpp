/*
 * Exercises a grid of records: sorting, filtering, footers, focus, scrolling and column layout.
 * The smaller tests compare against values written out by hand. The random ones keep one grid
 * alive through many changes while a second, set up alike, is loaded with the resulting records,
 * and both must show the same rows and footers. That catches rows, totals or positions which the
 * first grid kept up wrongly from one change to the next. The seeds are fixed and failures print
 * the step, so a failing run can be repeated exactly.
 */
#include "RiderGrid.h"

#include "widgets/Theme.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <optional>

// Adds the comparison that the random tests share. Its assertions return only from the helper
// itself, so a caller in a loop has to ask HasFatalFailure() and stop on its own.
class GridRecords : public RiderGrid {
protected:
    /// A grid kept up by changes shows, totals and moves the focus as one loaded afresh with its records.
    static void expectLikeAFreshLoad(Grid<Rider>& changed, Grid<Rider>& fresh, QRandomGenerator& random,
                                     std::initializer_list<const char*> footers, int step)
    {
        // Only the records are carried over. The caller must already have given both grids the
        // same sort, filter and search, or the rows differ for that reason alone.
        fresh.setRecords(changed.records());
        ASSERT_EQ(changed.shownRecords(), fresh.shownRecords()) << step;
        // The caller names the columns because not every grid has them all; those built without KM
        // are compared by CASH alone.
        for (const char* column : footers)
            ASSERT_EQ(changed.footerText(column), fresh.footerText(column)) << step << ' ' << column;
        // Looking each record up by its name must lead back to its own index, so the names have to
        // be unique. The callers see to that by building them from running numbers.
        for (int record = 0; record < changed.recordCount(); ++record) {
            ASSERT_EQ(changed.indexOf(changed.record(record).name), record);
            ASSERT_EQ(changed.isRecordShown(record), fresh.isRecordShown(record));
        }
        // The row that a key moves on from is the focused record's own; equal values sit in the order of storage.
        GridDriver keys(changed);
        const std::vector<int> shown = fresh.shownRecords();
        // A step down needs a row below it, so nothing is tried with fewer than two rows shown.
        for (int pick = 0; pick < 3 && std::ssize(shown) > 1; ++pick) {
            // Leaves out the last row: with five rows shown this draws 0 to 3, and row + 1 is at
            // most 4.
            const int row = random.bounded(static_cast<int>(shown.size()) - 1);
            changed.focusRecord(shown[row]);
            keys.pressKey(Qt::Key_Down);
            ASSERT_EQ(changed.focusedRecordIndex(), shown[row + 1]) << step << " row " << row;
        }
    }
};
using testing::ElementsAre;

TEST_F(GridRecords, ShowsCodesByNameAndNumbersInTheirFormat)
{
    // The record with an empty status has an empty text, not the name of some code.
    EXPECT_THAT(driver.texts("STATUS"), ElementsAre("출근", "퇴근", "출근", ""));
    EXPECT_THAT(driver.texts("CASH"), ElementsAre("9,000", "12,000", "-500", ""));
    EXPECT_EQ(driver.text(0, "KM"), "1.500Km");
    // An unknown column and an index one past the last of the four records both throw instead of
    // giving an empty value.
    EXPECT_THROW(grid.value(0, "MISSING"), std::out_of_range);
    EXPECT_THROW(grid.value(4, "NAME"), std::out_of_range);
}

TEST_F(GridRecords, SortsNumericTextsAsNumbersAndByTwoKeys)
{
    // As texts, "12000" would come before "9000". As numbers the order is -500, 9000, 12000, with
    // the empty cash of Kim ahead of them.
    grid.sortBy("CASH");
    EXPECT_EQ(names(), "Kim 박민수 김철수 이영희");
    // The second key decides only among equals: 박민수 and 김철수 share a status, and the longer
    // distance, 3 against 1.5, goes first.
    grid.sortBy({"STATUS", Qt::DescendingOrder}, {"KM", Qt::DescendingOrder});
    EXPECT_EQ(names(), "이영희 박민수 김철수 Kim");
    grid.sortBy("INITIAL");
    EXPECT_EQ(names(), "Kim 김철수 박민수 이영희");
    grid.sortBy("CASH");
    EXPECT_EQ(names(), "Kim 박민수 김철수 이영희");
    // Without a sort the rows return to the order of storage, whatever sorts came before.
    grid.clearSort();
    EXPECT_EQ(names(), "김철수 이영희 박민수 Kim");
}

TEST_F(GridRecords, FiltersByConditionsBuiltInCode)
{
    using F = GridFilter;
    // Expected names are in the order of storage, and an empty text means no rows. like() must
    // match the whole value, with % for any run and _ for one character, regardless of case, so
    // "철" alone finds nothing. contains() takes % literally and looks at the stored "12000", not
    // the shown "12,000". An empty any() sets no condition, while an empty inList() matches no
    // record.
    const std::pair<GridFilter, const char*> cases[] = {
        {F::equal("STATUS", "1"), "김철수 박민수"},
        {F::equal("STATUS", ""), "Kim"},
        {F::notEqual("STATUS", "1"), "이영희 Kim"},
        {F::less("CASH", "10000"), "김철수 박민수 Kim"},
        {F::less("KM", 3), "김철수 Kim"},
        {F::lessOrEqual("KM", 3), "김철수 박민수 Kim"},
        {F::like("NAME", "%수"), "김철수 박민수"},
        {F::like("NAME", "k_M%"), "Kim"},
        {F::like("NAME", "철"), ""},
        {F::contains("NAME", "%"), ""},
        {F::contains("CASH", "2000"), "이영희"},
        {F::inList("INITIAL", {"이", "박"}), "이영희 박민수"},
        {F::inList("INITIAL", {}), ""},
        {F::all({F::any({}), F::any({F::contains("NAME", "")})}), "김철수 이영희 박민수 Kim"},
        {F::all({F::any({F::equal("KM", 12), F::equal("KM", 3)}), F::equal("STATUS", "1")}), "박민수"},
    };
    for (const auto& [filter, expected] : cases) {
        // Each filter replaces the one before, so the cases do not build on each other.
        grid.setFilter(filter);
        EXPECT_EQ(names(), expected);
    }
}

TEST_F(GridRecords, RecordFilterJoinsTheConditionsAndIsAskedAgainOnRequest)
{
    double limit = 2;
    grid.setFilter(GridFilter::equal("STATUS", "1"));
    // The condition holds limit by reference, and the grid cannot notice when it changes; hence
    // the call to refilter() below. With 20, the distance 3 of 박민수 passes as well, while 이영희 stays
    // out by status.
    grid.setRecordFilter([&](const Rider& rider) { return rider.distance < limit; });
    EXPECT_EQ(names(), "김철수");
    limit = 20;
    grid.refilter();
    EXPECT_EQ(names(), "김철수 박민수");
}

TEST_F(GridRecords, FootersCoverTheShownRowsAndSumMoneyExactly)
{
    // A footer may be worked out from another column. 9000 + 12000 - 500 gives 20500, and the text
    // has no thousands separator because it comes from the bare value, not from the column's
    // format.
    grid.setFooter("STATUS", [&] { return grid.summary("CASH").toText() + "원"; });
    EXPECT_EQ(driver.footer("NAME"), "전체: 4");
    EXPECT_EQ(driver.footer("KM"), "4.250Km");
    EXPECT_EQ(driver.footer("STATUS"), "20500원");

    grid.setFilter(GridFilter::equal("STATUS", "1"));
    // Together with the -500 of the other shown row this makes 9007199254740993, which is 2^53 +
    // 1. A double cannot hold that number, so a sum passed through one would end in 992.
    grid.setValue(0, "CASH", "9007199254741493");
    EXPECT_EQ(driver.footer("NAME"), "전체: 2");
    EXPECT_EQ(driver.footer("CASH"), "9,007,199,254,740,993");
}

TEST_F(GridRecords, SumsOfFiguresNearTheEndsOfWholeNumbersStayRightAsRowsComeAndGo)
{
    // Rows come one by one, so that the total is kept as they come; then one is taken out.
    struct Case {
        std::vector<QString> cashes;
        int removed; ///< -1 for none.
        CellValue sum;
    };
    // A sum that fits 64 bits is expected as an exact whole number, and one beyond them as a real
    // number. Going over the end must not stick: the largest value + 1 - 1 is the largest value
    // again. In the fifth case, taking out one of the two smallest values leaves
    // -9223372036854775808 + 9223372036854775807 + 7 = 6.
    const Case cases[] = {
        {{"9223372036854775807", "1"}, -1, 0x1p63},
        {{"9223372036854775807", "1", "-1"}, -1, Q_INT64_C(9223372036854775807)},
        {{"9223372036854775807", "9223372036854775807", "-9223372036854775807"}, -1, Q_INT64_C(9223372036854775807)},
        {{"-9223372036854775808", "-1"}, -1, -0x1p63},
        {{"-9223372036854775808", "-9223372036854775808", "9223372036854775807", "7"}, 0, Q_INT64_C(6)},
        {{"5", "-9223372036854775808"}, 1, Q_INT64_C(5)},
        {{"-9223372036854775808", "-1", "9"}, 2, -0x1p63},
        {{"9223372036854775807", "9223372036854775807"}, 1, Q_INT64_C(9223372036854775807)},
    };
    Grid<Rider>::Columns whole = columns();
    std::erase_if(whole, [](const GridField<Rider>& field) { return field.column.name == "KM"; });
    for (const Case& test : cases) {
        Grid<Rider> kept(whole);
        Grid<Rider> fresh(whole);
        for (const QString& cash : test.cashes) {
            kept.append({QString::number(kept.recordCount()), "1", cash});
            // The result is dropped on purpose. Reading the sum after each row means that the next
            // row meets a total already worked out, instead of everything being added up once at
            // the end.
            kept.summary("CASH");
        }
        if (test.removed >= 0)
            kept.remove(test.removed);
        fresh.setRecords(kept.records());
        // Both grids are held against the written value, since two equal but wrong sums would pass
        // a comparison with each other.
        for (Grid<Rider>* grid : {&kept, &fresh}) {
            const CellValue sum = grid->summary("CASH");
            EXPECT_TRUE(sum.isSameAs(test.sum))
                << test.cashes.front().toStdString() << ' ' << test.cashes.size() << ": " << sum.toText().toStdString()
                << " is not " << test.sum.toText().toStdString();
        }
    }
}

TEST_F(GridRecords, KeptSumsOfRealsAndOfFiguresThatTurnRealAndBackAreThoseOfTheRowsAsTheyStand)
{
    // Rows come one by one, so that the total is kept as they come; then one changes, one after the other, and one
    // may be taken out.
    struct Case {
        std::vector<QString> cashes;
        std::vector<std::pair<int, QString>> changes;
        int removed; ///< -1 for none.
        CellValue sum;
    };
    // Adding 0.1, 0.2 and 0.3 as doubles and then subtracting 0.1 leaves 0.5000000000000001,
    // whereas the remaining rows add up to 0.5. In the second and third cases the real figure goes
    // away again, and the sum must be whole and exact once more: 9007199254740993 + 1 needs its
    // last digit back.
    const Case cases[] = {
        {{"0.1", "0.2", "0.3"}, {}, 0, 0.5},
        {{"1", "2", "3"}, {{1, "0.2"}, {1, "2"}}, -1, Q_INT64_C(6)},
        {{"9007199254740993", "0.5"}, {{1, "1"}}, -1, Q_INT64_C(9007199254740994)},
        {{"1", "2", "3"}, {{0, "0.1"}, {1, "0.2"}, {2, "0.3"}, {0, "1"}}, 0, 0.5},
    };
    Grid<Rider>::Columns whole = columns();
    std::erase_if(whole, [](const GridField<Rider>& field) { return field.column.name == "KM"; });
    for (const Case& test : cases) {
        Grid<Rider> kept(whole);
        for (const QString& cash : test.cashes) {
            kept.append({QString::number(kept.recordCount()), "1", cash});
            kept.summary("CASH");
        }
        // The changes are applied in order and may hit the same record twice, as 2 to 0.2 and back
        // to 2. Reading the sum in between makes it pass through each state.
        for (const auto& [record, cash] : test.changes) {
            kept.replace(record, {QString::number(record), "1", cash});
            kept.summary("CASH");
        }
        if (test.removed >= 0)
            kept.remove(test.removed);
        const CellValue sum = kept.summary("CASH");
        // Hexadecimal output shows each bit, so 0.5 and the double next to it do not look alike in
        // the message.
        EXPECT_TRUE(sum.isSameAs(test.sum)) << test.cashes.front().toStdString() << ' ' << test.changes.size() << ": "
                                            << std::hexfloat << sum.toDouble() << " is not " << test.sum.toDouble();
    }
}

TEST_F(GridRecords, FocusFollowsItsRecordAndNeverSlidesToAnother)
{
    grid.focusRecord(2);
    QSignalSpy focusChanges(&grid, &GridView::focusedRecordChanged);
    grid.sortBy("NAME");
    // The index of 박민수 goes from 2 to 1 here, back to 2 with the insertion and to 0 with the move.
    // The focus is still on the same record, so no signal is expected.
    grid.remove(0);
    grid.insert(0, {"최지우"});
    grid.moveRecord(2, 0);
    grid.setFilter(GridFilter::notEqual("NAME", "Kim"));
    EXPECT_EQ(focusedName(), "박민수");
    EXPECT_EQ(focusChanges.count(), 0);

    // Removing the focused record leaves no focus rather than passing it to a neighbour. This, the
    // new focus and the filter that hides it make the three signals counted below.
    grid.remove(grid.indexOf("박민수"));
    EXPECT_EQ(focusedName(), "nobody");
    grid.focusRecord(grid.indexOf("최지우"));
    grid.setFilter(GridFilter::equal("NAME", "Kim"));
    EXPECT_EQ(focusedName(), "nobody");
    EXPECT_EQ(focusChanges.count(), 3);
}

TEST_F(GridRecords, ReloadInOneUpdateKeepsFocusAndScroll)
{
    const auto load = [&](int first) {
        // Holds the update open until the lambda returns, so that clearing and refilling count as
        // one change. Focus and scroll could not outlast a clear() that took effect by itself.
        const GridView::Update update(grid);
        grid.clear();
        for (int number = first; number < 100; ++number)
            grid.append({QString::number(number)});
    };
    load(10);
    // The rows start at "10", so row 40 is "50" and "52" lies two rows below.
    grid.scrollByRows(40);
    grid.focusRecord(grid.indexOf("52"));
    QSignalSpy focusChanges(&grid, &GridView::focusedRecordChanged);

    load(0);
    // The view stays with the record at its top, not with the row number: after the reload "50" is
    // at row 50, and row 40 would be "40".
    EXPECT_EQ(driver.text(grid.topRow(), "NAME"), "50");
    EXPECT_EQ(focusedName(), "52");
    EXPECT_EQ(focusChanges.count(), 0);

    // Scrolling past the beginning stops at row 0. From there an inserted first record comes into
    // view, instead of the view holding on to the record that was on top.
    grid.scrollByRows(-100);
    grid.insert(0, {"new"});
    EXPECT_EQ(grid.topRow(), 0);
}

TEST_F(GridRecords, RandomChangesEndLikeAFreshLoad)
{
    // Real numbers in a total have it recounted over the rows at each change; whole numbers alone are kept as the
    // rows come and go.
    Grid<Rider>::Columns whole = columns();
    std::erase_if(whole, [](const GridField<Rider>& field) { return field.column.name == "KM"; });
    // By a text first, and by a number first with many equal values, some of them no integers.
    const std::pair<SortKey, SortKey> sortings[] = {{{"STATUS"}, {"CASH", Qt::DescendingOrder}},
                                                    {{"CASH", Qt::DescendingOrder}, {"STATUS"}}};
    // Twelve texts over hundreds of records give many ties. The filter below 8 turns away "8" and
    // "9", so a replaced record often appears or disappears.
    const QString cashes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "2.5"};

    QRandomGenerator random(7);
    const auto randomRider = [&](const QString& name) {
        return Rider{name, QString::number(random.bounded(3)),
                     cashes[random.bounded(static_cast<int>(std::size(cashes)))]};
    };
    for (const Grid<Rider>::Columns& declared : {columns(), whole}) {
        for (const auto& [first, second] : sortings) {
            Grid<Rider> changed(declared);
            Grid<Rider> fresh(declared);
            // Both grids get the same key, sort, filter and search before any records, as the
            // comparison requires.
            for (Grid<Rider>* each : {&changed, &fresh}) {
                each->setKey(&Rider::name);
                each->sortBy(first, second);
                each->setFilter(GridFilter::less("CASH", 8));
                // Turns away records whatever they are sorted by.
                each->setRecordSearch([](const Rider& rider) { return !rider.name.endsWith('3'); });
            }
            changed.resize(640, 300);
            changed.show();
            // Enough records that a few changes are placed among the others rather than all sorted again.
            std::vector<Rider> day;
            for (int record = 0; record < 400; ++record)
                day.push_back(randomRider(QString::number(record)));
            changed.setRecords(day);

            for (int step = 0; step < 1000; ++step) {
                const Rider rider = randomRider(QString::number(step) + "-");
                // The count cannot be zero here: the grid starts with 400 records, and each step
                // appends one after its change.
                const int index = random.bounded(changed.recordCount());
                // The newest records, last in storage, come and go most.
                const int newest = std::max(0, changed.recordCount() - 1 - random.bounded(8));
                // The array only holds the possible changes; one of them is run per step. Random
                // numbers inside the lambdas are drawn only when that lambda runs.
                const std::function<void()> changes[] = {
                    [&] { changed.insert(index, rider); },
                    [&] { changed.replace(index, rider); },
                    [&] { changed.moveRecord(index, random.bounded(changed.recordCount())); },
                    [&] { changed.removeIf([&](const Rider&) { return random.bounded(60) == 0; }); },
                    [&] { changed.remove(newest); },
                    [&] { changed.replace(newest, rider); },
                    [&] {
                        // The added digit is a 3 one time in ten, which makes the search turn the
                        // record away. So a rename can hide a row as well as keep it.
                        const QString name = rider.name + QString::number(random.bounded(10));
                        changed.modify(index, [&](Rider& each) { each.name = name; });
                    },
                    [&] {
                        changed.removeIf([&](const Rider& each) {
                            // The offset from the start of storage is the record's index. This
                            // holds only while removeIf() passes the stored record itself and not
                            // a copy.
                            return &each - changed.records().data() >= newest && random.bounded(2) == 0;
                        });
                    },
                };
                changes[random.bounded(static_cast<int>(std::size(changes)))]();
                changed.append({"+" + rider.name, rider.status, rider.cash});
                // Compares about one step in four, so that several changes can gather before the
                // rows are checked.
                if (random.bounded(4) > 0)
                    continue;

                expectLikeAFreshLoad(changed, fresh, random, {"CASH"}, step);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

TEST_F(GridRecords, BurstsOfChangesAndSwitchesOfFilterSearchAndSortEndLikeAFreshLoad)
{
    // Several changes inside one update, a record taken out and put back before the rows are read, and the filter,
    // the search and the sort switched partway; by texts, by two keys and by real numbers that include -0 and 1e300.
    const std::pair<SortKey, SortKey> sortings[] = {
        {{"STATUS"}, {"CASH", Qt::DescendingOrder}}, {{"CASH", Qt::DescendingOrder}, {"STATUS"}},
        {{"CASH"}, {"KM", Qt::DescendingOrder}},     {{"KM", Qt::DescendingOrder}, {"NAME"}},
        {{"NAME", Qt::DescendingOrder}, {"CASH"}},   {{"INITIAL"}, {"STATUS", Qt::DescendingOrder}},
    };
    // 0 and -0.0 are equal and must tie in a sort. 1e300 swallows smaller figures: 1e300 + 1.5 -
    // 1e300 gives 0, so a total cannot be kept by subtracting a removed record.
    const double distances[] = {0, -0.0, 1.5, 2, 2.5, 1e300};
    const auto run = [&](bool hostile, unsigned seed) {
        std::vector<QString> cashes = {"0", "1", "2", "3", "7", "9", "", "2.5", "-0", " 7", "1e3", "007", "-3", "x"};
        if (hostile) {
            // Figures beyond 64 bits, at their ends, and pairs that differ by one yet become the
            // same double, such as 9007199254740992 and 9007199254740993.
            for (const char* text : {"99999999999999999999", "9007199254740993", "9007199254740992",
                                     "9223372036854775807", "-9223372036854775808", "1e16", "10000000000000001"})
                cashes.emplace_back(text);
        }
        QRandomGenerator random(seed);
        const auto randomRider = [&](const QString& name) {
            return Rider{name, QString::number(random.bounded(3)),
                         cashes[random.bounded(static_cast<int>(cashes.size()))],
                         distances[random.bounded(static_cast<int>(std::size(distances)))]};
        };
        Grid<Rider> changed(columns());
        Grid<Rider> fresh(columns());
        int sorting = 0;
        int filter = 0;
        int search = 0;
        const auto arrange = [&](Grid<Rider>& grid) {
            const auto& [first, second] = sortings[sorting];
            // The third and sixth sortings use their first key alone, so that sorting by one
            // column is covered too.
            if (sorting % 3 == 2)
                grid.sortBy(first.column, first.order);
            else
                grid.sortBy(first, second);
            const GridFilter filters[] = {GridFilter::less("CASH", 8), GridFilter::notEqual("STATUS", "1"),
                                          GridFilter::all({})};
            grid.setFilter(filters[filter]);
            // Search is captured by value, so a grid keeps the search it was given until arrange()
            // runs again. 0 turns away names ending in 3, 1 those ending in 4, and 2 none.
            grid.setRecordSearch([search](const Rider& rider) {
                return search == 2 || !rider.name.endsWith(QString::number(search + 3));
            });
        };
        for (Grid<Rider>* grid : {&changed, &fresh}) {
            grid->setKey(&Rider::name);
            arrange(*grid);
        }
        changed.resize(640, 300);
        changed.show();
        std::vector<Rider> day;
        for (int record = 0; record < 300; ++record)
            day.push_back(randomRider(QString::number(record)));
        changed.setRecords(day);

        int serial = 0;
        for (int step = 0; step < 1500; ++step) {
            // Three steps in four make a single change; the others make one to six.
            const int burst = random.bounded(4) == 0 ? 1 + random.bounded(6) : 1;
            {
                // Several changes always share one update, a single one does so half the time. The
                // block ends the update before the grids are compared.
                std::optional<GridView::Update> update;
                if (burst > 1 || random.bounded(2))
                    update.emplace(changed);
                for (int change = 0; change < burst; ++change) {
                    // Numbered by change and not by step, because a burst needs several names
                    // within one step and all must differ.
                    const Rider rider = randomRider(QString::number(serial++) + "-");
                    const int count = changed.recordCount();
                    const int index = count ? random.bounded(count) : 0;
                    const int newest = std::max(0, count - 1 - random.bounded(8));
                    switch (random.bounded(12)) {
                    case 0:
                        changed.insert(index, rider);
                        break;
                    case 1:
                        if (count)
                            changed.replace(index, rider);
                        break;
                    case 2:
                        if (count)
                            changed.moveRecord(index, random.bounded(count));
                        break;
                    case 3:
                        changed.removeIf([&](const Rider&) { return random.bounded(60) == 0; });
                        break;
                    case 4:
                        if (count)
                            changed.remove(newest);
                        break;
                    case 5:
                        if (count)
                            changed.replace(newest, rider);
                        break;
                    case 6:
                        if (count) {
                            const QString name = rider.name + QString::number(random.bounded(10));
                            changed.modify(index, [&](Rider& each) { each.name = name; });
                        }
                        break;
                    case 7:
                        changed.removeIf([&](const Rider& each) {
                            return &each - changed.records().data() >= newest && random.bounded(2) == 0;
                        });
                        break;
                    case 8: // taken out and put back before the rows are read
                        if (count) {
                            // A copy is kept, since the stored record is gone after the removal.
                            // Putting it back at the same index leaves the records as they were,
                            // so nothing of the removal may remain in rows or totals.
                            const Rider old = changed.record(newest);
                            changed.remove(newest);
                            changed.insert(newest, old);
                        }
                        break;
                    case 9: // changed twice before the rows are read
                        if (count) {
                            changed.modify(index, [&](Rider& each) { each.status = rider.status; });
                            changed.modify(index, [&](Rider& each) { each.cash = rider.cash; });
                        }
                        break;
                    case 10:
                        // Comes up about once in 120 changes, possibly in the middle of an update.
                        // Only the changed grid is rearranged here; the fresh one catches up just
                        // before the comparison.
                        if (random.bounded(10) == 0) {
                            sorting = random.bounded(static_cast<int>(std::size(sortings)));
                            filter = random.bounded(3);
                            search = random.bounded(3);
                            arrange(changed);
                        }
                        break;
                    case 11:
                        // Taking out the first record shifts the index of each one left.
                        if (count)
                            changed.remove(0);
                        break;
                    }
                    changed.append({"+" + rider.name, rider.status, rider.cash, rider.distance});
                }
            }
            if (random.bounded(3) > 0)
                continue;

            // The arrangement may have changed several times since the last comparison, so the
            // fresh grid takes the current one before it gets the records.
            arrange(fresh);
            expectLikeAFreshLoad(changed, fresh, random, {"CASH", "KM", "NAME"}, step);
            if (HasFatalFailure())
                return;
        }
    };
    // The return inside run() leaves only the lambda, so the loop has to check for a failure
    // itself before trying another seed.
    for (unsigned seed = 1; seed <= 4 && !HasFatalFailure(); ++seed)
        run(false, seed);
    for (unsigned seed = 1; seed <= 2 && !HasFatalFailure(); ++seed)
        run(true, seed);
}

TEST_F(GridRecords, ASearchTypedAndTakenBackShowsWhatAFreshLoadShows)
{
    // Whole numbers alone are totalled as the rows come and go; the average of real numbers would be recounted.
    Grid<Rider>::Columns whole = columns();
    std::erase_if(whole, [](const GridField<Rider>& field) { return field.column.name == "KM"; });
    Grid<Rider> searched(whole);
    Grid<Rider> fresh(whole);
    QString part;
    for (Grid<Rider>* each : {&searched, &fresh}) {
        each->sortBy({"STATUS"}, {"CASH", Qt::DescendingOrder});
        each->setFilter(GridFilter::less("CASH", 8));
        // Both searches read the same part by reference. A new text reaches the long-lived grid
        // only through research(), and the fresh one when it is loaded.
        each->setRecordSearch([&part](const Rider& rider) { return rider.name.contains(part); });
    }

    QRandomGenerator random(11);
    for (int step = 0; step < 600; ++step) {
        const Rider rider = {QString::number(random.bounded(1000)), QString::number(random.bounded(3)),
                             QString::number(random.bounded(10))};
        if (searched.recordCount() > 0 && random.bounded(3) == 0)
            searched.replace(random.bounded(searched.recordCount()), rider);
        else
            searched.append(rider);
        // An empty text is contained in any name, so about every third search is taken back and
        // shows whatever the filter lets through. The record above was changed while the previous
        // search still applied.
        part = random.bounded(3) == 0 ? QString() : QString::number(random.bounded(10));
        searched.research();

        fresh.setRecords(searched.records());
        ASSERT_EQ(searched.shownRecords(), fresh.shownRecords()) << step;
        ASSERT_EQ(searched.footerText("CASH"), fresh.footerText("CASH")) << step;
        ASSERT_EQ(searched.footerText("NAME"), fresh.footerText("NAME")) << step;
    }
}

TEST_F(GridRecords, LayoutIsRestoredByNameAndNeverShowsDataColumns)
{
    QSignalSpy moves(&grid, &GridView::columnMoved);
    // GONE names no column and is passed over. CHK and NAME are missing from the layout but keep a
    // place and width, and INITIAL, given without a width, comes out at 90.
    grid.setColumnLayout({{"KM", 70}, {"GONE", 50}, {"INITIAL"}});
    grid.setColumnVisible("INITIAL", true);
    EXPECT_EQ(grid.columnLayout().first(4),
              (QList<ColumnPlacement>{{"KM", 70}, {"CHK", 30}, {"INITIAL", 90}, {"NAME", 90}}));
    // Asking for the column to be visible does not show it, though it keeps its place in the
    // layout. Restoring a layout also does not count as moving columns.
    EXPECT_FALSE(grid.column("INITIAL").isShown());
    EXPECT_EQ(moves.count(), 0);
}

namespace {

struct Job {
    QString name;
    int cash = 0;
    int takenAt = 0;
    int kind = 0;
};

/// A grid of jobs whose minutes follow a clock of its own, searched and filtered by the test.
class MixedGrid : public testing::Test {
protected:
    static void SetUpTestSuite() { Theme::apply(); }

    // The minutes are worked out from now each time they are read, so they change without any
    // change to a job; readsClock marks that column. The lambda holds the fixture, so a grid must
    // not outlive it.
    Grid<Job>::Columns columns()
    {
        using enum ColumnKind;
        return {
            {{.name = "NAME", .summary = ColumnSummary::Count}, &Job::name},
            {{.name = "CASH", .kind = Number, .summary = ColumnSummary::Sum},
             [](const Job& job) { return CellValue(job.cash); }},
            {{.name = "AVG", .kind = Number, .summary = ColumnSummary::Average},
             [](const Job& job) { return CellValue(job.cash % 7); }},
            {{.name = "MINUTES", .kind = Number, .summary = ColumnSummary::Sum, .readsClock = true},
             [this](const Job& job) { return CellValue(now - job.takenAt); }},
        };
    }

    void configure(Grid<Job>& grid)
    {
        grid.setKey(&Job::name);
        // The kind and the search text belong to the fixture and are shared by all its grids.
        // After changing them the test must call refilter() or research() on the grid that lives
        // on.
        grid.setRecordFilter([this](const Job& job) { return job.kind != hiddenKind; });
        grid.setRecordSearch([this](const Job& job) { return job.name.contains(part); });
    }

    int now = 0;
    // Kinds run from 0 to 2, so -1 hides nothing.
    int hiddenKind = -1;
    QString part;
};

TEST_F(MixedGrid, AnyMixOfChangesSearchesFiltersSortsAndTheClockEndsLikeAFreshGrid)
{
    Grid<Job> grid(columns());
    configure(grid);
    QRandomGenerator random(5);
    int next = 0;
    int sort = 0;
    int cashLimit = -1;
    int minutesLimit = -1;
    const auto applySort = [&](Grid<Job>& each) {
        if (sort == 0)
            each.sortBy("NAME");
        else if (sort == 1)
            each.sortBy({"MINUTES", Qt::DescendingOrder}, {"NAME", Qt::AscendingOrder});
        else
            each.sortBy({"CASH", Qt::AscendingOrder}, {"MINUTES", Qt::AscendingOrder});
    };
    const auto applyFilter = [&](Grid<Job>& each) {
        // A limit of -1 adds no condition, and with both off the empty list lets all jobs through.
        // A cash limit of 0 does the opposite: no cash is below 0, so no rows are left.
        std::vector<GridFilter> all;
        if (cashLimit >= 0)
            all.push_back(GridFilter::less("CASH", cashLimit));
        if (minutesLimit >= 0)
            all.push_back(GridFilter::less("MINUTES", minutesLimit));
        each.setFilter(GridFilter::all(all));
    };
    for (int step = 0; step < 1500; ++step) {
        const int roll = random.bounded(12);
        // Also appends whenever the grid is empty, so the branches below can draw an index from at
        // least one record. Names count up and are not used again after a removal, which keeps the
        // key unique.
        if (roll < 3 || grid.recordCount() == 0) {
            grid.append({QString::number(next++), random.bounded(100), now - random.bounded(30), random.bounded(3)});
        } else if (roll == 3) {
            const int at = random.bounded(grid.recordCount());
            grid.modify(at, [&](Job& job) {
                // Changing cash and kind together can move the row, alter the totals, and carry
                // the job across the filter or the hidden kind, all in one change.
                job.cash = random.bounded(100);
                job.kind = random.bounded(3);
            });
        } else if (roll == 4) {
            grid.remove(random.bounded(grid.recordCount()));
        } else if (roll == 5 || roll == 6) {
            part = random.bounded(4) == 0 ? QString() : QString::number(random.bounded(10));
            grid.research();
        } else if (roll == 7) {
            hiddenKind = random.bounded(4) - 1;
            grid.refilter();
        } else if (roll == 8) {
            cashLimit = random.bounded(3) == 0 ? -1 : random.bounded(100);
            minutesLimit = random.bounded(3) == 0 ? random.bounded(40) : -1;
            applyFilter(grid);
        } else if (roll == 9) {
            sort = random.bounded(3);
            applySort(grid);
        } else {
            // The clock may also stand still, which must change nothing. When it moves, a job
            // taken at 0 under a minutes limit of 10 drops out as now goes from 9 to 10, though
            // its record is untouched.
            now += random.bounded(3);
            // As the board does: the caller tests the filters again, then the grid follows the clock.
            if (grid.hasFilters())
                grid.refilter();
            grid.timePassed();
        }
        // A new grid at each step, unlike the reloaded ones above, so nothing can carry over from
        // an earlier comparison.
        Grid<Job> fresh(columns());
        configure(fresh);
        applySort(fresh);
        applyFilter(fresh);
        fresh.setRecords(grid.records());
        ASSERT_EQ(grid.shownRecords(), fresh.shownRecords()) << "step " << step << " roll " << roll;
        for (const char* column : {"NAME", "CASH", "AVG", "MINUTES"})
            ASSERT_EQ(grid.footerText(column).toStdString(), fresh.footerText(column).toStdString())
                << "step " << step << " roll " << roll << " column " << column;
    }
}

} // namespace
