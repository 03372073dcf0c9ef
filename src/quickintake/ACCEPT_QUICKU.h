#pragma once

#include "intake/actions/ActionButtons.h"
#include "intake/address/AddressPageOptions.h"
#include "intake/order/DeliveryFee.h"
#include "intake/pool/EntryWindow.h"
#include "quickintake/QuickLoad.h"

#include <array>

class QPushButton;
class QTabWidget;

namespace intake {
class ActionBar;
class AddressPage;
class CustomerPage;
class FeeBreakdown;
class GroupPage;
class HistoryPage;
class MemoField;
class PayTransferPage;
class PhoneField;
class RiderPage;
class StorePage;
class UsedAddressPanel;
} // namespace intake

namespace quick {
class QuickForm;
class TripEndBlock;
} // namespace quick

/// The entry window for quick, call-van and cargo orders: a start and a destination in place of goods. It shares the
/// side pages of the delivery window; ACCEPT_QUICKU.cpp lays them out and connects them, QuickEntry.cpp prepares the
/// entry and saves it.
class TFRM_ACCEPT_QUICK : public intake::EntryWindow {
    Q_OBJECT

public:
    explicit TFRM_ACCEPT_QUICK(intake::EntryMode mode, QWidget* parent = nullptr);
    ~TFRM_ACCEPT_QUICK() override;

    void proc_Init() override;
    void proc_Acc_init(const intake::IncomingCall& call) override;
    void proc_Init(const intake::OrderToModify& order) override;
    void proc_Close_Acc() override;
    void showBalances() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// A window for new orders offers the first four, the modify window all but the first.
    enum class Page { Stores, Groups, Customer, Address, History, Pay, Riders };

    void addPages();
    void layOut();
    void connectOrderFields();
    void connectAddresses();
    void connectBlock(quick::TripEndBlock* block, intake::AddressSide side);
    bool isModifyWindow() const { return GI_GUBUN == intake::EntryMode::Modify; }
    void showPage(Page page);
    void showPageQuietly(Page page);
    void offerPage(Page page, bool offered);
    void cxPageControl1Change(int index);
    void proc_Addr_Panel();
    void showOnMap();
    quick::TripEndBlock* blockOf(intake::AddressSide side) const;

    /// A new order fetches the store's goods too, as every entry window does, though it sells none.
    enum class StoreFetch { Addresses, AddressesAndGoods };

    void reset(intake::LandNumberOrder keys = intake::LandNumberOrder::ZeroLast);
    void applyStore(StoreFetch fetch = StoreFetch::Addresses);
    void changeStore(const QString& storeCode);
    void startAtStore();
    void proc_Cust_Search();
    void offerUsedAddresses();
    void proc_Delivery_Charge();
    void showFee();
    void forgetFee();
    void showOrder(const quick::LoadedQuickOrder& order);
    void loadSidePages(const quick::LoadedQuickOrder& order);
    std::array<QWidget*, 7> entryFields() const;

    void act(const intake::OrderAction& action);
    bool runAction(const intake::OrderAction& action);
    std::optional<quick::QuickDraft> checkedDraft();
    bool func_Ord_Modify();

    const intake::EntryMode GI_GUBUN;
    QString m_storeCode;
    std::optional<quick::LoadedQuickOrder> m_loaded;
    intake::FeeAsker m_feeAsker;
    std::optional<intake::AddressSide> FI_DETAIL_TYPE; ///< Where the keypad types; kept from one use to the next.
    bool m_acting = false;
    bool m_addressesToOffer = false; ///< The list of a caller's addresses waits until the window is shown.

    quick::QuickForm* m_form;
    intake::PhoneField* m_phone;
    quick::TripEndBlock* m_start;
    quick::TripEndBlock* m_destination;
    QPushButton* btnStartEndAddrChg;
    QPushButton* CLB_DIS;
    intake::MemoField* m_remarks;
    intake::UsedAddressPanel* pnl_Cu_Old_Addr;
    intake::FeeBreakdown* CGB_DVRY_CHARGE;
    intake::ActionBar* m_actions;

    QTabWidget* cxPageControl1;
    // The first four are made on their sheets by addPages().
    intake::StorePage* m_storePage = nullptr;
    intake::GroupPage* m_groupPage = nullptr;
    intake::CustomerPage* m_customerPage = nullptr;
    intake::AddressPage* m_addressPage = nullptr;
    intake::HistoryPage* m_historyPage;
    intake::PayTransferPage* m_payPage;
    intake::RiderPage* m_riderPage;
};
