/*
 * Gives tests a ready grid to work on: columns of different kinds over a small record type, and a
 * driver that reads the grid. The theme is applied once before the first test, and each test then
 * builds and shows its own grid, so changes to the records do not carry over to the next.
 */
#pragma once

#include "widgets/Theme.h"
#include "widgets/grid/Grid.h"

#include "support/GridDriver.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

/// A shown grid of four riders, keyed by name.
class RiderGrid : public testing::Test {
protected:
    struct Rider {
        QString name;
        QString status;
        QString cash; ///< As a server sends it.
        double distance = 0;
        bool ticked = false;
    };

    static Grid<Rider>::Columns columns()
    {
        using enum ColumnKind;
        using enum ColumnSummary;
        // Maps the stored code to the caption shown. The rider with an empty status has no entry
        // here.
        const CodeTable statuses = {{"1", "출근"}, {"2", "퇴근"}};
        return {
            {{.name = "CHK", .kind = Check, .width = 30, .editable = true}, &Rider::ticked},
            {{.name = "NAME", .caption = "배송원명", .summary = Count, .summaryFormat = "전체: 0"}, &Rider::name},
            {{.name = "STATUS", .caption = "상태", .kind = Code, .editable = true, .codes = statuses}, &Rider::status},
            {{.name = "CASH", .caption = "캐쉬", .kind = Amount, .summary = Sum, .editable = true}, &Rider::cash},
            {{.name = "KM", .caption = "거리", .kind = Number, .format = "0.000Km", .summary = Average},
             &Rider::distance},
            {{.name = "CALL", .kind = Button}, "배차"},
            {{.name = "INITIAL", .visibility = ColumnVisibility::Never}, [](const Rider& r) { return r.name.left(1); }},
        };
    }

    static void SetUpTestSuite() { Theme::apply(); }

    RiderGrid()
    {
        grid.setKey(&Rider::name);
        // The data covers edge cases too: a negative amount, and a last rider without status or
        // cash.
        grid.setRecords({{"김철수", "1", "9000", 1.5},
                         {"이영희", "2", "12000", 12},
                         {"박민수", "1", "-500", 3},
                         {"Kim", "", "", 0.5}});
        grid.resize(640, 300);
        grid.show();
    }

    // Joined into one text, so a single comparison checks both which riders are shown and their
    // order.
    QString names() const { return driver.texts("NAME").join(' '); }
    QString focusedName() const { return grid.focusedRecord() ? grid.focusedRecord()->name : "nobody"; }

    Grid<Rider> grid{columns(), {.filterButtons = true, .findPanel = true, .filterRow = true}};
    // Must stay below grid: members are built in the order of their declaration, and the driver
    // takes the finished grid.
    GridDriver driver{grid};
};
