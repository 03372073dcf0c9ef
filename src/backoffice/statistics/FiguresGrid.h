#pragma once

#include "backoffice/statistics/Views.h"
#include "core/request/Reply.h"
#include "core/request/RowGrid.h"

namespace statistics {

/// A view's banded grid with its ratio footers.
class FiguresGrid : public RowGrid {
public:
    explicit FiguresGrid(const View& view);

    /// Shows the rows up to the first that is too short, for which it throws. A row whose texts hold the separator in a
    /// way that cannot be told is left out and logged under the name.
    void showRows(const QString& name, const Rows& rows);

private:
    QString ratioFooter(const Ratio& ratio, int totalColumn) const;

    RowLayout m_layout;
};

} // namespace statistics
