#pragma once

#include "core/fillers/ComboFillers.h"

#include <QStringList>

#include <vector>

namespace board {

/// The items of a branch filter. A head office's begin with "all", which GI_BR_FILTER_FIRST skips.
std::vector<BranchChoice> branchFilterItems();

/// Fills GSL_SEL_BR_CODE and its companions, and saves them. When none of the codes is on offer, all branches are.
void tickBranches(QStringList codes);

/// The ticked delivery groups, and the groups that share their requests with them.
QStringList tickedAndSharingGroups();

/// What the delivery group of the one ticked branch is doing; empty when several are ticked.
QString groupStatusLine();

} // namespace board
