/*
 * Builds the store-information page out of its tabs and connects the parts that must react to one
 * another. The block and restriction tabs are made in the constructor, while a helper nests the
 * tabs for frequent names in a tab widget of their own and hands the check for open entry windows
 * on to the grouping tab. The page keeps no state itself; what happens later runs through the
 * guarded connections made here.
 */
#include "backoffice/storeinfo/STOREINFOU.h"

#include "backoffice/storeinfo/blocks/BlockTab.h"
#include "backoffice/storeinfo/grouping/PlaceGroupTab.h"
#include "backoffice/storeinfo/names/StoreNamesTab.h"
#include "backoffice/storeinfo/names/SystemNamesTab.h"
#include "backoffice/storeinfo/restrictions/RestrictionTab.h"
#include "core/Guard.h"
#include "widgets/Layouts.h"

#include <QTabWidget>

using namespace storeinfo;

namespace {

QWidget* makeNameTabs(std::function<bool()> func_CheckAccepWindow)
{
    auto* grouping = new PlaceGroupTab(std::move(func_CheckAccepWindow));
    // A callback lets the name tab ask whether the group name dialog is open without knowing the
    // grouping tab.
    auto* storeNames = new StoreNamesTab([grouping] { return grouping->isNamingGroup(); });

    QTabWidget* tabs = makeTabs("cxPageControl1");
    addTab(tabs, "tsSystemNames", "명칭관리", new SystemNamesTab);
    QWidget* groupSheet = addTab(tabs, "tsNameGroups", "그룹관리", grouping);
    addTab(tabs, "tsStoreNames", "내가게명칭", storeNames);

    connectGuarded(tabs, &QTabWidget::currentChanged, grouping, "cxPageControl1Change", [=] {
        if (tabs->currentWidget() == groupSheet)
            grouping->reselectStore();
    });
    // Saved groups change what the name list was loaded from, so it is fetched anew instead of
    // being taken from memory.
    connectGuarded(grouping, &PlaceGroupTab::saved, storeNames, "proc_St_Addr_Load",
                   [storeNames] { storeNames->proc_St_Addr_Load(session::Fetch::Anew); });
    return makeCard(tabs);
}

} // namespace

TFRM_STOREINFO::TFRM_STOREINFO(std::function<bool()> func_CheckAccepWindow, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("FRM_STOREINFO");
    setWindowTitle("내정보");

    auto* blocks = new BlockTab;
    auto* restrictions = new RestrictionTab;
    QTabWidget* tabs = makePageTabs("CPC_STORE", windowTitle());
    addTab(tabs, "tbBlockAdmin", "블록관리", blocks);
    addTab(tabs, "tbAddrName", "자주쓰는명칭", makeNameTabs(std::move(func_CheckAccepWindow)));
    addTab(tabs, "cxTabSheet1", "배차제한관리", restrictions);
    fill(this, tabs);

    connectGuarded(restrictions, &RestrictionTab::historyClicked, blocks, "cxGridBlockMapListCellClick",
                   &BlockTab::drawFocusedBlock);
}
