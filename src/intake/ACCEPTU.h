#pragma once

#include "intake/address/AddressPageOptions.h"
#include "intake/order/LoadedOrder.h"
#include "intake/pool/EntryWindow.h"

class QPushButton;
class QTabWidget;

namespace intake {
class ActionBar;
class AddressFields;
class AddressPage;
class AmountsBox;
class CustomerPage;
class FeeBreakdown;
class GoodsTree;
class GroupPage;
class HistoryPage;
class MemoField;
class MenuPage;
class OrderBox;
class PayTransferPage;
class PhoneField;
class RiderPage;
class StorePage;
class UsedAddressPanel;
struct Sale;
} // namespace intake

/// The entry window for delivery, take-out, errand and same-day orders: the order's form at the left, and at the right
/// the pages that help to fill it in. It only lets its panels talk to each other: ACCEPTU.cpp lays them out and
/// connects them, AcceptEntry.cpp prepares and follows the entry, and AcceptActions.cpp saves it.
class TFRM_ACCEPT : public intake::EntryWindow {
    Q_OBJECT

public:
    explicit TFRM_ACCEPT(intake::EntryMode mode, QWidget* parent = nullptr);
    ~TFRM_ACCEPT() override;

    void proc_Init() override;
    void proc_Acc_init(const intake::IncomingCall& call) override;
    void proc_Init(const intake::OrderToModify& order) override;
    void proc_Close_Acc() override;
    void showBalances() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// A window for new orders has the first five, the modify window all but the first.
    enum class Page { Stores, Groups, Customer, Address, Menu, History, Pay, Riders };

    void addPages();
    void layOut();
    void connectOrderFields();
    void connectCustomer();
    void connectAddress();
    void connectGoods();
    bool isModifyWindow() const { return GI_GUBUN == intake::EntryMode::Modify; }
    void showPage(Page page);
    void offerPage(Page page, bool offered);
    void cxPageControl1Change(int index);
    void proc_Show_Addr_Page();

    void reset(intake::LandNumberOrder keys = intake::LandNumberOrder::ZeroLast);
    void startNewOrder(const QString& storeCode, const QString& phone, intake::LandNumberOrder keys);
    void showOrder(const intake::OrderToModify& listed, const intake::LoadedOrder& order);
    void loadSidePages(const intake::OrderToModify& listed, const intake::LoadedOrder& order);
    void changeStore(const QString& storeCode);
    void proc_St_Setting();
    void proc_Ord_Kind_Change(const QString& orderType);
    void proc_Cust_Search();
    void turnToNextStep();
    void proc_Cooking_Time();
    void proc_Delivery_Charge();
    void showFee(const intake::Fee& fee);
    void forgetFee();
    void proc_Charge();
    void takeEditedLines();
    intake::Collecting collecting() const;
    intake::Sale sale() const;

    void act(const intake::OrderAction& action);
    bool runAction(const intake::OrderAction& action);
    std::optional<intake::OrderDraft> checkedDraft();
    void report(const intake::InputProblem& problem);
    bool proc_Accept_Order(const QString& status);
    bool func_Modify_Order();

    const intake::EntryMode GI_GUBUN;
    /// Holds the store, the goods, the amounts and the payment; the panels hold the rest until it is saved.
    intake::OrderDraft m_draft;
    std::optional<intake::LoadedOrder> m_loaded;
    intake::Position m_storePosition;
    intake::FeeAsker m_feeAsker;
    /// The destination, put aside while the order is a take-out.
    std::optional<intake::OrderAddress> m_addressAside;
    bool m_addressIsCustomers = false; ///< The look-up supplied it, so it goes with that customer.
    bool GB_GOODS = false;
    bool m_addressesToOffer = false;
    bool m_acting = false;

    intake::OrderBox* m_orderBox;
    /// The caller's phone, the address and the memo; the used addresses are offered over it.
    QFrame* pnlCustArea = nullptr;
    intake::PhoneField* m_phone;
    QPushButton* CLB_DIS;
    intake::AddressFields* m_address;
    intake::MemoField* m_remarks;
    intake::GoodsTree* m_goods;
    intake::AmountsBox* m_amounts;
    intake::UsedAddressPanel* pnl_Cu_Old_Addr;
    intake::FeeBreakdown* CGB_DVRY_CHARGE;
    intake::ActionBar* m_actions;

    QTabWidget* cxPageControl1;
    // Made on their sheets by addPages().
    intake::StorePage* m_storePage = nullptr;
    intake::GroupPage* m_groupPage = nullptr;
    intake::CustomerPage* m_customerPage = nullptr;
    intake::AddressPage* m_addressPage = nullptr;
    intake::MenuPage* m_menuPage = nullptr;
    // Only the modify window has these.
    intake::HistoryPage* m_historyPage = nullptr;
    intake::PayTransferPage* m_payPage = nullptr;
    intake::RiderPage* m_riderPage = nullptr;
};
