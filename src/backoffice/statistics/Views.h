#pragma once

#include "backoffice/statistics/Requests.h"
#include "core/request/RowLayout.h"
#include "widgets/grid/GridColumn.h"

#include <vector>

namespace statistics {

/// A footer that shows one column's sum as a share of the sums of others.
struct Ratio {
    int column = 0;
    int part = 0;
    QList<int> whole;
};

/// Whom the target combo offers to a head office's user; any other user gets the branches.
enum class Targets { Branches, AllAndBranches, Everyone };

/// The column that names a row's day, or its target when the figures are grouped by target.
struct GroupingColumn {
    int index = -1;
    QString targetCaption;
};

/// The filter within the results.
struct ResultFilter {
    QString caption;
    QList<int> columns;
};

/// One tab of the statistics page.
struct View {
    Subject subject;
    QString name; // the middle of its controls' names
    QString caption;
    Targets targets = Targets::Branches;
    int monthLimit = 3;
    std::vector<GridColumn> columns;
    int sortColumn = 0;
    std::vector<Ratio> ratios;
    int totalColumn = -1; // while its sum is 0 the ratios stay empty
    GroupingColumn grouping;
    ResultFilter filter; // a view that has one can also be sorted
};

std::vector<View> allViews();

/// A row of a view's figures: each field fills its column, so a column of figures holds a number, and any other a
/// text such as a day or a name. Fields after the last column are not shown.
RowLayout rowLayoutOf(const View& view);

/// "33.3%": tenths of a percent, cut off. "0%" when there is no part or no whole.
/// A long double holds every 64-bit figure exactly, and a part however large neither overflows nor wraps.
QString ratioText(long double part, long double whole);

} // namespace statistics
