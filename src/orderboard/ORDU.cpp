/*
 * Wires the order board's grids, filters and menus to one feed and one polling loop. A polling
 * step, a menu action or the filter panel asks the feed for orders; the feed's signals carry the
 * changes into both order grids, and the counts, payment text and notice sound follow once a load
 * is done. Which tabs are visible decides what is polled, and which tab is in front decides the
 * filters, the selected order and the export. Gestures on the grids leave as signals or open a row
 * menu. layOut() has to run before anything that asks about tabs, because the tab pointers are
 * null until then.
 */
#include "orderboard/ORDU.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/Rights.h"
#include "core/fillers/GridHelpers.h"
#include "orderboard/actions/RowMenu.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/grid/SavedLayout.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/panels/BranchSelector.h"
#include "orderboard/panels/ConnectionView.h"
#include "orderboard/panels/DistanceBar.h"
#include "orderboard/panels/FilterPanel.h"
#include "orderboard/panels/NoticeTicker.h"
#include "orderboard/panels/SearchEdits.h"
#include "orderboard/panels/StatusStrip.h"
#include "orderboard/sameday/ParcelColumns.h"
#include "orderboard/sameday/ParcelFilterPanel.h"
#include "orderboard/sameday/ParcelGrid.h"
#include "orderboard/sameday/ParcelMenu.h"
#include "session/Events.h"
#include "session/Export.h"
#include "session/Sounds.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QPointer>
#include <QStackedWidget>

using namespace board;

// m_feed is declared ahead of the widget pointers, so it already exists when the filter panel and
// the row menu take it or its orders here.
TFRM_ORD::TFRM_ORD()
    : CLB_DVRY_INFO(new NoticeTicker)
    , pnlConnectView(new ConnectionView)
    , btnDvryGrpSet(makeButton("btnDvryGrpSet", "배송그룹설정", Look::Normal, "sliders"))
    , btnOrdExcelSave(makeButton("btnOrdExcelSave", "엑셀다운", Look::Normal, "download"))
    , m_filters(new FilterPanel(m_feed))
    , lbWkControlInfo(makeLabel("lbWkControlInfo",
                                "컨트롤키+마우스왼쪽 주문선택=관제화면 주문선택(기사 배차가능 주문만)", Look::Muted))
    , cxPageControl1(makeTabs("cxPageControl1"))
    , CTV_MAIN(new OrderGrid("CTV_MAIN", liveColumns(), "MAIN_GIRD"))
    , CTV_MAIN_COMP(new OrderGrid("CTV_MAIN_COMP", completedColumns(), "MAIN_GIRD_COMP"))
    , PPM_LIST(new RowMenu(m_feed.orders(), this))
    , pnlSameDayFiltr(new ParcelFilterPanel)
    , m_filterArea(new QStackedWidget)
    , grdA3View(new ParcelGrid("grdA3View", branchLineColumns(), BranchLineList))
    , grdHUBView(new ParcelGrid("grdHUBView", hubColumns(), HubList))
    , mnSameDay(new ParcelMenu(this))
{
    setObjectName("FRM_ORD");
    setWindowTitle("당일내역");
    // Runs before currentChanged is connected below, so adding and hiding the tabs does not call
    // showFiltersOfTab() on a board that is still being put together.
    layOut();
    connectFeed();
    connectPolling();
    connectGrid(CTV_MAIN);
    connectGrid(CTV_MAIN_COMP);
    connectLiveGrid();
    connectParcelGrid(grdA3View);
    connectParcelGrid(grdHUBView);

    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TFRM_ORD::showFiltersOfTab);
    connectGuarded(m_filters, &FilterPanel::changed, this, "proc_Filter", &TFRM_ORD::proc_Filter);
    connectGuarded(m_filters, &FilterPanel::reloadRequested, this, "proc_Load_Order", &TFRM_ORD::reloadAll);
    connectGuarded(PPM_LIST, &RowMenu::reloadRequested, this, "proc_Load_Order", &TFRM_ORD::proc_Load_Order);
    onClick(btnOrdExcelSave, this, &TFRM_ORD::btnOrdExcelSaveClick);
    onClick(btnDvryGrpSet, this, [this] { emit groupSettingsRequested(m_filters->branches().tickedBranches()); });
}

TFRM_ORD::~TFRM_ORD()
{
    // The children outlive the members, and a search edit reports losing the focus as it goes.
    m_filters->disconnect(this);
    // A tab change while the tabs are torn down would otherwise run showFiltersOfTab() on a
    // half-destroyed board.
    cxPageControl1->disconnect(this);
    // The disconnect above only cuts what the panel itself sends to this object; blocking the
    // selector silences it towards every receiver.
    m_filters->branches().blockSignals(true);
}

void TFRM_ORD::layOut()
{
    // The order of these calls fixes the tab indexes, and offerTabs() prefers the lowest visible
    // one.
    tbOrdNow = addTab(cxPageControl1, "tbOrdNow", "실시간 현황", CTV_MAIN);
    tbOrdComp = addTab(cxPageControl1, "tbOrdComp", "  완료 현황  ", CTV_MAIN_COMP);
    tbA3SameDay = addTab(cxPageControl1, "tbA3SameDay", "지선 당일배송", grdA3View);
    tbHUBSameDay = addTab(cxPageControl1, "tbHUBSameDay", "집화, 간선 당일배송", grdHUBView);
    // The parcel tabs start hidden and stay out of loadParcels() until offerTabs() shows them.
    setOffered(tbA3SameDay, false);
    setOffered(tbHUBSameDay, false);
    m_filterArea->addWidget(m_filters);
    m_filterArea->addWidget(pnlSameDayFiltr);
    cxPageControl1->setCornerWidget(lbWkControlInfo);
    lbWkControlInfo->hide();
    fill(this, makePage(windowTitle(), makeColumn({m_filterArea, grow(makeCard(cxPageControl1))}),
                        {grow(CLB_DVRY_INFO, 100), pnlConnectView, btnDvryGrpSet, btnOrdExcelSave}));
}

void TFRM_ORD::connectFeed()
{
    connectGuarded(&m_feed, &BoardFeed::ordersDropped, this, "proc_Load_Order", [this] {
        CTV_MAIN->dropForReload(Place::Live);
        CTV_MAIN_COMP->dropForReload(Place::Completed);
    });
    // Both grids get the same change set, each with its own Place, so an order that ends can leave
    // one grid and enter the other on one signal.
    connectGuarded(&m_feed, &BoardFeed::ordersChanged, this, "proc_Load_Order", [this](const OrderChanges& changes) {
        CTV_MAIN->apply(changes, Place::Live);
        CTV_MAIN_COMP->apply(changes, Place::Completed);
    });
    connectGuarded(&m_feed, &BoardFeed::ordersLoaded, this, "proc_Chk_Cnt", &TFRM_ORD::proc_Chk_Cnt);
    connect(&session::events(), &session::Events::optionsChanged, this, &TFRM_ORD::applyOptions);
}

void TFRM_ORD::connectPolling()
{
    m_polling.steps = {.riders = [this] { m_feed.proc_Dvry_List(); },
                       .orders =
                           [this] {
                               // The completed tab is offered by offerTabs() only together with
                               // the live one, so testing the live tab covers both grids. While
                               // the branch selector is open the step does nothing, and the cycle
                               // is not restarted from here either.
                               if (isOffered(tbOrdNow) && !m_filters->branches().isOpen())
                                   proc_Load_Order();
                           },
                       .sameDayLists = [this] { loadParcels(); },
                       .cash = [this] { m_feed.proc_Load_Cash(); },
                       .waitingTimes = [this] { emit m_feed.waitingTimesDue(); },
                       .groupDisplay = [this] { CLB_DVRY_INFO->proc_Dvry_Display(); }};
    connect(&m_polling, &PollingLoop::ticked, CLB_DVRY_INFO, &NoticeTicker::turn);
    connect(&m_polling, &PollingLoop::ticked, CTV_MAIN, &OrderGrid::restyleByTheClock);
    // Polling is held while a search edit is being used, which is why showEvent() puts the focus
    // on a grid.
    connect(&m_filters->searchEdits(), &SearchEdits::editingChanged, &m_polling, &PollingLoop::setHeld);
    // The minutes have a timer of their own, so they go on advancing while a search edit holds the
    // polling loop.
    connect(&TMR_PASS_TIME, &platform::Timer::timeout, CTV_MAIN, &OrderGrid::refreshMinutes);
    TMR_PASS_TIME.start();
}

void TFRM_ORD::connectGrid(OrderGrid* grid)
{
    // The grid's name makes the handler names distinct: CTV_MAIN gives "CTV_MAINCellDblClick" and
    // "CTV_MAINCellClick".
    const QString name = grid->objectName();
    connectGuarded(grid, &GridView::cellDoubleClicked, this, name + "CellDblClick", [=, this](const GridCell& cell) {
        const auto opening = openingOf(grid->record(cell.record).order);
        // Ctrl is kept for picking orders for the map, so a double click with it held, even
        // together with other keys, does not open the order.
        if (opening && !cell.modifiers.testFlag(Qt::ControlModifier))
            emit modifyRequested(*opening);
    });
    connectGuarded(grid, &GridView::cellRightClicked, this, name + "CellClick",
                   [=, this](const GridCell& cell, const QPoint& position) {
                       PPM_LIST->offer(grid->record(cell.record).order, position);
                   });
}

void TFRM_ORD::connectLiveGrid()
{
    connectGuarded(CTV_MAIN, &GridView::cellClicked, this, "CTV_MAINCellClick", [this](const GridCell& cell) {
        // Ctrl has to be the only modifier: Ctrl+Shift+click toggles nothing.
        if (cell.modifiers == Qt::ControlModifier)
            emit mapToggleRequested(QString(CTV_MAIN->record(cell.record).order.number()));
    });
    connectGuarded(CTV_MAIN, &GridView::cellEdited, this, "CTV_MAIN_CHKPropertiesEditValueChanged",
                   [this](const GridCell& cell) {
                       const OrderRecord record = CTV_MAIN->record(cell.record);
                       // An order may leave the requested status while it is ticked, so unticking
                       // is passed on in any status. Ticking an order that is not a request emits
                       // nothing.
                       if (!record.ticked || record.order.isRequested())
                           emit orderTicked(record.order.number(), record.ticked);
                   });
    connect(CTV_MAIN, &GridView::columnMoved, this, &TFRM_ORD::liveColumnMoved);
}

void TFRM_ORD::connectParcelGrid(ParcelGrid* grid)
{
    // Both parcel grids follow the one status choice, so the one behind is already filtered when
    // its tab is chosen.
    connect(pnlSameDayFiltr, &ParcelFilterPanel::statusesChosen, grid, &ParcelGrid::showStatuses);
    connectGuarded(grid, &GridView::cellRightClicked, this, "mnSameDayPopup",
                   [=, this](const GridCell& cell, const QPoint& position) {
                       mnSameDay->mnSameDayPopup(*grid, cell.record, position);
                   });
    connectGuarded(grid, &GridView::cellDoubleClicked, this, grid->objectName() + "CellDblClick",
                   [=, this](const GridCell& cell) {
                       // The grid's own list decides whether and how a record opens, so the same
                       // handler serves both kinds of parcel grid.
                       const auto opening = grid->list().openingOf(grid->record(cell.record));
                       if (opening && !cell.modifiers.testFlag(Qt::ControlModifier))
                           emit modifyRequested(*opening);
                   });
}

void TFRM_ORD::applyUser()
{
    btnOrdExcelSave->setEnabled(CheckAuthGrade(2));
    btnDvryGrpSet->setVisible(CheckAuthGrade(3));
    // The grade alone decides here; offerTabs() adds the service type and the search option to the
    // test.
    setOffered(tbOrdComp, CheckAuthGrade(3));
    // The colours are loaded ahead of applyOptions(), which restyles both order grids.
    statusColors().load();
    applyOptions();
    proc_Load_Grid();
    m_filters->distance().showSavedPosition();
}

void TFRM_ORD::offerTabs()
{
    const bool takesOrders = USER_INFO.SAMEDAY_NORMAL_TYPE == 1 && USER_SET.SEARCHNORMAL;
    setOffered(tbOrdNow, takesOrders);
    setOffered(tbOrdComp, takesOrders && CheckAuthGrade(3));
    const bool sendsParcels = USER_INFO.SAMEDAY_NORMAL_TYPE == 1 && USER_SET.SEARCHSAMEDAY;
    // Two ways lead to this tab: the normal service with the same-day option on, or the
    // branch-line type, whatever the option says.
    setOffered(tbA3SameDay, sendsParcels || USER_INFO.SAMEDAY_JISUN_TYPE == 1);
    setOffered(tbHUBSameDay, USER_INFO.SAMEDAY_GANSUN_TYPE == 1);
    // Walking down from the last tab leaves the first visible one current. With tabs 0 and 2
    // visible, 2 is chosen and then 0. If none is visible, no tab is chosen here.
    for (int index = cxPageControl1->count() - 1; index >= 0; --index) {
        if (cxPageControl1->isTabVisible(index))
            cxPageControl1->setCurrentIndex(index);
    }
}

void TFRM_ORD::proc_Load_Grid()
{
    CTV_MAIN->proc_Load_Grid();
    // Comes after the grid's own load, so the user's map setting has the last word on the check
    // column.
    CTV_MAIN->setCheckColumnVisible(USER_SET.ViewWorkControlType == ControlMapKind::OrderMap);
    CTV_MAIN_COMP->proc_Load_Grid();
    for (ParcelGrid* grid : {grdA3View, grdHUBView})
        loadLayout(*grid, grid->objectName());
}

// Polling, the row menu and reloadAll() all load orders through here, so each of them also
// restarts the cycle and no poll follows on the heels of a load.
void TFRM_ORD::proc_Load_Order()
{
    m_feed.proc_Load_Order();
    m_polling.restartCycle();
}

void TFRM_ORD::search(const SearchTerm& term)
{
    m_filters->searchEdits().setTerm(term);
}

std::optional<Order> TFRM_ORD::selectedOrder() const
{
    // The test is needed because gridInFront() falls back to the live grid on a parcel tab, and an
    // order the user cannot see would be returned.
    return parcelsInFront() ? std::nullopt : gridInFront().focusedOrder();
}

void TFRM_ORD::setPickingForMap(bool picking)
{
    // proc_Load_Grid() sets the same column from the stored option, so the later of the two calls
    // wins.
    CTV_MAIN->setCheckColumnVisible(picking);
    lbWkControlInfo->setVisible(picking);
}

void TFRM_ORD::showEvent(QShowEvent*)
{
    // Left to itself the focus might go to a search edit, which stops the polling.
    if (ParcelGrid* parcels = parcelsInFront())
        parcels->setFocus();
    else
        gridInFront().setFocus();
}

// Gives the live grid for every tab but the completed one, the parcel tabs included, so callers
// check parcelsInFront() first.
OrderGrid& TFRM_ORD::gridInFront() const
{
    return cxPageControl1->currentWidget() == tbOrdComp ? *CTV_MAIN_COMP : *CTV_MAIN;
}

ParcelGrid* TFRM_ORD::parcelsInFront() const
{
    const QWidget* tab = cxPageControl1->currentWidget();
    if (tab == tbA3SameDay)
        return grdA3View;
    return tab == tbHUBSameDay ? grdHUBView : nullptr;
}

bool TFRM_ORD::isOffered(QWidget* tab) const
{
    return cxPageControl1->isTabVisible(cxPageControl1->indexOf(tab));
}

void TFRM_ORD::setOffered(QWidget* tab, bool offered)
{
    // A hidden tab keeps its index, so the other tabs do not shift and the order set in layOut()
    // holds.
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(tab), offered);
}

void TFRM_ORD::applyOptions()
{
    for (OrderGrid* grid : {CTV_MAIN, CTV_MAIN_COMP}) {
        SetGridFontSize(grid);
        grid->restyle();
    }
}

void TFRM_ORD::proc_Filter()
{
    // One choice in the panel is turned into two filters, since ended and live orders are filtered
    // by different rules.
    const OrderFilter chosen = m_filters->chosenFilter();
    CTV_MAIN_COMP->setOrderFilter(forEndedOrders(chosen));
    CTV_MAIN->setOrderFilter(forLiveOrders(chosen));
    // Brings the live grid and the counts in line with the new filter. A change of filter can
    // therefore also play the notice sound.
    proc_Chk_Cnt();
}

void TFRM_ORD::proc_Chk_Cnt()
{
    const OrderTally& tally = m_feed.orders().tally();
    // Done ahead of the sound test below, so that test sees the rows as they stand at this moment.
    CTV_MAIN->refilterByTheClock();
    CTV_MAIN->setPaymentText(m_paymentText.of(tally));
    m_filters->statuses().showCounts(tally);

    // Tested after each load and each filter change, so the sound comes again for as long as such
    // an order is shown.
    if (CTV_MAIN->showsUnconfirmedAppOrder())
        session::proc_playsound(session::Sound::Notice);
}

void TFRM_ORD::reloadAll()
{
    CTV_MAIN->unfocus();
    CTV_MAIN_COMP->unfocus();
    // Has to precede the load: without its sync keys the feed cannot ask for mere changes and
    // fetches the orders afresh.
    m_feed.forgetSyncKeys();
    proc_Load_Order();
}

void TFRM_ORD::loadParcels()
{
    // Only offered tabs cost a request. A grid is loaded even while its tab is behind another.
    if (isOffered(tbA3SameDay))
        grdA3View->load();
    if (isOffered(tbHUBSameDay))
        grdHUBView->load();
    // Puts the counts of the parcel tab in front on the filter panel after the loads were started.
    showFiltersOfTab();
}

void TFRM_ORD::showFiltersOfTab()
{
    const ParcelGrid* parcels = parcelsInFront();
    // The two panels are unrelated pointer types to the conditional operator, so one is cast to
    // their common base. The parcel panel is shared by both parcel tabs, and its counts are
    // therefore set again on each change of tab.
    m_filterArea->setCurrentWidget(parcels ? static_cast<QWidget*>(pnlSameDayFiltr) : m_filters);
    if (parcels)
        pnlSameDayFiltr->proc_SameDayCountView(parcels->counts());
}

void TFRM_ORD::btnOrdExcelSaveClick()
{
    if (const ParcelGrid* parcels = parcelsInFront()) {
        // On a parcel tab only the grid in front is exported; otherwise both order grids are,
        // whichever of them is in front.
        session::exportAndOpen(*parcels, {});
        return;
    }
    // Taken once, so both files carry the same day even if the work date changes during the first
    // export.
    const QString day = GetWorkDate(TimeFormat::DateDigits);
    // The board may be destroyed while the first export runs. The guarded pointer is a local, so
    // nothing after that export touches a member.
    const QPointer<OrderGrid> completed = CTV_MAIN_COMP;
    session::exportAndOpen(*CTV_MAIN, day + "실시간내역.xlsx");
    if (completed)
        session::exportAndOpen(*completed, day + "완료내역.xlsx");
}
