#include "mainwindow/Wiring.h"

#include "backoffice/goods/PRODUCTU.h"
#include "backoffice/settlement/CALCULATEU.h"
#include "backoffice/statistics/STATISTICSU.h"
#include "backoffice/storeinfo/STOREINFOU.h"
#include "callerid_messages_printing/printing/SameDayLabel.h"
#include "core/Guard.h"
#include "core/records/User.h"
#include "core/request/Connection.h"
#include "dispatchmap/WORK_CONTROLU.h"
#include "dispatchmap/WORK_CONTROL_OU.h"
#include "dispatchmap/WORK_DVRY_SETU.h"
#include "intake/pool/EntryPool.h"
#include "mainwindow/MainU.h"
#include "mainwindow/Program.h"
#include "mainwindow/services/RemoteSupport.h"
#include "mainwindow/storestatus/StoreStatusPanel.h"
#include "mainwindow/window/StatusBar.h"
#include "orderboard/ORDU.h"
#include "orderboard/actions/RowMenu.h"
#include "orderboard/grid/OrderGrid.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/panels/ConnectionView.h"
#include "orderboard/past/ORD_OLDU.h"
#include "session/Events.h"
#include "session/Login.h"
#include "staff/PEOPLEU_NEW.h"

namespace shell {
namespace {

void openForModify(intake::EntryPool& entries, const board::OrderOpening& opening, intake::OrderSource source)
{
    const intake::OrderToModify order{.orderNo = opening.orderNumber,
                                      .status = opening.status,
                                      .source = source,
                                      .todayNumber = opening.dailySerial,
                                      .orderType = opening.orderType};
    if (opening.window == board::OrderOpening::Window::Quick)
        entries.proc_Ord_Modify_Quick(order);
    else
        entries.proc_Ord_Modify(order);
}

} // namespace

Wiring::Wiring(Program& program, TFRM_MAIN& window)
    : m_program(program)
    , m_window(window)
    , FRM_ORD(std::make_unique<TFRM_ORD>())
    , FRM_ACP(std::make_unique<TFRM_ACP>())
    , m_entries(new intake::EntryPool(FRM_ACP.get()))
{
    wireShell();
    wireBoard();
    wireIntake();
    wireBackOffice();
    wirePrinting();
    wireMaps();
}

Wiring::~Wiring()
{
    m_entries->closeAll();
    FRM_WORK_CONTROL.reset();
    FRM_WORK_CONTROL_O.reset();
}

void Wiring::wireShell()
{
    connect(&m_window, &TFRM_MAIN::closed, this, [this] { m_program.proc_ShutDown(); });
    connect(&m_program, &Program::started, &m_deliveryApps, &DeliveryAppReceiver::listen);
    connect(&session::events(), &session::Events::referenceReloaded, this, [this] { m_groupPoll.startOver(); });
    connect(&session::events(), &session::Events::optionsChanged, &m_window.topBar(), &TopBar::updatePrintButton);
    connectGuarded(&m_program.housekeeping(), &Housekeeping::secondPassed, &m_window.storeStatus(), "cxButton18Click",
                   &StoreStatusPanel::countDown);

    m_window.onTopButton(TopButton::Sync, [this] { m_program.proc_ReInitialization(session::SyncScope::Everything); });
    m_window.onTopButton(TopButton::Remote, startRemoteSupport);
    m_window.onTopButton(TopButton::Admin, [this] {
        session::proc_CheckChangeLoginInfo();
        m_adminPage.open();
    });
}

void Wiring::wireBoard()
{
    board::BoardFeed* feed = &FRM_ORD->feed();
    board::PollingLoop* polling = &FRM_ORD->polling();

    FRM_ORD->applyUser();
    m_window.pages().dock(Page::Board, *FRM_ORD);
    m_window.onTopButton(TopButton::Board, [this] {
        board::statusColors().load();
        FRM_ORD->offerTabs();
        m_window.showBoard();
    });

    m_window.addPage(Page::PastOrders, [this] {
        auto page = std::make_unique<TFRM_ORD_OLD>();
        connectGuarded(page.get(), &TFRM_ORD_OLD::modifyRequested, this, "proc_Ord_Modify",
                       [this](const board::OrderOpening& opening) {
                           openForModify(*m_entries, opening, intake::OrderSource::PastOrders);
                       });
        return page;
    });

    polling->steps.groupStates = [this] { m_groupPoll.proc_Dvry_info(); };
    connectGuarded(&m_program, &Program::referenceLoaded, feed, "tmr_InitializationTimer",
                   &board::BoardFeed::referenceDataLoaded);
    connectGuarded(&m_program, &Program::syncFinished, feed, "proc_ReInitialization", &board::BoardFeed::refetchOrders);
    connect(&m_program, &Program::started, polling, &board::PollingLoop::start);
    connect(&m_program, &Program::stopped, polling, &board::PollingLoop::stop);
    connect(feed, &board::BoardFeed::cashLoaded, &m_window.statusBar(), &StatusBar::showCash);

    const auto showConnection = [this] {
        using Link = board::ConnectionView::Link;
        FRM_ORD->connections().showServer(GB_CONNECTED ? Link::Up : Link::Down);
    };
    connect(&m_program.connection(), &ConnectionWatch::connected, this, showConnection);
    connect(&m_program.connection(), &ConnectionWatch::disconnected, this, showConnection);
    showConnection();
}

void Wiring::wireIntake()
{
    using intake::EntryPool;
    using intake::OrderSource;

    m_window.pages().dock(Page::Intake, *FRM_ACP);
    m_window.onTopButton(TopButton::Intake, [this] { m_entries->openNewOrder(); });
    m_program.maySynchronise = [this] { return m_entries->func_CheckAccepWindow(); };

    connect(m_entries, &EntryPool::hostWanted, this, [this] { m_window.pages().bringToFront(Page::Intake); });
    connect(m_entries, &EntryPool::returnWanted, this, [this](OrderSource source) {
        m_window.pages().bringToFront(source == OrderSource::PastOrders ? Page::PastOrders : Page::Board);
    });
    connectGuarded(
        FRM_ORD.get(), &TFRM_ORD::modifyRequested, this, "proc_Ord_Modify",
        [this](const board::OrderOpening& opening) { openForModify(*m_entries, opening, OrderSource::Board); });
    connect(&FRM_ORD->feed(), &board::BoardFeed::cashLoaded, m_entries, &EntryPool::showBalances);
}

void Wiring::wireBackOffice()
{
    m_window.addPage(Page::Goods, [this] {
        return std::make_unique<TFRM_PRODUCT>(goods::Host{
            .func_CheckAccepWindow = [this] { return m_entries->func_CheckAccepWindow(); },
            .proc_ReInitialization = [this] { m_program.proc_ReInitialization(session::SyncScope::FromStores); }});
    });
    m_window.addPage(Page::Settlement, [] { return std::make_unique<TFRM_CALCULATE>(); });
    m_window.addPage(Page::Staff, [] { return std::make_unique<TFRM_PEOPLE_NEW>(); });
    m_window.addPage(Page::StoreInfo, [this] {
        return std::make_unique<TFRM_STOREINFO>([this] { return m_entries->func_CheckAccepWindow(); });
    });
    m_window.addPage(Page::Statistics, [] { return std::make_unique<TFRM_STATISTICS>(); });
}

void Wiring::wirePrinting()
{
    connect(&FRM_ORD->feed(), &board::BoardFeed::printRequested, this, [this](const board::PrintJob& job) {
        m_printers.proc_Print({job.orderNumber, job.address, job.customerOrders, job.storeName},
                              printing::OrderList::Board, job.printer);
    });
    connectGuarded(m_entries, &intake::EntryPool::sameDayLabelRequested, this, "procSameDayPrint",
                   printing::procSameDayPrint);
    m_window.onTopButton(TopButton::Print, [this] { btnMainTopPrintClick(); });
}

void Wiring::btnMainTopPrintClick()
{
    const auto print = [this](const std::optional<board::Order>& order, printing::OrderList list) {
        if (!order)
            return;
        m_printers.proc_Print({order->number(), order->address(), order->text(board::OrderField::CustomerOrders),
                               order->text(board::OrderField::StoreName)},
                              list, printing::EveryPrinter);
    };
    QWidget* page = m_window.pages().currentWidget();
    if (page == FRM_ORD.get())
        print(FRM_ORD->selectedOrder(), printing::OrderList::Board);
    else if (const auto* pastOrders = qobject_cast<TFRM_ORD_OLD*>(page))
        print(pastOrders->selectedOrder(), printing::OrderList::PastOrders);
}

void Wiring::wireMaps()
{
    m_window.onTopButton(TopButton::ControlMap, [this] { btnMainTopWorkControlClick(); });
    TFRM_ORD* board = FRM_ORD.get();
    connectGuarded(board, &TFRM_ORD::mapToggleRequested, this, "CTV_MAINCellClick", [this](const QString& order) {
        // Orders are picked only for the order control map; the rider control map stays as it is.
        if (USER_SET.ViewWorkControlType != u"2" || FRM_WORK_CONTROL_O)
            orderControlMap().proc_OrderAddDelInMap(order, 1);
    });
    connectGuarded(board, &TFRM_ORD::orderTicked, this, "CTV_MAIN_CHKPropertiesEditValueChanged",
                   [this](const QString& order, bool ticked) {
                       if (FRM_WORK_CONTROL_O && FRM_WORK_CONTROL_O->isPicked(order) != ticked)
                           FRM_WORK_CONTROL_O->proc_OrderAddDelInMap(order, 1);
                   });
    connectGuarded(&board->rowMenu(), &board::RowMenu::controlMapRequested, this, "NEtcDvryClick",
                   [this] { orderControlMap(); });
    connectGuarded(board, &TFRM_ORD::groupSettingsRequested, this, "btnDvryGrpSetClick",
                   [board](const std::vector<BranchChoice>& branches) {
                       auto* FRM_DVRY_SET = new TFRM_DVRY_SET(board);
                       FRM_DVRY_SET->setAttribute(Qt::WA_DeleteOnClose);
                       FRM_DVRY_SET->open(branches);
                   });
}

void Wiring::btnMainTopWorkControlClick()
{
    if (USER_SET.ViewWorkControlType == u"2") {
        FRM_WORK_CONTROL_O.reset();
        if (!FRM_WORK_CONTROL) {
            FRM_WORK_CONTROL = std::make_unique<TFRM_WORK_CONTROL>(FRM_ORD->feed(), &m_window);
            connectGuarded(FRM_WORK_CONTROL.get(), &TFRM_WORK_CONTROL::modifyRequested, this, "proc_Ord_Modify",
                           [this](const board::OrderOpening& opening) {
                               openForModify(*m_entries, opening, intake::OrderSource::Board);
                           });
            FRM_WORK_CONTROL->SetWorkControlFirstReadyData();
            FRM_WORK_CONTROL->proc_AllWorkFirstRead();
        }
        FRM_ORD->setPickingForMap(false);
        FRM_WORK_CONTROL->show();
        FRM_WORK_CONTROL->raise();
        FRM_WORK_CONTROL->branchesChanged();
        return;
    }
    const bool made = FRM_WORK_CONTROL_O != nullptr;
    TFRM_WORK_CONTROL_O& map = orderControlMap();
    if (made)
        map.branchesChanged();
}

TFRM_WORK_CONTROL_O& Wiring::orderControlMap()
{
    FRM_WORK_CONTROL.reset();
    if (!FRM_WORK_CONTROL_O) {
        FRM_WORK_CONTROL_O = std::make_unique<TFRM_WORK_CONTROL_O>(FRM_ORD->feed(), &m_window);
        connect(FRM_WORK_CONTROL_O.get(), &TFRM_WORK_CONTROL_O::dispatched, this,
                [this](const QString& order) { FRM_ORD->liveGrid().setTicked(order, false); });
        FRM_WORK_CONTROL_O->proc_AllWorkFirstRead();
        FRM_WORK_CONTROL_O->show();
        FRM_WORK_CONTROL_O->branchesChanged();
    }
    FRM_ORD->setPickingForMap(true);
    FRM_WORK_CONTROL_O->show();
    FRM_WORK_CONTROL_O->raise();
    return *FRM_WORK_CONTROL_O;
}

} // namespace shell
