/*
 * Joins the board's filter widgets into one card and turns their state into an OrderFilter. A
 * change in a child widget or in the ticked branches ends in the panel's changed(), which carries
 * no data; chosenFilter() then gathers the state afresh. Part of that state lies outside the
 * widgets, in shared variables for the ticked branches, the groups and the distance limit, so the
 * result can differ between two calls without a click here. A reload is a separate request, with a
 * signal of its own.
 */
#include "orderboard/panels/FilterPanel.h"

#include "core/Guard.h"
#include "core/Log.h"
#include "core/records/Organisation.h"
#include "orderboard/panels/BranchSelector.h"
#include "orderboard/panels/ChoiceButtons.h"
#include "orderboard/panels/DistanceBar.h"
#include "orderboard/panels/GroupButtons.h"
#include "orderboard/panels/SearchEdits.h"
#include "orderboard/panels/StatusStrip.h"
#include "orderboard/sync/BoardFeed.h"
#include "orderboard/sync/BranchSelection.h"
#include "session/Settings.h"
#include "widgets/Controls.h"
#include "widgets/DisableGuard.h"
#include "widgets/Layouts.h"

namespace board {

FilterPanel::FilterPanel(BoardFeed& feed)
    : m_statuses(new StatusStrip)
    , m_payment(makePayButtons(this))
    , m_groups(new GroupButtons)
    , cccbBrName(new BranchSelector(feed))
    , m_distance(new DistanceBar(session::VIEW_SET.boardDistance, ORD_DIST_LIMIT))
    , m_searchEdits(new SearchEdits({{SearchField::Store, "가 맹 점  명"},
                                     {SearchField::CustomerPhone, "고 객  전 화"},
                                     {SearchField::Destination, "도   착   지"},
                                     {SearchField::Rider, "배송원연락처/명"},
                                     {SearchField::DailySerial, "접 수  번 호"}}))
    , CBT_SEARCH(makeButton("CBT_SEARCH", "검색", Look::Primary, "search"))
    , btnLoadOrderAll(makeButton("btnLoadOrderAll", "초기화 검색", Look::Normal, "arrow-clockwise"))
{
    setObjectName("cxGroupBox2");

    // A control that is hidden or disabled passes the focus on, and a search edit that has it stops the polling: the
    // slider, which is always there, must stay just before the edits.
    QLayout* choices = makeColumn({makeRow({m_groups, Stretch{}, "총판", withWidth(cccbBrName, 190)}),
                                   makeRow({m_payment->inRow(), Stretch{}, m_distance})},
                                  Spacing / 2);
    fill(this, makeCard(makeColumn({makeRow({m_statuses, Divider{}, grow(choices)}),
                                    makeRow({grow(m_searchEdits), CBT_SEARCH, btnLoadOrderAll})})));

    connect(m_statuses, &StatusStrip::changed, this, &FilterPanel::changed);
    connect(m_payment, &ChoiceButtons::changed, this, &FilterPanel::changed);
    connect(m_groups, &GroupButtons::changed, this, &FilterPanel::changed);
    connect(m_distance, &DistanceBar::changed, this, &FilterPanel::changed);
    connect(m_searchEdits, &SearchEdits::changed, this, &FilterPanel::changed);
    // The branch count is an input of GroupButtons::scope(), so the filter can change here though
    // no button was clicked. The buttons are enabled or disabled first, so that whoever handles
    // changed() finds them matching the new count.
    connect(&feed, &BoardFeed::branchesChanged, this, [this] {
        m_groups->followBranchCount();
        emit changed();
    });
    // The search button only announces the filter again; the other one asks for a reload.
    onClick(CBT_SEARCH, this, &FilterPanel::changed);
    onClick(btnLoadOrderAll, this, &FilterPanel::btnLoadOrderAllClick);
}

OrderFilter FilterPanel::chosenFilter() const
{
    // The scope also decides which group list goes with it: open requests are matched against
    // tickedAndSharingGroups(), the other scopes against the ticked groups alone. Reading it once
    // keeps the two fields in step.
    const GroupScope scope = m_groups->scope();
    return {.search = m_searchEdits->term(),
            .statuses = m_statuses->chosenStatuses(),
            .payWords = m_payment->chosen(),
            .branches = GSL_SEL_BR_CODE,
            .groupScope = scope,
            .groups = scope == GroupScope::OpenRequests ? tickedAndSharingGroups() : GSL_SEL_DVRY_TYPE,
            .maxKilometres = ORD_DIST_LIMIT};
}

void FilterPanel::btnLoadOrderAllClick()
{
    WriteLog("All Clear Search");
    // Both guards last until the function returns, and so span the emit with each slot connected
    // directly to it. A queued slot would run after they have ended.
    const DisableGuard noSearch(CBT_SEARCH);
    const DisableGuard noReload(btnLoadOrderAll);
    emit reloadRequested();
}

} // namespace board
