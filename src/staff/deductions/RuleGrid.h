#pragma once

#include "core/request/Row.h"
#include "staff/deductions/Deductions.h"
#include "widgets/grid/Grid.h"

namespace staff {

/// The rules of one deduction group.
class RuleGrid : public Grid<Row> {
public:
    RuleGrid(const QString& name, const CodeTable& agencyKinds);

    /// Empties the grid and loads the group's rules. A missing reply shows a box.
    void load(const QString& groupNumber, const QString& groupKind);
};

} // namespace staff
