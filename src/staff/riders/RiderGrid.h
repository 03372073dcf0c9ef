#pragma once

#include "staff/riders/Riders.h"
#include "widgets/grid/Grid.h"

namespace staff {

/// A line of the rider list.
struct ListedRider {
    explicit ListedRider(Row fields);

    QString code() const { return row.value(RiderField::Code); }
    QString savedGrade() const { return func_GetAverageValToGrade(average); }
    void setAverage(double newAverage);

    Row row;
    bool ticked = false;
    double average = 0;
    QString grade; ///< As the user has chosen it.
};

using RiderGrid = Grid<ListedRider>;

/// Its records are keyed by the rider code.
RiderGrid* makeRiderGrid();

} // namespace staff
