/*
 * Builds the settlement page as a row of tabs, each of which is a widget that does its own
 * loading. The two kinds of debt share one tab, which holds a nested pair of DebtsPage widgets.
 * The user's rights and kind of account decide which tabs are visible.
 */
#include "backoffice/settlement/CALCULATEU.h"

#include "backoffice/settlement/DebtsPage.h"
#include "backoffice/settlement/ItemSumsTab.h"
#include "backoffice/settlement/ledger/LedgerTab.h"
#include "backoffice/settlement/pay/PaySendTab.h"
#include "core/Rights.h"
#include "widgets/Layouts.h"

using namespace settlement;

namespace {

QWidget* makeDebtTabs()
{
    QTabWidget* tabs = makeTabs("pcCashOstd");
    addTab(tabs, "tsMiSu", "미수금 내역", new DebtsPage(Debt::Receivable));
    addTab(tabs, "tsMiJi", "미지불 내역", new DebtsPage(Debt::Unpaid));
    return makeCard(tabs);
}

} // namespace

TFRM_CALCULATE::TFRM_CALCULATE(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("FRM_CALCULATE");
    setWindowTitle("정산");

    auto* paySend = new PaySendTab;
    QTabWidget* tabs = makePageTabs("CPC_CALCULATE", windowTitle());
    addTab(tabs, "CTS_CALCULATE0", "캐쉬내역", new LedgerTab);
    QWidget* tsCashDetail = addTab(tabs, "tsCashDetail", "항목별내역", new ItemSumsTab);
    addTab(tabs, "tsCashOstd", "미차감내역", makeDebtTabs());
    QWidget* tsPaySend = addTab(tabs, "tsPaySend", "페이송금", paySend);

    tabs->setTabVisible(tabs->indexOf(tsCashDetail), CheckAuthGrade(2));
    // The transfer tab also needs an account to send from, which Holder::ofUser() gives only to
    // head offices and branches.
    tabs->setTabVisible(tabs->indexOf(tsPaySend), CheckAuthGrade(2) && !Holder::ofUser().isEmpty());
    tabs->setCurrentIndex(0);
    fill(this, tabs);
}
