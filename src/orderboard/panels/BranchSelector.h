#pragma once

#include "core/fillers/ComboFillers.h"
#include "widgets/CheckCombo.h"

#include <vector>

namespace board {

class BoardFeed;

/// The check combo cccbBrName. It shows the feed's ticked branches, and hands it the user's choice when its list
/// closes, so that any number of them stay alike.
class BranchSelector : public CheckCombo {
    Q_OBJECT

public:
    explicit BranchSelector(BoardFeed& feed);

    bool isOpen() const { return FCB_SELECT_MNGBR; }
    std::vector<BranchChoice> tickedBranches() const;

private:
    void showSelection();
    void cccbBrNamePropertiesChange(int clicked, bool ticked);
    void cccbBrNamePropertiesCloseUp();
    void tickAllItem();

    BoardFeed& m_feed;
    std::vector<BranchChoice> m_items;
    bool FCB_SELECT_MNGBR = false;
};

} // namespace board
