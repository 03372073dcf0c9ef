#pragma once

#include "backoffice/statistics/Views.h"
#include "core/request/Reply.h"
#include "core/request/RowGrid.h"

namespace statistics {

/// A view's banded grid with its ratio footers.
class FiguresGrid : public RowGrid {
public:
    explicit FiguresGrid(const View& view);

    /// Shows the rows up to the first that is too short, for which it throws.
    void showRows(Rows rows);

private:
    QString ratioFooter(const Ratio& ratio, int totalColumn) const;
};

} // namespace statistics
