/*
 * Connects the subsystems to the program's signals and to each other. The constructor builds the
 * board and the intake window first, then runs the wire functions; these register page factories,
 * button handlers and polling steps that run later and reach the subsystems through the members of
 * Wiring. Orders to be modified come from the board, the past orders, a message link or the rider
 * map, and pass through one function into the entry pool. Incoming calls share one route in the
 * same way. The program's stopped signal halts the polling and hides windows, while the objects
 * live on until the destructor.
 */
#include "mainwindow/Wiring.h"

#include "backoffice/goods/PRODUCTU.h"
#include "backoffice/settlement/CALCULATEU.h"
#include "backoffice/statistics/STATISTICSU.h"
#include "backoffice/storeinfo/STOREINFOU.h"
#include "callerid_messages_printing/callerid/CID_SETU.h"
#include "callerid_messages_printing/callerid/CallerIdDevices.h"
#include "callerid_messages_printing/callerid/CidHistory.h"
#include "callerid_messages_printing/callerid/CidServer.h"
#include "callerid_messages_printing/callerid/TelecomCallerId.h"
#include "callerid_messages_printing/messages/ARTICLEU.h"
#include "callerid_messages_printing/messages/MSGLISTU.h"
#include "callerid_messages_printing/messages/MessageCenter.h"
#include "callerid_messages_printing/messages/MessageRequests.h"
#include "callerid_messages_printing/messages/MessageSendMultiUser.h"
#include "callerid_messages_printing/messages/NoticeCenter.h"
#include "callerid_messages_printing/messages/SEND_MSGU.h"
#include "callerid_messages_printing/printing/SameDayLabel.h"
#include "callerid_messages_printing/settings/CONFIGU.h"
#include "core/Codes.h"
#include "core/Guard.h"
#include "core/fillers/GridHelpers.h"
#include "core/records/SettingFlag.h"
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
#include "orderboard/grid/SavedLayout.h"
#include "orderboard/grid/StatusColors.h"
#include "orderboard/panels/ConnectionView.h"
#include "orderboard/panels/NoticeTicker.h"
#include "orderboard/past/ORD_OLDU.h"
#include "quickintake/ACCEPT_QUICKU.h"
#include "session/Events.h"
#include "session/Login.h"
#include "staff/PEOPLEU_NEW.h"
#include "widgets/AlertStack.h"

#include <QToolButton>

namespace shell {
namespace {

// Requests to modify an order from the board, the past orders, a message link or the rider map
// meet here. The source travels with the order because the pool's returnWanted signal names a
// source too, and wireIntake() chooses the page to go back to by it.
void openForModify(intake::EntryPool& entries, const board::OrderOpening& opening, intake::OrderSource source)
{
    const intake::OrderToModify order{.orderNo = opening.orderNumber,
                                      .status = opening.status,
                                      .source = source,
                                      .todayNumber = opening.dailySerial,
                                      .orderType = opening.orderType};
    // Any value of window other than Quick opens the general modify window.
    if (opening.window == board::OrderOpening::Window::Quick)
        entries.proc_Ord_Modify_Quick(order);
    else
        entries.proc_Ord_Modify(order);
}

} // namespace

// Members are initialised in the order of their declaration in the header, not in the order of
// this list. FRM_ACP has to stay declared before m_entries, or the pool would be given a null
// pointer.
Wiring::Wiring(Program& program, TFRM_MAIN& window)
    : m_program(program)
    , m_window(window)
    , FRM_ORD(std::make_unique<TFRM_ORD>())
    , FRM_ACP(std::make_unique<TFRM_ACP>())
    , m_entries(new intake::EntryPool(FRM_ACP.get()))
{
    // The handlers capture this and look up members when they run, so a wire function may name a
    // subsystem that a later one creates: wireSettings() refers to m_cidServer, which
    // wireCallerId() makes. What a wire function calls at once, such as FRM_ORD->polling(), must
    // exist by then.
    wireShell();
    wireBoard();
    wireIntake();
    wireQuick();
    wireBackOffice();
    wirePrinting();
    wireSettings();
    wireCallerId();
    wireMessages();
    wireMaps();
}

// The entry windows are closed while the board and the other members still exist. Both control
// maps were given the board's feed, so they have to go before FRM_ORD. m_entries is a plain
// pointer and is not deleted here.
Wiring::~Wiring()
{
    m_entries->closeAll();
    FRM_WORK_CONTROL.reset();
    FRM_WORK_CONTROL_O.reset();
}

void Wiring::wireShell()
{
    // Closing the window shuts down with an empty message; a shutdown requested through the
    // message center passes its text instead.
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
    // The status colours are loaded and the tabs offered anew at each press, before the board is
    // shown, so that it does not appear with the earlier ones.
    m_window.onTopButton(TopButton::Board, [this] {
        board::statusColors().load();
        FRM_ORD->offerTabs();
        m_window.showBoard();
    });

    // The past orders page is made inside this function, so its connections are set up there,
    // before the page is handed over. Code that looks the page up with find() must be ready for
    // null.
    m_window.addPage(Page::PastOrders, [this] {
        auto page = std::make_unique<TFRM_ORD_OLD>();
        connectGuarded(page.get(), &TFRM_ORD_OLD::modifyRequested, this, "proc_Ord_Modify",
                       [this](const board::OrderOpening& opening) {
                           // PastOrders as the source leads the user back to this page, not to the
                           // board, when the pool asks to return.
                           openForModify(*m_entries, opening, intake::OrderSource::PastOrders);
                       });
        connect(page.get(), &TFRM_ORD_OLD::columnMoved, this, &Wiring::proc_Ord_Grid_Load);
        return page;
    });

    // The polling loop takes its steps as functions. This one is the group poll; wireMessages()
    // fills in the one for messages.
    polling->steps.groupStates = [this] { m_groupPoll.proc_Dvry_info(); };
    connectGuarded(&m_program, &Program::referenceLoaded, feed, "tmr_InitializationTimer",
                   &board::BoardFeed::referenceDataLoaded);
    // The board's timer rests while the reference data is reloaded, and starts its interval anew afterwards.
    connect(&m_program, &Program::syncStarted, polling, &board::PollingLoop::stop);
    // Qt calls directly connected slots in the order of their connection, so the refetch is
    // connected ahead of the timer's start. Swapping the two would start the interval before the
    // orders are asked for again.
    connectGuarded(&m_program, &Program::syncFinished, feed, "proc_ReInitialization", &board::BoardFeed::refetchOrders);
    connect(&m_program, &Program::syncFinished, polling, &board::PollingLoop::start);
    connect(&m_program, &Program::started, polling, &board::PollingLoop::start);
    connect(&m_program, &Program::stopped, polling, &board::PollingLoop::stop);
    connect(feed, &board::BoardFeed::cashLoaded, &m_window.statusBar(), &StatusBar::showCash);

    // Reads GB_CONNECTED instead of relying on which signal came, so one handler serves both
    // signals. It is also called once below, because the connection may have changed before these
    // connects and no signal would follow for that.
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
    m_window.onTopButton(TopButton::Modify, [this] { modifyFocusedOrder(); });
    // Replaces the default, which agreed to everything: false from the pool refuses a full
    // re-synchronisation. The goods and store information pages are handed the same check.
    m_program.maySynchronise = [this] { return m_entries->func_CheckAccepWindow(); };

    connect(m_entries, &EntryPool::hostWanted, this, [this] { m_window.pages().bringToFront(Page::Intake); });
    // Any source other than PastOrders leads back to the board.
    connect(m_entries, &EntryPool::returnWanted, this, [this](OrderSource source) {
        m_window.pages().bringToFront(source == OrderSource::PastOrders ? Page::PastOrders : Page::Board);
    });
    connectGuarded(
        FRM_ORD.get(), &TFRM_ORD::modifyRequested, this, "proc_Ord_Modify",
        [this](const board::OrderOpening& opening) { openForModify(*m_entries, opening, OrderSource::Board); });
    // The same signal already feeds the status bar in wireBoard(); here the entry windows get the
    // balances as well.
    connect(&FRM_ORD->feed(), &board::BoardFeed::cashLoaded, m_entries, &EntryPool::showBalances);
}

void Wiring::wireQuick()
{
    // The board, the past orders, the customer's orders and the cash load reach these windows through the pool.
    m_entries->setQuickWindowMaker(
        [](intake::EntryMode mode, QWidget* parent) { return new TFRM_ACCEPT_QUICK(mode, parent); });
}

// A page that needs something from outside gets it as a function rather than as a pointer to the
// pool or the program. These functions capture this, so they must not be called once the Wiring is
// gone.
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
    // A print job from the feed names its own printer, whereas the top button's print goes to
    // EveryPrinter.
    connect(&FRM_ORD->feed(), &board::BoardFeed::printRequested, this, [this](const board::PrintJob& job) {
        m_printers.proc_Print({job.orderNumber, job.address, job.customerOrders, job.storeName},
                              printing::OrderList::Board, job.printer);
    });
    connectGuarded(m_entries, &intake::EntryPool::sameDayLabelRequested, this, "procSameDayPrint",
                   printing::procSameDayPrint);
    m_window.onTopButton(TopButton::Print, [this] { btnMainTopPrintClick(); });
}

void Wiring::wireCallerId()
{
    using board::ConnectionView;
    using callerid::CallRouter;
    m_callerIdDevices =
        std::make_unique<callerid::CallerIdDevices>(platform::makeCallerIdLibrary(), platform::makeMultiLineControl());
    m_cidServer = std::make_unique<callerid::CidServerPoller>();
    m_telecom = std::make_unique<callerid::TelecomCallerId>(platform::makeTelecomControl());

    m_calls.setPopupHost(&m_window);
    // The three call sources and the replay from the history share this route, so a call is
    // treated alike wherever it came from. The lambda is copied into each connection and captures
    // this, not a local variable, so it stays usable after the function returns.
    const auto route = [this](const HEADER& call) { m_calls.proc_New_Cid(call); };
    connectGuarded(m_callerIdDevices.get(), &callerid::CallerIdDevices::callArrived, this, "proc_New_Cid", route);
    connectGuarded(m_cidServer.get(), &callerid::CidServerPoller::callArrived, this, "proc_New_Cid", route);
    connectGuarded(m_telecom.get(), &callerid::TelecomCallerId::callArrived, this, "proc_New_Cid", route);

    // The router says that an entry is wanted, and the pool answers whether one opened. The board
    // is searched only if it did and the store is known: a call with storeIsKnown false may open
    // an entry but leaves the board's search as it was.
    connectGuarded(&m_calls, &CallRouter::entryWanted, this, "proc_New_Cid", [this](const callerid::CallOpening& call) {
        const bool opened = m_entries->openForCall({.storeCode = call.storeCode,
                                                    .customerPhone = call.customerPhone,
                                                    .tabCaption = call.tabCaption,
                                                    .storeIsKnown = call.storeIsKnown});
        if (opened && call.storeIsKnown)
            FRM_ORD->search({board::SearchField::Store, call.storeName});
    });
    connect(&m_calls, &CallRouter::riderSearchWanted, this, [this](const QString& phone) {
        FRM_ORD->search({board::SearchField::Rider, phone});
    });

    // Made without a parent and handed to the side tabs. No member keeps it, so the loading
    // function captures the pointer itself.
    auto* history = new callerid::CidHistoryPanel();
    m_window.addSideTab(history, "  CID내역  ", "telephone", 300, [history] { history->proc_Load_CidHistory(); });
    connectGuarded(history, &callerid::CidHistoryPanel::callReplayed, this, "CTV_CID_VIEWCellDblClick", route);

    // The handlers below may capture this local reference by reference: they then refer to the
    // status bar itself, not to the local name, and remain valid after the function returns.
    StatusBar& statusBar = m_window.statusBar();
    connect(m_callerIdDevices.get(), &callerid::CallerIdDevices::statusChanged, this,
            [&statusBar](const QString& text, bool failed) {
                // The text is set first and the failure mark follows it; a status without a
                // failure gets no mark.
                statusBar.showCallerId(text);
                if (failed)
                    statusBar.markCallerIdFailed();
            });
    connect(m_telecom.get(), &callerid::TelecomCallerId::connectionChanged, this, [&statusBar](bool connected) {
        if (connected)
            statusBar.markCallerIdOnService("CID:KTPC");
        else
            statusBar.markCallerIdFailed();
    });
    connect(m_cidServer.get(), &callerid::CidServerPoller::linkChanged, this, [this](bool up) {
        FRM_ORD->connections().showCallerId(up ? ConnectionView::Link::Up : ConnectionView::Link::Down);
    });
    // A request while the server is connected does nothing. The connect request from the settings
    // page has no such test and calls fnc_cid_conf() in either state.
    connectGuarded(&FRM_ORD->connections(), &ConnectionView::callerIdReconnectRequested, this, "fnc_cid_conf", [this] {
        if (!m_cidServer->isConnected())
            m_cidServer->fnc_cid_conf();
    });
    connect(m_cidServer.get(), &callerid::CidServerPoller::settingsWanted, this,
            [this] { m_window.pages().bringToFront(Page::Settings); });

    // The telecom login and the devices start during the wiring, so they have to come after the
    // status connections above; otherwise a result reported at once would reach no handler.
    if (SettingFlag::isOn(CID_KT_INFO.Use_yn))
        m_telecom->func_Kt_Login();
    m_callerIdDevices->openDevices();
    // The caller ID server is contacted later than the devices, once the reference data is in. The
    // link is shown as down first, and linkChanged turns it to up when the server answers. With
    // Use_yn off, the view is left untouched here.
    connectGuarded(&m_program, &Program::referenceLoaded, this, "fnc_cid_conf", [this] {
        if (!SettingFlag::isOn(CID_INFO.Use_yn))
            return;
        FRM_ORD->connections().showCallerId(ConnectionView::Link::Down);
        m_cidServer->fnc_cid_conf();
    });
    // Ends the work of the three sources but keeps the objects, since a handler of one of them may
    // still be on the stack. They are freed with the Wiring.
    connect(&m_program, &Program::stopped, this, [this] {
        m_cidServer->stop();
        m_callerIdDevices->closeDevices();
        m_telecom->logout();
    });
}

void Wiring::wireMessages()
{
    using messages::MessageCenter;
    using notices::NoticeCenter;
    // One alert stack serves both messages and notices. The two centers receive it by reference,
    // so DAW_MNG must be created before them, and must stay declared before them in the header so
    // that it is destroyed after them.
    DAW_MNG = std::make_unique<AlertStack>(std::chrono::seconds(20));
    m_messages = std::make_unique<MessageCenter>(*DAW_MNG);
    m_notices = std::make_unique<NoticeCenter>(*DAW_MNG);
    FRM_SEND_MSG = std::make_unique<messages::TFRM_SEND_MSG>();

    connectGuarded(&m_program, &Program::noticesDue, m_notices.get(), "proc_Notice_Info",
                   &NoticeCenter::proc_Notice_Info);
    connectGuarded(&m_program, &Program::savedMessagesDue, m_messages.get(), "proc_Load_Message",
                   &MessageCenter::proc_Load_Message);
    FRM_ORD->polling().steps.messages = [this] { m_messages->proc_CHECK_Message(); };
    connectGuarded(&m_program.housekeeping(), &Housekeeping::noticeReminderDue, m_notices.get(), "TMR_CHK_PROCESSTimer",
                   &NoticeCenter::remind);
    connect(m_messages.get(), &MessageCenter::shutdownRequested, this,
            [this](const QString& text) { m_program.proc_ShutDown(text); });
    connect(m_messages.get(), &MessageCenter::mainWindowWanted, this, [this] {
        m_window.showMaximized();
        m_window.raise();
    });

    messages::TFRM_MSGLIST& list = m_messages->list();
    // Returns false when the feed does not hold the order. True also covers an order that is found
    // but for which openingOf() gives nothing, so it does not promise that a window opened.
    list.openOrder = [this](const messages::OrderLink& link) {
        const board::Order* order = FRM_ORD->feed().orders().find(link.orderNo);
        if (!order)
            return false;
        // The status and the daily number of the link replace those of the board: if the order has
        // moved on to another status there, the window still opens with the one in the link. The
        // order type is emptied rather than taken from the board.
        if (std::optional<board::OrderOpening> opening = board::openingOf(*order)) {
            opening->status = link.status;
            opening->dailySerial = link.todayNumber;
            opening->orderType.clear();
            openForModify(*m_entries, *opening, intake::OrderSource::Board);
        }
        return true;
    };
    connectGuarded(&list, &messages::TFRM_MSGLIST::noticeLinkOpened, m_notices.get(), "proc_Notice_Info_seq",
                   &NoticeCenter::proc_Notice_Info_seq);

    board::NoticeTicker& ticker = FRM_ORD->ticker();
    // Rebuilds the whole list at each change. The size before the append numbers the entry, so
    // three notices get 0, 1 and 2, their positions in the notice center's own list.
    connect(m_notices.get(), &NoticeCenter::tickerChanged, &ticker, [this, &ticker] {
        QList<board::TickerNotice> entries;
        for (const notices::TickerEntry& entry : m_notices->ticker())
            entries.append({entry.title, static_cast<int>(entries.size())});
        ticker.setNotices(entries);
    });
    connectGuarded(&ticker, &board::NoticeTicker::noticeClicked, m_notices.get(), "CLB_DVRY_INFOClick",
                   &NoticeCenter::openFromTicker);
    connect(m_notices.get(), &NoticeCenter::viewerClosed, &ticker, &board::NoticeTicker::viewerClosed);

    m_window.addSideTab(&m_messages->panel(), "  메세지  ", "chat-dots", 520);
    // The multi-send window is made at the first request and reused afterwards, so other code has
    // to check it for null, as the stop handler below does.
    connect(m_messages.get(), &MessageCenter::multiSendRequested, this, [this] {
        if (!MessageSendMultiUserFrm)
            MessageSendMultiUserFrm = std::make_unique<messages::TMessageSendMultiUserFrm>(&m_window);
        MessageSendMultiUserFrm->popUp();
    });

    // A prepared message goes straight to proc_Send_Message, while a draft goes to the
    // FRM_SEND_MSG window first. The rider map's two message signals are connected in the same
    // way.
    connectGuarded(&FRM_ORD->rowMenu(), &board::RowMenu::messagePrepared, this, "proc_Send_Msg",
                   messages::proc_Send_Message);
    connectGuarded(&FRM_ORD->rowMenu(), &board::RowMenu::composeRequested, this, "proc_Send_Msg",
                   [this](const board::MessageDraft& draft) { composeMessage(draft); });
    // The windows are hidden, not destroyed, because the shutdown may have been requested from the
    // message center's own signal, which is then still running. The multi-send window and the
    // notice viewer may not exist, hence the checks.
    connect(&m_program, &Program::stopped, this, [this] {
        m_messages->list().hide();
        FRM_SEND_MSG->hide();
        if (MessageSendMultiUserFrm)
            MessageSendMultiUserFrm->hide();
        if (m_notices->viewer())
            m_notices->viewer()->hide();
    });
}

// Nothing happens when no order is selected, or when openingOf() gives no opening for the selected
// one.
void Wiring::modifyFocusedOrder()
{
    // The order opens in the modify window of its service kind, so that a quick order keeps its kind.
    const auto modify = [this](const std::optional<board::Order>& order, intake::OrderSource source) {
        if (!order)
            return;
        if (const std::optional<board::OrderOpening> opening = board::openingOf(*order))
            openForModify(*m_entries, *opening, source);
    };
    // The page in front decides whose selection counts. The cast gives null for a page of another
    // type, so the button has no effect there.
    QWidget* page = m_window.pages().currentWidget();
    if (page == FRM_ORD.get())
        modify(FRM_ORD->selectedOrder(), intake::OrderSource::Board);
    else if (const auto* pastOrders = qobject_cast<TFRM_ORD_OLD*>(page))
        modify(pastOrders->selectedOrder(), intake::OrderSource::PastOrders);
}

// Finds the order as modifyFocusedOrder() does, but without asking openingOf(), so an order that
// cannot be opened can still be printed. The list it came from is passed along with it.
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

void Wiring::wireSettings()
{
    m_window.addPage(Page::Settings, [this] {
        // The column captions are given as a function, so the page gets the live grid's columns as
        // they are when it asks, not as they were when the page was made.
        auto settings = std::make_unique<TFRM_CONFIG>(m_printers, TFRM_CONFIG::Host{.orderColumnCaptions = [this] {
                                                          return board::choosableColumns(FRM_ORD->liveGrid());
                                                      }});
        // The connections need a plain pointer. Returning settings passes on the ownership but
        // does not move the page itself, so the pointer and the connections stay valid.
        TFRM_CONFIG* page = settings.get();
        // orderGrids() is called at each change, so a past orders page made after the settings
        // page is reached too.
        connect(page, &TFRM_CONFIG::orderColumnShown, this, [this](const QString& caption, bool shown) {
            for (board::OrderGrid* grid : orderGrids())
                board::showColumnByCaption(*grid, caption, shown);
        });
        connectGuarded(page, &TFRM_CONFIG::orderColumnChoiceLeft, this, "CHK_ORD_GRIDExit", [this] {
            FRM_ORD->proc_Load_Grid();
            if (auto* pastOrders = qobject_cast<TFRM_ORD_OLD*>(m_window.pages().find(Page::PastOrders)))
                pastOrders->proc_Load_Grid();
        });
        connect(page, &TFRM_CONFIG::gridFontSizeChanged, this, [this] {
            for (board::OrderGrid* grid : orderGrids())
                SetGridFontSize(grid);
        });
        page->addCidDeviceFrame(new TFRM_CID_SET(0));
        page->addCidDeviceFrame(new TFRM_CID_SET(1));
        connectGuarded(page, &TFRM_CONFIG::cidServerConnectRequested, this, "fnc_cid_conf",
                       [this] { m_cidServer->fnc_cid_conf(); });
        connectGuarded(page, &TFRM_CONFIG::telecomLoginRequested, this, "func_Kt_Login",
                       [this] { m_telecom->func_Kt_Login(); });
        // Comes after the frames and the connections, so that both frames are in place and signals
        // raised by proc_init() are heard.
        page->proc_init();
        return settings;
    });
    connect(FRM_ORD.get(), &TFRM_ORD::liveColumnMoved, this, &Wiring::proc_Ord_Grid_Load);
}

// Does nothing while there is no settings page, as the cast then gives null.
void Wiring::proc_Ord_Grid_Load()
{
    if (auto* settings = qobject_cast<TFRM_CONFIG*>(m_window.pages().find(Page::Settings)))
        settings->proc_Ord_Grid_Load();
}

// Gives two grids before the past orders page exists and three afterwards. The pointers are meant
// for use at once, not for keeping, since the past orders page is not owned here.
std::vector<board::OrderGrid*> Wiring::orderGrids() const
{
    std::vector<board::OrderGrid*> grids{&FRM_ORD->liveGrid(), &FRM_ORD->completedGrid()};
    if (auto* pastOrders = qobject_cast<TFRM_ORD_OLD*>(m_window.pages().find(Page::PastOrders)))
        grids.push_back(&pastOrders->grid());
    return grids;
}

void Wiring::composeMessage(const board::MessageDraft& draft)
{
    FRM_SEND_MSG->compose({draft.gMsg, draft.gsOrdNo, draft.FPOP_GRP_NAME});
}

void Wiring::wireMaps()
{
    m_window.onTopButton(TopButton::ControlMap, [this] { btnMainTopWorkControlClick(); });
    TFRM_ORD* board = FRM_ORD.get();
    // Under any setting but the rider map, a click opens the order map if needed and toggles the
    // order. Under the rider map setting it works only while an order map is already open; calling
    // orderControlMap() without that test would destroy the rider map.
    connectGuarded(board, &TFRM_ORD::mapToggleRequested, this, "CTV_MAINCellClick", [this](const QString& order) {
        // Orders are picked only for the order control map; the rider control map stays as it is.
        if (USER_SET.ViewWorkControlType != ControlMapKind::RiderMap || FRM_WORK_CONTROL_O)
            orderControlMap().proc_OrderAddDelInMap(order, TFRM_WORK_CONTROL_O::PickChange::Toggle);
    });
    // The call toggles, so it is made only when map and tick differ. If an order is already picked
    // and becomes ticked, both are true and nothing is done; a toggle would remove it. A tick does
    // not open the map.
    connectGuarded(board, &TFRM_ORD::orderTicked, this, "CTV_MAIN_CHKPropertiesEditValueChanged",
                   [this](const QString& order, bool ticked) {
                       if (FRM_WORK_CONTROL_O && FRM_WORK_CONTROL_O->isPicked(order) != ticked)
                           FRM_WORK_CONTROL_O->proc_OrderAddDelInMap(order, TFRM_WORK_CONTROL_O::PickChange::Toggle);
                   });
    // Opens the order map whatever ViewWorkControlType says, so it can be open under the rider map
    // setting too.
    connectGuarded(&board->rowMenu(), &board::RowMenu::controlMapRequested, this, "NEtcDvryClick",
                   [this] { orderControlMap(); });
    connectGuarded(board, &TFRM_ORD::groupSettingsRequested, this, "btnDvryGrpSetClick",
                   [board](const std::vector<BranchChoice>& branches) {
                       // Each request gets a new dialog that no member keeps: WA_DeleteOnClose
                       // lets it free itself when it closes, so no pointer to it may be used after
                       // that.
                       auto* FRM_DVRY_SET = new TFRM_DVRY_SET(board);
                       FRM_DVRY_SET->setAttribute(Qt::WA_DeleteOnClose);
                       FRM_DVRY_SET->open(branches);
                   });
}

// At most one of the two control maps exists at a time: each branch destroys the other kind before
// it makes or shows its own. The user's setting is read at each press, so a changed setting takes
// effect at the next one.
void Wiring::btnMainTopWorkControlClick()
{
    if (USER_SET.ViewWorkControlType == ControlMapKind::RiderMap) {
        FRM_WORK_CONTROL_O.reset();
        // The connections and the first load are for a new map only. Repeating the connects for an
        // existing map would run each handler twice.
        if (!FRM_WORK_CONTROL) {
            FRM_WORK_CONTROL = std::make_unique<TFRM_WORK_CONTROL>(FRM_ORD->feed(), &m_window);
            connectGuarded(FRM_WORK_CONTROL.get(), &TFRM_WORK_CONTROL::modifyRequested, this, "proc_Ord_Modify",
                           [this](const board::OrderOpening& opening) {
                               openForModify(*m_entries, opening, intake::OrderSource::Board);
                           });
            connectGuarded(FRM_WORK_CONTROL.get(), &TFRM_WORK_CONTROL::messagePrepared, this, "proc_Send_Msg",
                           messages::proc_Send_Message);
            connectGuarded(FRM_WORK_CONTROL.get(), &TFRM_WORK_CONTROL::composeRequested, this, "proc_Send_Msg",
                           [this](const board::MessageDraft& draft) { composeMessage(draft); });
            FRM_WORK_CONTROL->SetWorkControlFirstReadyData();
            FRM_WORK_CONTROL->proc_AllWorkFirstRead();
        }
        FRM_ORD->setPickingForMap(false);
        FRM_WORK_CONTROL->show();
        FRM_WORK_CONTROL->raise();
        FRM_WORK_CONTROL->branchesChanged();
        return;
    }
    // Noted before the call, because orderControlMap() reports the branches to a new map itself.
    // Only a map that already existed has to be told here; a new one would be told twice.
    const bool made = FRM_WORK_CONTROL_O != nullptr;
    TFRM_WORK_CONTROL_O& map = orderControlMap();
    if (made)
        map.branchesChanged();
}

// Makes the order map if there is none, and raises it in either case. The reference holds until
// FRM_WORK_CONTROL_O is reset, by a press that opens the rider map or by the destructor, so
// callers use it at once and do not store it.
TFRM_WORK_CONTROL_O& Wiring::orderControlMap()
{
    FRM_WORK_CONTROL.reset();
    if (!FRM_WORK_CONTROL_O) {
        FRM_WORK_CONTROL_O = std::make_unique<TFRM_WORK_CONTROL_O>(FRM_ORD->feed(), &m_window);
        // A dispatched order loses its tick on the board. If that raises orderTicked, the handler
        // in wireMaps() compares with isPicked() first, so an order the map has already dropped is
        // not picked again.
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
