#include "quickintake/ACCEPT_QUICKU.h"

#include "core/Guard.h"
#include "core/ufunc.h"
#include "intake/AcceptPanels.h"
#include "quickintake/QuickForm.h"
#include "quickintake/TripEndBlock.h"

#include <QSignalBlocker>
#include <QTabWidget>

using namespace intake;
using quick::QuickForm;
using quick::TripEndBlock;

namespace {

constexpr int NarrowestForm = 440;
constexpr int WidestForm = 680;

const QStringList QuickShopTypes{ShopType::Quick, ShopType::CallVan, ShopType::Cargo};

QFrame* makeDenseCard(const QString& name, const LayoutItem& content)
{
    QFrame* card = makePanel(name, content, Look::Card);
    card->layout()->setContentsMargins(Spacing * 3 / 2, Spacing, Spacing * 3 / 2, Spacing);
    return card;
}

} // namespace

TFRM_ACCEPT_QUICK::TFRM_ACCEPT_QUICK(EntryMode mode, QWidget* parent)
    : EntryWindow(parent)
    , GI_GUBUN(mode)
    , m_form(new QuickForm(mode == EntryMode::Modify))
    , m_phone(new PhoneField)
    , m_start(new TripEndBlock(AddressSide::Start))
    , m_destination(new TripEndBlock(AddressSide::Destination))
    , btnStartEndAddrChg(makeButton("btnStartEndAddrChg", "출도착\r\n바꾸기", Look::Secondary, "arrow-down-up"))
    , CLB_DIS(makeButton("CLB_DIS", distanceText({}), Look::Quiet, "geo-alt"))
    , m_remarks(new MemoField(this))
    , pnl_Cu_Old_Addr(new UsedAddressPanel(m_destination->address(), this))
    , CGB_DVRY_CHARGE(new FeeBreakdown)
    , m_actions(new ActionBar)
    , cxPageControl1(makeTabs("cxPageControl1"))
    , m_historyPage(new HistoryPage(TimeFormat::DayAndTime))
    , m_payPage(new PayTransferPage)
    , m_riderPage(new RiderPage({.showsLocation = true}))
{
    setObjectName("FRM_ACCEPT_QUICK");
    // The pages join tabs that already stand in the window, the first ones made on their sheets: under a style sheet
    // every move of a widget to another parent restyles all below it, and the pages hold most of the window.
    layOut();
    addPages();
    connectOrderFields();
    connectAddresses();
}

TFRM_ACCEPT_QUICK::~TFRM_ACCEPT_QUICK()
{
    deletePanels(cxPageControl1);
}

void TFRM_ACCEPT_QUICK::addPages()
{
    addFirstPages(cxPageControl1,
                  {[this](QWidget* sheet) {
                       return m_storePage = new StorePage(QuickShopTypes, StorePage::KindColumn::Shown, sheet);
                   },
                   [this](QWidget* sheet) { return m_groupPage = new GroupPage(sheet); },
                   [this](QWidget* sheet) {
                       return m_customerPage = new CustomerPage(
                                  {.callType = "ADM3", .sellsGoods = false, .payCaption = "베스토페이"}, sheet);
                   },
                   [this](QWidget* sheet) {
                       return m_addressPage = new AddressPage({.choice = PlaceChoice::BySideButtons,
                                                               .area = SearchArea::Anywhere,
                                                               .keepsDongKind = false,
                                                               .scrollButtons = true},
                                                              sheet);
                   }});
    addTab(cxPageControl1, "cxTabSheet11", "상세이력", m_historyPage);
    addTab(cxPageControl1, "cxTabSheet9", "페이송금", m_payPage);
    addTab(cxPageControl1, "cxTabSheet10", "배송원배차", m_riderPage);
    offerPage(Page::Stores, !isModifyWindow());
    for (const Page page : {Page::History, Page::Pay, Page::Riders})
        offerPage(page, isModifyWindow());

    connectGuarded(cxPageControl1, &QTabWidget::currentChanged, this, "cxPageControl1Change",
                   &TFRM_ACCEPT_QUICK::cxPageControl1Change);
    connectGuarded(cxPageControl1, &QTabWidget::tabBarClicked, this, "cxPageControl1Change", [this](int index) {
        if (index == cxPageControl1->currentIndex())
            cxPageControl1Change(index);
    });
    connectGuarded(m_riderPage, &RiderPage::riderChosen, this, "CTV_DVRYCellClick", [this](const QString& rider) {
        act({.kind = ActionKind::Change, .status = OrderStatus::Dispatched, .rider = rider});
    });
    connect(m_riderPage, &RiderPage::locationRequested, this,
            [this](const QString& longitude, const QString& latitude) {
                showPageQuietly(Page::Address);
                m_addressPage->showMap({longitude, latitude}, m_start->address()->address().position());
            });
}

void TFRM_ACCEPT_QUICK::layOut()
{
    CLB_DIS->setToolTip("고객이용 주소내역");
    QLayout* customer = makeRow({new FieldCaption({}, "고객전화"), grow(m_phone), CLB_DIS});
    QLayout* trip =
        makeColumn({m_start, makeRow({Stretch{}, btnStartEndAddrChg, Stretch{}}), m_destination}, Spacing / 2);
    QWidget* form = makePanel(
        "cxGroupBox1",
        // On a tall screen the rows of the order and the trip spread over the height, so that the form ends where
        // the actions do; the remark's card keeps its one row.
        makeColumn({grow(makeDenseCard({}, makeColumn({m_form, customer}))), grow(makeDenseCard("pnlTrip", trip)),
                    makeDenseCard({}, makeRow({new FieldCaption({}, "특이사항"), grow(m_remarks)}))}));
    // Never narrower than its rows need, so that no field of the order time comes to lie on its neighbour.
    form->setMinimumWidth(std::max(NarrowestForm, form->minimumSizeHint().width()));
    form->setMaximumWidth(WidestForm);
    form->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QBoxLayout* side = makeColumn({m_actions, CGB_DVRY_CHARGE, grow(makeDenseCard({}, cxPageControl1))});
    side->setDirection(QBoxLayout::BottomToTop);
    // The form scrolls up and down on a low screen, and the pages take the width that it does not need.
    fill(this, makeRow({grow(makeScrollArea(form, Scrolling::Upright), 5), grow(side, 6)}));
    setFocusProxy(isModifyWindow() ? static_cast<QWidget*>(cxPageControl1) : m_phone);
}

void TFRM_ACCEPT_QUICK::connectOrderFields()
{
    connectGuarded(m_storePage, &StorePage::storeChosen, this, "CTV_STNOLISTCellDblClick",
                   &TFRM_ACCEPT_QUICK::changeStore);
    connectGuarded(m_groupPage, &GroupPage::groupChosen, this, "proc_Delivery_Charge",
                   &TFRM_ACCEPT_QUICK::proc_Delivery_Charge);
    connect(m_form, &QuickForm::breakdownRequested, this,
            [this] { CGB_DVRY_CHARGE->showText(m_feeAsker.fee().breakdown); });
    connect(m_form, &QuickForm::payBalanceExceeded, this, [this] { showPage(Page::Customer); });
    connectGuarded(m_actions, &ActionBar::triggered, this, "FRM_ACCEPT_QUICK", &TFRM_ACCEPT_QUICK::act);

    connectGuarded(m_phone, &PhoneField::searchRequested, this, "proc_Cust_Search",
                   &TFRM_ACCEPT_QUICK::proc_Cust_Search);
    connectGuarded(m_customerPage, &CustomerPage::saveRequested, this, "proc_Cust_Save",
                   [this] { m_customerPage->proc_Cust_Save(m_storeCode, m_phone->phone()); });
    connect(m_customerPage, &CustomerPage::orderChosen, this, &EntryWindow::modifyRequested);
    connect(pnl_Cu_Old_Addr, &UsedAddressPanel::addressChosen, this, &TFRM_ACCEPT_QUICK::proc_Delivery_Charge);
    onClick(CLB_DIS, this, &TFRM_ACCEPT_QUICK::offerUsedAddresses);
}

void TFRM_ACCEPT_QUICK::connectAddresses()
{
    connectBlock(m_start, AddressSide::Start);
    connectBlock(m_destination, AddressSide::Destination);
    connect(m_destination->address(), &AddressFields::detailFinished, this, &TFRM_ACCEPT_QUICK::proc_Delivery_Charge);
    connect(m_destination->address(), &AddressFields::cleared, this, [this] {
        m_feeAsker = {};
        CLB_DIS->setText(distanceText({}));
    });
    // A start without an address leaves from the store.
    connect(m_start->address(), &AddressFields::cleared, this, &TFRM_ACCEPT_QUICK::startAtStore);
    connectGuarded(btnStartEndAddrChg, &QPushButton::clicked, this, "btnStartEndAddrChgClick", [this] {
        m_start->swapAddressWith(*m_destination);
        proc_Delivery_Charge();
    });
    connect(m_addressPage, &AddressPage::placeChosen, this,
            [this](const TMSG_ADDR& place, AddressSide side) { blockOf(side)->address()->proc_Set_Addr_Data(place); });
    connect(m_addressPage, &AddressPage::keyPressed, this, [this](const DetailKey& key) {
        if (FI_DETAIL_TYPE)
            blockOf(*FI_DETAIL_TYPE)->address()->pressKey(key);
    });
    connect(m_addressPage, &AddressPage::keypadClosed, this,
            [this] { showPage(isModifyWindow() ? Page::Customer : Page::Stores); });
}

void TFRM_ACCEPT_QUICK::connectBlock(TripEndBlock* block, AddressSide side)
{
    AddressFields* fields = block->address();
    connectGuarded(fields, &AddressFields::addressChanged, this, "proc_Delivery_Charge",
                   &TFRM_ACCEPT_QUICK::proc_Delivery_Charge);
    connect(fields, &AddressFields::searchRequested, this, &TFRM_ACCEPT_QUICK::proc_Addr_Panel);
    connect(fields, &AddressFields::detailEntered, this, [this, side] { FI_DETAIL_TYPE = side; });
    connect(fields, &AddressFields::keypadRequested, this, [this, side] {
        FI_DETAIL_TYPE = side;
        showPageQuietly(Page::Address);
        m_addressPage->showKeypad();
    });
    connectGuarded(fields, &AddressFields::mapRequested, this, "CBT_MAPClick", &TFRM_ACCEPT_QUICK::showOnMap);
}

TripEndBlock* TFRM_ACCEPT_QUICK::blockOf(AddressSide side) const
{
    return side == AddressSide::Start ? m_start : m_destination;
}

void TFRM_ACCEPT_QUICK::showPage(Page page)
{
    cxPageControl1->setCurrentIndex(static_cast<int>(page));
}

/// Without the page change, which would start the finder and take the focus to its search line.
void TFRM_ACCEPT_QUICK::showPageQuietly(Page page)
{
    const QSignalBlocker quiet(cxPageControl1);
    showPage(page);
}

void TFRM_ACCEPT_QUICK::offerPage(Page page, bool offered)
{
    cxPageControl1->setTabVisible(static_cast<int>(page), offered);
}

void TFRM_ACCEPT_QUICK::cxPageControl1Change(int index)
{
    const auto page = static_cast<Page>(index);
    if (page == Page::Groups)
        m_groupPage->proc_Group_Refresh();
    if (page == Page::Address) {
        m_addressPage->proc_Show_Addr_Page();
        pnl_Cu_Old_Addr->hide();
    }
}

void TFRM_ACCEPT_QUICK::proc_Addr_Panel()
{
    showPageQuietly(Page::Address);
    m_addressPage->proc_Show_Addr_Page();
}

void TFRM_ACCEPT_QUICK::showOnMap()
{
    const Position destination = m_destination->address()->address().position();
    const Position start = m_start->address()->address().position();
    if (!destination.isKnown()) {
        ShowMsgBox("도착 위치가 없습니다.");
        return;
    }
    if (!start.isKnown()) {
        ShowMsgBox("출발 위치가 없습니다.");
        return;
    }
    showPageQuietly(Page::Address);
    m_addressPage->showMap(destination, start);
}

void TFRM_ACCEPT_QUICK::showEvent(QShowEvent*)
{
    // The list can be placed only once the window has its size.
    if (std::exchange(m_addressesToOffer, false))
        QMetaObject::invokeMethod(this, &TFRM_ACCEPT_QUICK::offerUsedAddresses, Qt::QueuedConnection);
}

void TFRM_ACCEPT_QUICK::offerUsedAddresses()
{
    if (isModifyWindow() || m_phone->isCovered())
        return;
    if (isVisible())
        pnl_Cu_Old_Addr->offerAt(m_start);
    else
        m_addressesToOffer = true;
}

void TFRM_ACCEPT_QUICK::showBalances()
{
    m_payPage->showBalances();
}
