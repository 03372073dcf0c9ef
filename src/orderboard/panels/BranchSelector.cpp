/*
 * Fills a check list with branches, ticks those in GSL_SEL_BR_CODE, and sends the ticked codes to
 * the feed when the list closes. Toggles in between change only the ticks, and the feed's
 * branchesChanged signal rebuilds the list.
 */
#include "orderboard/panels/BranchSelector.h"

#include "core/Guard.h"
#include "core/records/Organisation.h"
#include "orderboard/sync/BoardFeed.h"
#include "orderboard/sync/BranchSelection.h"

namespace board {

BranchSelector::BranchSelector(BoardFeed& feed)
    : m_feed(feed)
{
    setObjectName("cccbBrName");
    setDelimiter(";;;");
    if (!GSL_SEL_BR_CODE.isEmpty())
        showSelection();

    connect(&feed, &BoardFeed::branchesChanged, this, &BranchSelector::showSelection);
    connect(this, &Combo::opened, this, [this] { FCB_SELECT_MNGBR = true; });
    connect(this, &CheckCombo::itemToggled, this, &BranchSelector::cccbBrNamePropertiesChange);
    connectGuarded(this, &Combo::closed, this, "cccbBrNamePropertiesCloseUp",
                   &BranchSelector::cccbBrNamePropertiesCloseUp);
}

std::vector<BranchChoice> BranchSelector::tickedBranches() const
{
    std::vector<BranchChoice> branches;
    for (const int index : checkedIndexes()) {
        // Rows before GI_BR_FILTER_FIRST are not branches. Row numbers index m_items directly
        // because showSelection adds the rows in that order.
        if (index >= GI_BR_FILTER_FIRST)
            branches.push_back(m_items[index]);
    }
    return branches;
}

void BranchSelector::showSelection()
{
    m_items = branchFilterItems();
    clear();
    for (const BranchChoice& item : m_items)
        addItem(item.name, item.name, GSL_SEL_BR_CODE.contains(item.code));
    tickAllItem();
}

void BranchSelector::cccbBrNamePropertiesChange(int clicked, bool ticked)
{
    if (clicked < GI_BR_FILTER_FIRST)
        setAllChecked(ticked);
    // At least one branch stays ticked. With GI_BR_FILTER_FIRST at 1, unticking row 0 clears
    // everything, and max(0, 1) ticks the first branch again.
    if (tickedBranches().empty())
        setChecked(std::max(clicked, GI_BR_FILTER_FIRST), true);
    tickAllItem();
}

void BranchSelector::cccbBrNamePropertiesCloseUp()
{
    // Cleared first, so isOpen() is already false for whatever selectBranches sets off.
    FCB_SELECT_MNGBR = false;
    QStringList codes;
    for (const BranchChoice& branch : tickedBranches())
        codes << branch.code;
    m_feed.selectBranches(codes);
}

void BranchSelector::tickAllItem()
{
    // With three branches after one leading row, count() is 4, and row 0 is ticked only when 4 - 1
    // = 3 branches are.
    if (GI_BR_FILTER_FIRST > 0)
        setChecked(0, std::ssize(tickedBranches()) == count() - GI_BR_FILTER_FIRST);
}

} // namespace board
