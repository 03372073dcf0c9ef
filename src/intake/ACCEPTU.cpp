/*
 * Builds the order window in a fixed sequence: the form and the tabs are laid out, the pages are
 * made on their sheets, and only then are signals connected, since the connections need the page
 * pointers. From there on a panel's signal ends in a method or lambda of the window, which passes
 * the value on to other panels. The goods tree, the amounts box and the menu page all work on
 * m_draft, so whoever changes it has to refresh the others. What bears on the fee leads to
 * proc_Delivery_Charge(), and what bears on the sum leads to proc_Charge() or takeEditedLines().
 */
#include "intake/ACCEPTU.h"

#include "core/Guard.h"
#include "core/ufunc.h"
#include "intake/AcceptPanels.h"

#include <QSignalBlocker>
#include <QTabWidget>

using namespace intake;

namespace {

constexpr int NarrowestForm = 500;
constexpr int WidestForm = 640;
constexpr int DistanceWidth = 96;

const QStringList ListedShopTypes{ShopType::Delivery, ShopType::Convenience, ShopType::Errand, ShopType::SameDay};

/// A card with little padding, which joins the box before it is filled with the content.
QFrame* addDenseCard(QBoxLayout* box, const QString& name, const LayoutItem& content, int stretch = 0)
{
    auto* card = makeNamed<QFrame>(name);
    setLook(card, Look::Card);
    box->addWidget(card, stretch);
    fill(card, content);
    // The margins come after fill(), because a fresh card has no layout whose margins could be
    // set.
    card->layout()->setContentsMargins(Spacing * 3 / 2, Spacing, Spacing * 3 / 2, Spacing);
    return card;
}

// Each caption gets the same width, which m_address is built with too, so that the fields of the
// rows begin at one edge.
QLayout* captioned(const QString& caption, const LayoutItems& fields)
{
    return makeRow(LayoutItems{withWidth(makeLabel({}, caption, Look::Muted), FieldCaption::Width)} + fields);
}

} // namespace

// Members are initialised in the order of the header, whatever the order here. That order matters:
// m_draft must exist before the tree and the box that are given parts of it, and m_address before
// the panel that is given the address fields.
TFRM_ACCEPT::TFRM_ACCEPT(EntryMode mode, QWidget* parent)
    : EntryWindow(parent)
    , GI_GUBUN(mode)
    , m_orderBox(new OrderBox)
    , m_phone(new PhoneField)
    , CLB_DIS(makeButton("CLB_DIS", {}, Look::Quiet, "geo-alt"))
    , m_address(new AddressFields({.captionWidth = FieldCaption::Width}))
    , m_remarks(new MemoField(this))
    , m_goods(new GoodsTree(m_draft.lines))
    , m_amounts(new AmountsBox(m_draft))
    , pnl_Cu_Old_Addr(new UsedAddressPanel(m_address, this))
    , CGB_DVRY_CHARGE(new FeeBreakdown)
    , m_actions(new ActionBar)
    , cxPageControl1(makeTabs("cxPageControl1"))
{
    setObjectName("FRM_ACCEPT");
    // Each box joins the window before what it holds, and the pages are made on their sheets: under a style sheet
    // every move of a widget to another parent restyles all below it, at each level that it is moved up.
    layOut();
    addPages();
    connectOrderFields();
    connectCustomer();
    connectAddress();
    connectGoods();
}

TFRM_ACCEPT::~TFRM_ACCEPT()
{
    // The members still exist while this body runs. The base class deletes the remaining children
    // only after m_draft is gone, and the menu page was given its lines and amounts.
    deletePanels(cxPageControl1);
}

// The tabs must be added in the order of the Page enum, because its values are cast to tab indexes
// and back. Page::Address is 3, for example, so the address page has to be the fourth tab. A new
// page needs its place in both.
void TFRM_ACCEPT::addPages()
{
    addFirstPages(cxPageControl1, {[this](QWidget* sheet) {
                                       return m_storePage =
                                                  new StorePage(ListedShopTypes, StorePage::KindColumn::Hidden, sheet);
                                   },
                                   [this](QWidget* sheet) { return m_groupPage = new GroupPage(sheet); },
                                   [this](QWidget* sheet) { return m_customerPage = new CustomerPage({}, sheet); },
                                   [this](QWidget* sheet) { return m_addressPage = new AddressPage({}, sheet); }});
    addTab(cxPageControl1, "menuSheet", "메뉴판", [this](QWidget* sheet) {
        // The page gets a function and not a finished Sale, because the store, the take-out state
        // and the customer's age check can change while the page lives.
        return m_menuPage = new MenuPage(
                   m_draft.lines, m_draft.amounts, [this] { return sale(); }, sheet);
    });
    if (isModifyWindow()) {
        addTab(cxPageControl1, "cxTabSheet11", "상세이력", m_historyPage = new HistoryPage);
        addTab(cxPageControl1, "cxTabSheet9", "페이송금", m_payPage = new PayTransferPage);
        addTab(cxPageControl1, "cxTabSheet10", "배송원배차", m_riderPage = new RiderPage);
        // The tab is hidden and not left out, so that the indexes of the tabs after it still match
        // their Page values.
        offerPage(Page::Stores, false);
        connectGuarded(m_riderPage, &RiderPage::riderChosen, this, "func_Change_Status", [this](const QString& rider) {
            // A chosen rider takes the same way as a button: act() drops it while another action
            // runs, and closes the window once the work is done.
            act({.kind = ActionKind::Change, .status = OrderStatus::Dispatched, .rider = rider});
        });
    }
    // Connected after the tabs are in place, because adding the first tab and hiding the current
    // one change the current index, which would already run the handler.
    connectGuarded(cxPageControl1, &QTabWidget::currentChanged, this, "cxPageControl1Change",
                   &TFRM_ACCEPT::cxPageControl1Change);
    // Another click on its tab refreshes a page, and brings the menu popup back.
    connectGuarded(cxPageControl1, &QTabWidget::tabBarClicked, this, "cxPageControl1Change", [this](int index) {
        // The click is reported before the tab turns. For a click on another tab the indexes
        // therefore differ here, and the handler runs once, through currentChanged.
        if (index == cxPageControl1->currentIndex())
            cxPageControl1Change(index);
    });
}

void TFRM_ACCEPT::layOut()
{
    CLB_DIS->setMinimumWidth(DistanceWidth);
    CLB_DIS->setToolTip("고객이용 주소내역");
    // The boxes stand in the window before they are filled, in the order of the fields, which is that of Tab.
    QBoxLayout* formColumn = makeColumn({});
    QWidget* form = makePanel("cxGroupBox1", formColumn);
    form->setMinimumWidth(NarrowestForm);
    form->setMaximumWidth(WidestForm);
    // Ignored takes the form's size hint out of the reckoning, so that the 5 to 6 shares decide
    // within the limits. Of 1100 pixels the form gets 500; of 1600 it would get 727 and is held at
    // 640.
    form->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QBoxLayout* side = makeColumn({});
    fill(this, makeRow({grow(form, 5), grow(side, 6)}));

    formColumn->addWidget(m_orderBox);
    pnlCustArea = addDenseCard(formColumn, "pnlCustArea",
                               makeColumn({captioned("고객전화", {grow(m_phone), CLB_DIS}), m_address,
                                           captioned("특이사항", {grow(m_remarks)})}));
    addDenseCard(formColumn, {}, makeColumn({grow(m_goods), m_amounts}), 1);

    // The buttons come before the pages, so that Tab leads from the form straight to them.
    side->setDirection(QBoxLayout::BottomToTop);
    side->addWidget(m_actions);
    side->addWidget(CGB_DVRY_CHARGE);
    addDenseCard(side, {}, cxPageControl1, 1);
    // Focus given to the window goes on to the phone for a new order and to the pages when
    // modifying. The cast gives both branches one pointer type.
    setFocusProxy(isModifyWindow() ? static_cast<QWidget*>(cxPageControl1) : m_phone);
}

void TFRM_ACCEPT::connectOrderFields()
{
    connectGuarded(m_storePage, &StorePage::storeChosen, this, "proc_St_Setting", &TFRM_ACCEPT::changeStore);
    // The group counts in both the cooking time and the fee. In the modify window
    // proc_Cooking_Time() leaves the time as it is.
    connectGuarded(m_groupPage, &GroupPage::groupChosen, this, "proc_Delivery_Charge", [this] {
        proc_Cooking_Time();
        proc_Delivery_Charge();
    });
    connectGuarded(m_orderBox, &OrderBox::orderTypeChosen, this, "CRB_ORDClick", &TFRM_ACCEPT::proc_Ord_Kind_Change);
    connectGuarded(m_orderBox, &OrderBox::countChanged, this, "proc_Delivery_Charge",
                   &TFRM_ACCEPT::proc_Delivery_Charge);
    connect(m_orderBox, &OrderBox::breakdownRequested, this,
            [this] { CGB_DVRY_CHARGE->showText(m_feeAsker.fee().breakdown); });
    connectGuarded(m_actions, &ActionBar::triggered, this, "FRM_ACCEPT", &TFRM_ACCEPT::act);
}

void TFRM_ACCEPT::connectCustomer()
{
    connectGuarded(m_phone, &PhoneField::searchRequested, this, "proc_Cust_Search", &TFRM_ACCEPT::proc_Cust_Search);
    connectGuarded(m_customerPage, &CustomerPage::saveRequested, this, "proc_Cust_Save",
                   [this] { m_customerPage->proc_Cust_Save(m_draft.storeCode, m_phone->phone()); });
    connect(m_customerPage, &CustomerPage::orderChosen, this, &EntryWindow::modifyRequested);
    // Marks the address as the customer's, so that proc_Cust_Search() removes it when it finds
    // somebody else.
    connect(pnl_Cu_Old_Addr, &UsedAddressPanel::addressChosen, this, [this] { m_addressIsCustomers = true; });
    onClick(CLB_DIS, this, [this] {
        // loadSidePages() covers the phone when the order's store is not in ST_LIST; the
        // customer's used addresses are then not offered either.
        if (!m_phone->isCovered())
            pnl_Cu_Old_Addr->offerAt(pnlCustArea);
    });
}

void TFRM_ACCEPT::connectAddress()
{
    for (const auto change : {&AddressFields::addressChanged, &AddressFields::detailFinished})
        connectGuarded(m_address, change, this, "proc_Delivery_Charge", &TFRM_ACCEPT::proc_Delivery_Charge);
    // Drops the last fee answer and the distance, but unlike forgetFee() leaves the order box and
    // the breakdown as they are.
    connect(m_address, &AddressFields::cleared, this, [this] {
        m_feeAsker = {};
        CLB_DIS->setText(distanceText({}));
    });
    connect(m_address, &AddressFields::searchRequested, this, &TFRM_ACCEPT::proc_Show_Addr_Page);
    // Without the page change, which would start the finder and take the focus to its search line.
    const auto turnToAddressPage = [this] {
        // Only the signals of the tab widget itself are held back; its inner tab bar still turns
        // the page.
        const QSignalBlocker quiet(cxPageControl1);
        showPage(Page::Address);
    };
    connect(m_address, &AddressFields::keypadRequested, this, [this, turnToAddressPage] {
        turnToAddressPage();
        m_addressPage->showKeypad();
    });
    connectGuarded(m_address, &AddressFields::mapRequested, this, "CBT_MAPClick", [this, turnToAddressPage] {
        const Position customer = m_address->address().position();
        if (customer.isKnown())
            turnToAddressPage();
        m_addressPage->showCustomerOnMap(customer, m_storePosition);
    });
    connect(m_addressPage, &AddressPage::placeChosen, this, [this](const TMSG_ADDR& place) {
        // A place from the finder was chosen for this order, so it stays when the phone turns out
        // to belong to another customer. The flag must be cleared whichever way the old address
        // came in.
        m_addressIsCustomers = false;
        m_address->proc_Set_Addr_Data(place);
    });
    connect(m_addressPage, &AddressPage::keyPressed, m_address, &AddressFields::pressKey);
    connect(m_addressPage, &AddressPage::keypadClosed, this,
            [this] { showPage(isModifyWindow() ? Page::Customer : Page::Stores); });
}

void TFRM_ACCEPT::connectGoods()
{
    connect(m_goods, &GoodsTree::linesEdited, this, &TFRM_ACCEPT::takeEditedLines);
    // For lines added outside the tree, which has to be refreshed to show them. Edits made in the
    // tree itself go straight to takeEditedLines().
    const auto showAddedLines = [this] {
        pnl_Cu_Old_Addr->hide();
        m_goods->refresh();
        takeEditedLines();
    };
    connect(m_menuPage, &MenuPage::linesEdited, this, showAddedLines);
    connectGuarded(m_customerPage, &CustomerPage::goodsChosen, this, "CTV_CUST_GOODSCellClick",
                   [this, showAddedLines](const PastGoods& goods) {
                       // When nothing was added, the amounts are not reckoned again and the order
                       // does not count as changed.
                       if (proc_Add_Goods(m_draft.lines, sale(), UnitStep::Add, {goods.goodsNo, goods.optionNos}))
                           showAddedLines();
                   });
    connect(m_menuPage, &MenuPage::amountsEdited, this, &TFRM_ACCEPT::proc_Charge);
    connect(m_amounts, &AmountsBox::amountsEdited, this, &TFRM_ACCEPT::proc_Charge);
    connectGuarded(m_amounts, &AmountsBox::payConfirmed, this, "CCR_PRE_AMTExit", [this] {
        const QString balance = formatAmount(m_customerPage->customer().payBalance);
        // An empty complaint means that the balance will do. Otherwise the operator is told and
        // taken to the customer's page, while the amount entered stays in the draft.
        if (const QString complaint = payBalanceComplaint(balance, m_draft.amounts.fromPay); !complaint.isEmpty()) {
            ShowMsgBox(complaint);
            showPage(Page::Customer);
        }
    });
}

void TFRM_ACCEPT::showPage(Page page)
{
    cxPageControl1->setCurrentIndex(static_cast<int>(page));
}

void TFRM_ACCEPT::offerPage(Page page, bool offered)
{
    cxPageControl1->setTabVisible(static_cast<int>(page), offered);
}

void TFRM_ACCEPT::cxPageControl1Change(int index)
{
    const auto page = static_cast<Page>(index);
    if (page == Page::Groups)
        m_groupPage->proc_Group_Refresh();
    if (page == Page::Address)
        m_addressPage->proc_Show_Addr_Page();
    if (page == Page::Menu)
        m_menuPage->activate();
    if (page == Page::Address || page == Page::Menu)
        pnl_Cu_Old_Addr->hide();
}

void TFRM_ACCEPT::proc_Show_Addr_Page()
{
    showPage(Page::Address);
    // Turning to the page starts the finder only if another page was showing, so the direct call
    // serves the case where it is already open. In the other case the finder is started twice in a
    // row.
    m_addressPage->proc_Show_Addr_Page();
}

void TFRM_ACCEPT::showBalances()
{
    // A window for new orders has no such page, and the call does nothing there.
    if (m_payPage)
        m_payPage->showBalances();
}
