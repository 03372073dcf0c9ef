/*
 * Declares the panel that owns the board's filter controls and hands out some of them by
 * reference, so that the board can fill the counters or set a search term directly. Filter changes
 * and reload requests leave it as two separate signals.
 */
#pragma once

#include "orderboard/order/OrderFilter.h"
#include "orderboard/order/OrderTally.h"

#include <QWidget>

class QPushButton;

namespace board {

class BoardFeed;
class BranchSelector;
class ChoiceButtons;
class DistanceBar;
class GroupButtons;
class SearchEdits;
class StatusStrip;

/// The board's filters and counters, above its grids.
class FilterPanel : public QWidget {
    Q_OBJECT

public:
    explicit FilterPanel(BoardFeed& feed);

    // Built anew at each call; keep no copy of it across a changed().
    OrderFilter chosenFilter() const;

    StatusStrip& statuses() const { return *m_statuses; }
    SearchEdits& searchEdits() const { return *m_searchEdits; }
    BranchSelector& branches() const { return *cccbBrName; }
    DistanceBar& distance() const { return *m_distance; }

signals:
    void changed();
    void reloadRequested();

private:
    void btnLoadOrderAllClick();

    StatusStrip* m_statuses;
    ChoiceButtons* m_payment;
    GroupButtons* m_groups;
    BranchSelector* cccbBrName;
    DistanceBar* m_distance;
    SearchEdits* m_searchEdits;
    QPushButton* CBT_SEARCH;
    QPushButton* btnLoadOrderAll;
};

} // namespace board
