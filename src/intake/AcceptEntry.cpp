// How TFRM_ACCEPT is prepared for an order, and how one entry leads to another.

#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/ACCEPTU.h"
#include "intake/AcceptPanels.h"
#include "session/StoreDetails.h"

#include <QScopedValueRollback>

using namespace intake;

namespace {

constexpr int DefaultCookingMinutes = 15;

// Whatever is neither same-day nor delivery counts as an errand, so a convenience store gives
// Errand.
QString orderTypeOf(const TST_LIST& store)
{
    if (store.SHOP_TYPE == ShopType::SameDay)
        return OrderType::SameDay;
    return store.SHOP_TYPE == ShopType::Delivery ? OrderType::Delivery : OrderType::Errand;
}

/// The type under which a loaded order is shown and saved. Only a store that is known here can overrule its own.
QString orderTypeOf(const LoadedOrder& order)
{
    if (order.state.sameDay)
        return OrderType::SameDay;
    const TST_LIST* store = ST_LIST.find(order.draft.storeCode);
    if (!store || ShopType::isQuickKind(store->SHOP_TYPE))
        return order.draft.terms.orderType;
    // The store decides here, not the stored type. A delivery store's order marked as take-out
    // becomes Takeout, but the mark changes nothing for a store that yields Errand.
    const QString type = orderTypeOf(*store);
    return type == OrderType::Delivery && order.markedTakeout ? OrderType::Takeout : type;
}

} // namespace

void TFRM_ACCEPT::reset(LandNumberOrder keys)
{
    // Comes first, because clearing the fields below can set off the signals that ask for a fee.
    GB_CAL_CHARGE = false;
    GB_GOODS = false;
    // Has to be emptied before the tree and the amounts box are refreshed, as they show what it
    // holds.
    m_draft = {};
    m_loaded.reset();
    m_storePosition = {};
    m_addressAside.reset();
    m_addressIsCustomers = false;
    showPage(isModifyWindow() ? Page::History : Page::Stores);

    m_orderBox->reset();
    forgetFee();
    m_phone->reset();
    m_phone->setEnabled(true);
    m_address->reset();
    m_remarks->reset();
    pnl_Cu_Old_Addr->reset();
    m_goods->refresh();
    m_amounts->refresh();
    m_amounts->limitPayments({});
    m_amounts->showDiscounts({});
    // If loading an order fails, the window is left in this state, with nothing but closing on
    // offer.
    m_actions->showGroup(closeButtonOnly());
    m_groupPage->reset();
    m_customerPage->reset();
    m_addressPage->reset(keys);
    m_menuPage->reset();
    if (isModifyWindow()) {
        m_historyPage->reset();
        m_payPage->reset();
        m_riderPage->reset();
    }
}

void TFRM_ACCEPT::proc_Init()
{
    m_storePage->proc_InitStGrid();
    // The argument is worked out before startNewOrder() clears the draft, so the store of the
    // previous entry can be proposed again.
    startNewOrder(m_storePage->storeToStartWith(m_draft.storeCode), {}, LandNumberOrder::ZeroLast);
}

void TFRM_ACCEPT::proc_Acc_init(const IncomingCall& call)
{
    m_storePage->proc_InitStGrid();
    startNewOrder(call.storeCode, call.customerPhone, LandNumberOrder::ZeroFirst);
    // Comes after startNewOrder(), whose page it replaces. A store that is unknown or not in
    // normal state keeps the page that was reached there.
    const TST_LIST* store = ST_LIST.find(call.storeCode);
    if (store && store->DATA_STAUS == DataStatus::Normal)
        showPage(Page::Groups);
}

// The order of the steps matters: the store and the phone must be set before the look-up, which
// searches by both, and the fee comes last because it needs the store's position and the address.
void TFRM_ACCEPT::startNewOrder(const QString& storeCode, const QString& phone, LandNumberOrder keys)
{
    reset(keys);
    m_draft.storeCode = storeCode;
    m_phone->setPhone(phone);
    proc_St_Setting();
    proc_Cust_Search();
    // Switched on only now, so that the whole preparation asks for one fee and not for one with
    // each field that is filled.
    GB_CAL_CHARGE = true;
    proc_Delivery_Charge();
}

void TFRM_ACCEPT::proc_Init(const OrderToModify& listed)
{
    reset();
    const std::optional<LoadedOrder> order = proc_Load_Ord_Data(listed);
    if (!order)
        return;
    showOrder(listed, *order);
    loadSidePages(listed, *order);

    // Only now can anything be saved.
    m_loaded = order;
    const ButtonGroup buttons = buttonsFor(order->state);
    m_actions->showGroup(buttons);
    m_historyPage->showStage(buttons.stage);
    if (buttons.stage.isEmpty())
        ShowMsgBox("수정할 수 없는 상태의 주문입니다.\n" + order->state.status);
    // No fee is asked for here, unlike in startNewOrder(): the stored one stands until the
    // operator changes something that bears on it.
    GB_CAL_CHARGE = true;
}

/// The store's and the customer's defaults come first, and the order's own values over them.
void TFRM_ACCEPT::showOrder(const OrderToModify& listed, const LoadedOrder& order)
{
    const OrderDraft& stored = order.draft;
    // Only the store code is set at first, because the store's settings and the look-up need it;
    // the whole draft follows once their defaults are in place.
    m_draft.storeCode = stored.storeCode;
    proc_St_Setting();
    m_phone->setPhone(stored.phone);
    m_phone->setCoverPhone(order.publicPhone);
    proc_Cust_Search();
    proc_Ord_Kind_Change(orderTypeOf(order));

    m_draft = stored;
    // Replaces the position that proc_St_Setting() took from ST_LIST, which has none for a store
    // that is not listed.
    m_storePosition = order.storePosition;
    m_orderBox->showOrder(order);
    // GB_CAL_CHARGE is still off since reset(), so filling in the group and the address cannot
    // replace the stored fee.
    showFee(order.fee);
    m_groupPage->setGroup(stored.group);
    m_address->setAddress(stored.address);
    // The look-up above may have set this, but the address now shown is the order's own and must
    // outlast a change of customer.
    m_addressIsCustomers = false;
    m_remarks->setText(stored.remarks);
    m_goods->refresh();
    m_amounts->refresh();
    m_amounts->limitPayments(paymentsOfPath(stored.terms.path));
    if (stored.amounts.discount > 0)
        m_amounts->showDiscounts(proc_Load_Discount(listed));
}

void TFRM_ACCEPT::loadSidePages(const OrderToModify& listed, const LoadedOrder& order)
{
    const QString orderType = m_orderBox->orderType();
    m_riderPage->proc_Rider_List({.orderNo = order.orderNo, .storeCode = m_draft.storeCode});
    m_historyPage->proc_Load_Ord_Hist({order.orderNo, listed.sourceCode(), orderType});
    m_payPage->proc_Load_Pay_Recv(order.orderNo);

    const bool foreign = !ST_LIST.contains(m_draft.storeCode);
    m_orderBox->setDisabled(foreign);
    m_phone->setDisabled(foreign);
    m_phone->setCovered(foreign);
    offerPage(Page::Pay, !foreign);
    offerPage(Page::Riders, !order.state.takeout);
    // For a store not in ST_LIST a delivery opens on the riders, whereas a take-out or a same-day
    // order opens on the history. Take-outs have no riders tab to turn to.
    const bool onlyToDispatch = foreign && !order.state.takeout && orderType != OrderType::SameDay;
    showPage(onlyToDispatch ? Page::Riders : Page::History);
}

void TFRM_ACCEPT::changeStore(const QString& storeCode)
{
    if (storeCode == m_draft.storeCode)
        return;
    if (!m_draft.lines.empty()
        && !askYesNo("등록된 상품이 있습니다.\r\n가맹점을 변경하시면 등록된 상품이 사라집니다.\r\n변경하시겠습니까?"))
        return;
    // Goods, amounts and payment all go with the old store. The phone and the address are held by
    // their panels and stay.
    m_draft = {.storeCode = storeCode};
    // Customers are looked up by store, so the same phone can yield another code. Without this the
    // address already entered would then be cleared.
    m_addressIsCustomers = false;
    m_goods->refresh();
    {
        // Setting up the store can change the order type, which may ask for a fee. That waits for
        // the single request at the end, after the look-up.
        const QScopedValueRollback noFeeYet(GB_CAL_CHARGE, false);
        forgetFee();
        proc_St_Setting();
    }
    m_phone->setFocus();
    proc_Cust_Search();
    proc_Delivery_Charge();
}

void TFRM_ACCEPT::proc_St_Setting()
{
    session::proc_St_Favarity3(m_draft.storeCode);
    session::proc_Goods2(m_draft.storeCode);
    if (const TST_LIST* store = ST_LIST.find(m_draft.storeCode)) {
        m_storePosition = {store->ST_LNG_X, store->ST_LAT_Y};
        m_orderBox->setStore(*store);
        m_storePage->markStore(store->ST_CODE);
        // The groups must be listed before proc_Cooking_Time() below, which reads the chosen
        // group.
        m_groupPage->proc_Group_List(*store);
        m_customerPage->setShopType(store->SHOP_TYPE);
        m_addressPage->setStore(store->ST_CODE);
        proc_Cooking_Time();
        proc_Ord_Kind_Change(orderTypeOf(*store));
    }
    m_menuPage->reset();
    m_amounts->refresh();
    // Comes after the order type is set, since the buttons depend on it.
    if (!isModifyWindow())
        m_actions->showGroup(buttonsForNewOrder(m_orderBox->orderType()));
}

void TFRM_ACCEPT::proc_Ord_Kind_Change(const QString& orderType)
{
    const bool takeout = orderType == OrderType::Takeout;
    m_orderBox->setOrderType(orderType);
    m_amounts->setPaymentsVisible(orderType != OrderType::SameDay);
    // m_addressAside has a value just while the order is a take-out. Equal sides mean that no
    // address has to move: from Delivery to Errand both are false, and neither the fee nor the
    // prices are renewed here.
    if (takeout == m_addressAside.has_value())
        return;

    if (takeout) {
        // emplace() stores the full address and returns a reference to it; only the copy loses its
        // choice, so the original can come back later.
        OrderAddress address = m_addressAside.emplace(m_address->address());
        address.clearChoice();
        m_address->setAddress(address);
        pnl_Cu_Old_Addr->hide();
        forgetFee();
    } else {
        // An address that was chosen meanwhile is the newer one.
        if (!m_address->address().position().isKnown())
            m_address->setAddress(*m_addressAside);
        m_addressAside.reset();
        proc_Delivery_Charge();
    }
    // The menu's prices are asked for through sale(), whose take-out flag has just changed.
    m_menuPage->refreshPrices();
}

void TFRM_ACCEPT::proc_Cust_Search()
{
    // Read before the search, which replaces the customer.
    const QString previous = m_customerPage->customer().code;
    if (!m_customerPage->proc_Cust_Search(m_draft.storeCode, m_phone->phone()))
        return;
    const Customer customer = m_customerPage->customer();
    // If nobody was known before and nobody is found now, the name is left alone, so one typed by
    // hand survives.
    if (!customer.code.isEmpty() || !previous.isEmpty())
        m_orderBox->setCustomerName(customer.name);
    // The flag is cleared only when the code differs, because && skips the exchange otherwise. The
    // same customer found again keeps the address and the mark.
    if (customer.code != previous && std::exchange(m_addressIsCustomers, false)) {
        m_address->reset();
        // Puts an empty address in place and does not reset the optional, whose having a value
        // tells that the order is a take-out.
        if (m_addressAside)
            m_addressAside.emplace();
        forgetFee();
    }

    // Has to be read before the list is loaded, which may fill in an address. Only one that
    // appears through the list is marked as the customer's.
    const bool hadAddress = m_address->address().position().isKnown();
    pnl_Cu_Old_Addr->proc_Cust_Addr_List(m_draft.storeCode, customer.code);
    m_addressIsCustomers |= !hadAddress && pnl_Cu_Old_Addr->hasAddresses();
    m_addressPage->showFinder();
    if (!isModifyWindow())
        turnToNextStep();
}

// turnToNextStep() sets the flag while the window is hidden. The exchange clears it, so showing
// the window again does not offer the list a second time.
void TFRM_ACCEPT::showEvent(QShowEvent*)
{
    // The list of a caller's addresses can be placed only once the window has its size.
    if (std::exchange(m_addressesToOffer, false))
        QMetaObject::invokeMethod(
            this, [this] { pnl_Cu_Old_Addr->offerAt(pnlCustArea); }, Qt::QueuedConnection);
}

/// After a look-up, a new customer needs an address and a known one goods.
void TFRM_ACCEPT::turnToNextStep()
{
    if (pnl_Cu_Old_Addr->hasAddresses())
        m_customerPage->showPastGoods();
    // A window that is being prepared opens on a page of its own.
    m_addressesToOffer = isHidden();
    if (isHidden())
        return;
    if (!pnl_Cu_Old_Addr->hasAddresses()) {
        proc_Show_Addr_Page();
        return;
    }
    pnl_Cu_Old_Addr->offerAt(pnlCustArea);
    showPage(USER_SET.MenuPopup == "Y" ? Page::Menu : Page::Customer);
}

void TFRM_ACCEPT::proc_Cooking_Time()
{
    const TST_LIST* store = ST_LIST.find(m_draft.storeCode);
    if (store && !isModifyWindow()) {
        m_orderBox->proc_Cooking_Time(func_Group_Delay(m_groupPage->group()),
                                      toInt(store->READY_TIME, DefaultCookingMinutes));
    }
}

void TFRM_ACCEPT::proc_Delivery_Charge()
{
    const DeliveryTerms terms = m_orderBox->terms();
    if (!GB_CAL_CHARGE || terms.orderType == OrderType::Takeout)
        return;
    m_orderBox->awaitBaseFee();
    const FeeAsker::Outcome outcome = m_feeAsker.ask({.storeCode = m_draft.storeCode,
                                                      .group = m_groupPage->group(),
                                                      .start = m_storePosition,
                                                      .destination = m_address->address(),
                                                      .countClass = terms.countClass,
                                                      .sameDay = terms.orderType == OrderType::SameDay});
    // When nothing was asked, the fee on display stays. A failure is shown after showFee(), so
    // that the fee does not overwrite it.
    if (outcome != FeeAsker::Outcome::NotAsked)
        showFee(m_feeAsker.fee());
    if (outcome == FeeAsker::Outcome::Failed)
        m_orderBox->showFeeFailure();
}

void TFRM_ACCEPT::showFee(const Fee& fee)
{
    m_orderBox->showFee(fee);
    CLB_DIS->setText(distanceText(fee.metres));
    CGB_DVRY_CHARGE->showText(fee.breakdown);
}

void TFRM_ACCEPT::forgetFee()
{
    // The asker is emptied along with the display, because checkedDraft() takes the breakdown to
    // be saved from it.
    m_feeAsker = {};
    showFee({});
}

void TFRM_ACCEPT::proc_Charge()
{
    // The qualifier is needed, since the method's own name hides the function in the namespace.
    intake::proc_Charge(m_draft.amounts, m_draft.lines, collecting());
    m_amounts->refresh();
    // Set for a mere change of the amounts too; func_Modify_Order() passes it on as
    // GoodsChanged::Yes.
    GB_GOODS = true;
}

void TFRM_ACCEPT::takeEditedLines()
{
    chargeEditedLines(m_draft.amounts, m_draft.lines, collecting());
    m_amounts->refresh();
    GB_GOODS = true;
}

Collecting TFRM_ACCEPT::collecting() const
{
    // Every parcel is stored as prepaid, which says nothing of its amount.
    const bool prepaid = m_draft.payment == Payment::Prepaid && m_orderBox->orderType() != OrderType::SameDay;
    // A prepaid delivery being modified gives ZeroStaysZero; the same delivery as a new order, or
    // a prepaid parcel in either window, gives AsComputed.
    return isModifyWindow() && prepaid ? Collecting::ZeroStaysZero : Collecting::AsComputed;
}

Sale TFRM_ACCEPT::sale() const
{
    // The type comes from the order box, because m_draft.terms does not follow the panel during
    // the entry.
    return {.storeCode = m_draft.storeCode,
            .takeout = m_orderBox->orderType() == OrderType::Takeout,
            .adultVerifiedOn = m_customerPage->customer().verifiedAt};
}
