/*
 * Puts each view on a tab of its own and reacts to the tabs' signals. A click on search refreshes
 * the notice about the closed hours; loadStarted covers the page with a status panel and disables
 * the tabs, and loadFinished undoes both. The two must come in pairs, since the tabs stay disabled
 * until hideStatus drops the guard.
 */
#include "backoffice/statistics/STATISTICSU.h"

#include "backoffice/statistics/StatisticsTab.h"
#include "core/SessionState.h"
#include "core/text/Times.h"

#include <QCoreApplication>

using namespace statistics;

TFRM_STATISTICS::TFRM_STATISTICS(QWidget* parent)
    : QWidget(parent)
    , CPC_STATISTICS(makePageTabs("CPC_STATISTICS", "통계"))
    , lbInfomation(makeLabel("lbInfomation", {}, Look::Notice))
    , pnlInfomation(makePanel("pnlInfomation", lbInfomation))
    , lbActivePage(makeLabel("lbActivePage", {}, Look::Muted))
    , pnlStatus(makePanel("pnlStatus",
                          makeRow({makeLabel({}, "조회 중 입니다. 잠시 기다리세요.", Look::Heading), lbActivePage}),
                          Look::Card))
{
    setObjectName("FRM_STATISTICS");
    setWindowTitle("통계");
    for (const View& view : allViews()) {
        auto* tab = new StatisticsTab(view);
        addTab(CPC_STATISTICS, "ts" + view.name, view.caption, tab);
        connect(tab, &StatisticsTab::searchClicked, this, &TFRM_STATISTICS::noteClosedHours);
        connect(tab, &StatisticsTab::loadStarted, this, &TFRM_STATISTICS::showStatus);
        connect(tab, &StatisticsTab::loadFinished, this, &TFRM_STATISTICS::hideStatus);
    }
    fill(this, makeColumn({grow(CPC_STATISTICS), pnlInfomation}, 0));
    pnlInfomation->hide();
    // The panel is in no layout, so it floats over the page and showStatus has to place it by
    // hand.
    pnlStatus->setParent(this);
    pnlStatus->hide();
}

// Only informs: the search that raised the signal goes on whether or not the notice is shown.
void TFRM_STATISTICS::noteClosedHours()
{
    lbInfomation->setText("※ " + FormatHhmm(GS_ATIM_FROM) + " ~ " + FormatHhmm(GS_ATIM_TO)
                          + " 사이에는 조회가 불가합니다.");
    pnlInfomation->setVisible(IsTimeInRange(GetNowStr(TimeFormat::HourMinuteDigits), GS_ATIM_FROM, GS_ATIM_TO));
}

void TFRM_STATISTICS::showStatus()
{
    // The guard lives in an optional so that it can outlast this function and end in hideStatus.
    m_tabsDisabled.emplace(CPC_STATISTICS);
    lbActivePage->setText("( " + CPC_STATISTICS->tabText(CPC_STATISTICS->currentIndex()) + " )");
    // The new text may change the panel's size, so it is resized before it is centred.
    pnlStatus->adjustSize();
    pnlStatus->move(rect().center() - pnlStatus->rect().center());
    pnlStatus->show();
    pnlStatus->raise();
    // The request blocks, so the panel must be painted now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFRM_STATISTICS::hideStatus()
{
    pnlStatus->hide();
    m_tabsDisabled.reset();
}
