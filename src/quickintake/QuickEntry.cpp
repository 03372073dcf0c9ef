// How TFRM_ACCEPT_QUICK is prepared for an order, and what its buttons do.

#include "core/Guard.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/AcceptPanels.h"
#include "intake/actions/OrderActions.h"
#include "quickintake/ACCEPT_QUICKU.h"
#include "quickintake/QuickForm.h"
#include "quickintake/QuickSave.h"
#include "quickintake/TripEndBlock.h"
#include "session/StoreDetails.h"
#include "widgets/DisableGuard.h"

#include <QScopedValueRollback>

using namespace intake;
using namespace quick;

namespace {

/// The fee is not asked for orders of this path.
const QString PathWithoutFee = "1021";

ButtonGroup newOrderButtons()
{
    return {"CGB_ACC",
            {{"CBT_ACCEPT", "접수", {ActionKind::Accept, OrderStatus::Received}},
             {"CBT_REQ", "문의", {ActionKind::Accept, OrderStatus::Inquiry}},
             {"CBT_CLOSE", "닫기", {ActionKind::Close}}}};
}

bool hasChosenAddress(const OrderAddress& address)
{
    return !address.place.ADDR_4.isEmpty() || !address.place.ADDR_6.isEmpty();
}

} // namespace

void TFRM_ACCEPT_QUICK::reset(LandNumberOrder keys)
{
    GB_CAL_CHARGE = false;
    m_loaded.reset();
    m_addressesToOffer = false;
    forgetFee();
    m_phone->reset();
    m_start->reset();
    m_destination->reset();
    m_remarks->reset();
    pnl_Cu_Old_Addr->reset();
    CGB_DVRY_CHARGE->showText({});
    for (QWidget* entry : entryFields())
        entry->setEnabled(true);
    m_groupPage->reset();
    m_customerPage->reset();
    m_addressPage->reset(keys);
    m_historyPage->reset();
    m_payPage->reset();
    m_riderPage->reset();
    m_actions->showGroup(isModifyWindow() ? closeButtonOnly() : newOrderButtons());
}

void TFRM_ACCEPT_QUICK::proc_Init()
{
    reset();
    m_form->reset();
    m_storePage->proc_InitStGrid();
    m_storeCode = m_storePage->storeToStartWith(m_storeCode, FirstStore::OwnOrMain);
    applyStore(StoreFetch::AddressesAndGoods);
    GB_CAL_CHARGE = true;
    proc_Delivery_Charge();
    proc_Addr_Panel();
    showPageQuietly(Page::Stores);
}

void TFRM_ACCEPT_QUICK::proc_Acc_init(const IncomingCall& call)
{
    reset(LandNumberOrder::ZeroFirst);
    m_form->resetForCall();
    m_storePage->proc_InitStGrid();
    m_storeCode = call.storeCode;
    applyStore(StoreFetch::AddressesAndGoods);
    m_phone->setPhone(call.customerPhone);
    proc_Cust_Search();
    const TST_LIST* store = ST_LIST.find(call.storeCode);
    showPageQuietly(store && store->DATA_STAUS == DataStatus::Normal ? Page::Groups : Page::Stores);
    GB_CAL_CHARGE = true;
    proc_Delivery_Charge();
}

void TFRM_ACCEPT_QUICK::proc_Init(const OrderToModify& listed)
{
    reset();
    m_form->reset();
    showPageQuietly(Page::History);
    // Until the whole order is here, the window offers nothing but closing.
    const std::optional<LoadedQuickOrder> order = loadQuickOrder(listed);
    if (!order)
        return;
    showOrder(*order);
    loadSidePages(*order);
    m_loaded = order;
    const ButtonGroup buttons = quickButtonsFor(*order);
    m_actions->showGroup(buttons);
    m_historyPage->showStage(buttons.stage);
    if (buttons.stage.isEmpty())
        ShowMsgBox("수정할 수 없는 상태의 주문입니다.\n" + order->origin.status);
    GB_CAL_CHARGE = true;
}

/// The store's and the customer's defaults come first, and the order's own values over them.
void TFRM_ACCEPT_QUICK::showOrder(const LoadedQuickOrder& order)
{
    const QuickDraft& stored = order.draft;
    m_storeCode = stored.storeCode;
    applyStore();
    m_groupPage->setGroup(stored.group);
    m_phone->setPhone(stored.phone);
    m_phone->setCoverPhone(order.coverPhone);
    proc_Cust_Search();

    m_form->showOrder(order);
    m_remarks->setText(stored.remarks);
    m_start->setTripEnd(stored.start);
    m_destination->setTripEnd(stored.destination);
    CLB_DIS->setText(distanceText(order.metres));
    m_feeAsker = {};
}

void TFRM_ACCEPT_QUICK::loadSidePages(const LoadedQuickOrder& order)
{
    const QString orderNo = order.origin.orderNo;
    m_riderPage->proc_Rider_List({.orderNo = orderNo});
    m_historyPage->proc_Load_Ord_Hist({orderNo, QString::number(static_cast<int>(order.source)), order.draft.service});
    m_payPage->proc_Load_Pay_Recv(orderNo);

    // An order of another's store shows the number that its store gives out, and is worked from the rider page.
    const bool own = ST_LIST.contains(m_storeCode);
    for (QWidget* entry : entryFields())
        entry->setEnabled(own);
    m_phone->setCovered(!own);
    offerPage(Page::Pay, own);
    offerPage(Page::Riders, !own || !order.carriedByStore);
    showPageQuietly(own ? Page::History : Page::Riders);
}

/// The whole entry beside the pages: what a foreign store's order does not let the operator change.
std::array<QWidget*, 7> TFRM_ACCEPT_QUICK::entryFields() const
{
    return {m_form, m_phone, CLB_DIS, m_start, btnStartEndAddrChg, m_destination, m_remarks};
}

void TFRM_ACCEPT_QUICK::changeStore(const QString& storeCode)
{
    if (storeCode == m_storeCode)
        return;
    // The destination stays with the order; only the store's part changes.
    const TripEnd destination = m_destination->tripEnd();
    m_storeCode = storeCode;
    {
        const QScopedValueRollback noFeeYet(GB_CAL_CHARGE, false);
        applyStore();
        proc_Cust_Search();
        m_destination->setTripEnd(destination);
    }
    proc_Delivery_Charge();
}

void TFRM_ACCEPT_QUICK::applyStore(StoreFetch fetch)
{
    session::proc_St_Favarity3(m_storeCode);
    if (fetch == StoreFetch::AddressesAndGoods)
        session::proc_Goods2(m_storeCode);
    const TST_LIST* store = ST_LIST.find(m_storeCode);
    if (!store) {
        m_form->setStoreName({});
        return;
    }
    m_form->setStore(*store);
    m_storePage->markStore(store->ST_CODE);
    m_groupPage->proc_Group_List(*store);
    m_addressPage->setStore(store->ST_CODE);
    m_payPage->showBalances();
    startAtStore();
}

/// Until an address is chosen for it, the start is the store's position.
void TFRM_ACCEPT_QUICK::startAtStore()
{
    const TST_LIST* store = ST_LIST.find(m_storeCode);
    OrderAddress start = m_start->address()->address();
    if (!store || hasChosenAddress(start))
        return;
    start.place.ADDR_LAT_X = store->ST_LNG_X;
    start.place.ADDR_LAT_Y = store->ST_LAT_Y;
    m_start->address()->setAddress(start);
}

void TFRM_ACCEPT_QUICK::proc_Cust_Search()
{
    if (!m_customerPage->proc_Cust_Search(m_storeCode, m_phone->phone()))
        return;
    const Customer customer = m_customerPage->customer();
    m_form->setPayBalance(customer.payBalance);
    const bool hadDestination = m_destination->address()->address().position().isKnown();
    pnl_Cu_Old_Addr->proc_Cust_Addr_List(m_storeCode, customer.code);
    m_addressPage->showFinder();
    if (!hadDestination && pnl_Cu_Old_Addr->hasAddresses())
        proc_Delivery_Charge();
    if (isModifyWindow())
        return;
    if (!pnl_Cu_Old_Addr->hasAddresses())
        return proc_Addr_Panel();
    offerUsedAddresses();
    showPageQuietly(Page::Customer);
}

void TFRM_ACCEPT_QUICK::proc_Delivery_Charge()
{
    // Without a destination nothing is asked, not even whether the count is a number.
    const OrderAddress destination = m_destination->address()->address();
    if (!GB_CAL_CHARGE || !hasCoordinates(destination.position()) || m_form->path() == PathWithoutFee)
        return;
    const std::optional<QString> count = m_form->checkedCount();
    if (!count)
        return;
    const FeeAsker::Outcome outcome = m_feeAsker.ask({.storeCode = m_storeCode,
                                                      .group = m_groupPage->group(),
                                                      .start = m_start->address()->address().position(),
                                                      .destination = destination,
                                                      .countClass = *count});
    if (outcome == FeeAsker::Outcome::NotAsked)
        return;
    showFee();
    if (outcome == FeeAsker::Outcome::Failed)
        m_form->showFeeFailure();
}

void TFRM_ACCEPT_QUICK::showFee()
{
    const Fee& fee = m_feeAsker.fee();
    m_form->showFee(fee.amount, fee.surcharge);
    CLB_DIS->setText(distanceText(fee.metres));
    CGB_DVRY_CHARGE->showText(fee.breakdown);
}

void TFRM_ACCEPT_QUICK::forgetFee()
{
    m_feeAsker = {};
    CLB_DIS->setText(distanceText({}));
}

void TFRM_ACCEPT_QUICK::act(const OrderAction& action)
{
    if (m_acting)
        return;
    if (action.kind == ActionKind::Close || runAction(action))
        proc_Close_Acc();
}

/// True when the window has done its work.
bool TFRM_ACCEPT_QUICK::runAction(const OrderAction& action)
{
    const QScopedValueRollback acting(m_acting, true);
    // Losing the focus to a message box must not ask for another fee.
    const QScopedValueRollback keepFee(GB_CAL_CHARGE, false);
    const DisableGuard noSecondClick(m_actions);
    if (action.kind == ActionKind::Accept) {
        const std::optional<QuickDraft> draft = checkedDraft();
        return draft && saveQuickOrder(*draft, action.status).has_value();
    }
    if (!m_loaded)
        return false;
    const ActionTarget target{.orderNo = m_loaded->origin.orderNo,
                              .status = m_loaded->origin.status,
                              .save = [this] { return func_Ord_Modify(); },
                              .showRiders = [this] { showPage(Page::Riders); },
                              .printLabel = [] {}};
    return performAction(action, target) == AfterAction::CloseWindow;
}

void TFRM_ACCEPT_QUICK::proc_Close_Acc()
{
    GB_CAL_CHARGE = false;
    pnl_Cu_Old_Addr->hide();
    emit closed();
}

/// All that is entered, unless something is wrong with it, which the operator is then told.
std::optional<QuickDraft> TFRM_ACCEPT_QUICK::checkedDraft()
{
    QuickDraft draft{.storeCode = m_storeCode,
                     .phone = m_phone->phone(),
                     .start = m_start->tripEnd(),
                     .destination = m_destination->tripEnd(),
                     .remarks = m_remarks->text(),
                     .group = m_groupPage->group(),
                     .feeBreakdown = m_feeAsker.fee().breakdown};
    m_form->fill(draft);
    if (const std::optional<QuickProblem> problem = checkQuickInput(draft)) {
        ShowMsgBox(problem->message);
        if (problem->field == QuickProblem::Field::Store && !isModifyWindow())
            showPage(Page::Stores);
        else if (problem->field == QuickProblem::Field::Detail)
            m_destination->address()->focusDetail();
        else
            m_form->focusField(problem->field);
        return std::nullopt;
    }
    return draft;
}

bool TFRM_ACCEPT_QUICK::func_Ord_Modify()
{
    const std::optional<QuickDraft> draft = checkedDraft();
    return draft && saveQuickModify(*draft, m_loaded->origin);
}
