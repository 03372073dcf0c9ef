#pragma once

#include "dispatchmap/common/ControlWindow.h"
#include "dispatchmap/order/PickedOrders.h"
#include "dispatchmap/order/RiderCards.h"
#include "platform/Clock.h"

class QPushButton;

/// The order control window: orders picked on the board are handed to a rider with one click on the rider's card.
/// Beside the riders' cards stand the picked orders, the selected rider's orders and the map of them all.
class TFRM_WORK_CONTROL_O : public dispatchmap::ControlWindow {
    Q_OBJECT

public:
    explicit TFRM_WORK_CONTROL_O(board::BoardFeed& feed, QWidget* parent = nullptr);

    void proc_AllWorkFirstRead();

    using PickChange = dispatchmap::PickChange;
    void proc_OrderAddDelInMap(const QString& orderNumber, PickChange change)
    {
        m_picked->proc_OrderAddDelInMap(orderNumber, change);
    }
    bool isPicked(const QString& orderNumber) const { return m_picked->isPicked(orderNumber); }

    // ControlMap
    void proc_OrderChangeMultiInfo() override;
    void applyOrderChange(const board::OrderChange& change) override;
    void forgetVanishedOrders() override;
    bool refreshesAfterOrders() const override;

    void GetReloadAllWokerMap() override;
    void proc_wk_filter() override;
    void proc_Readycall_filter() override;

signals:
    /// The order went to a rider, so the board may untick it.
    void dispatched(const QString& orderNumber);

private:
    static Setup setup(TFRM_WORK_CONTROL_O* self);
    void layOut();
    void connectControls();

    void riderUpdated(TMyWorker& rider) override;
    void riderCountsChanged(TMyWorker& rider) override;
    void riderClicked(int index);

    // The maps and the rider's orders
    QString allRidersDocument(dispatchmap::DocumentParts& parts);
    QString riderDocument(dispatchmap::DocumentParts& parts);
    void proc_MakeWkOrderPins(dispatchmap::DocumentParts& parts);
    void btnAllWorkerViewClick();
    void proc_SetMapInfoView(dispatchmap::InfoKind kind) override;
    void addStorePin(const board::Order& order);
    void SetDrawMapOrdBaeChaAdd(const board::Order& order, const board::Order* before);
    void SetDrawMapOrdDelete(const QString& storeCode, const QString& sequence);
    void mapAlert(const QString& text);

    dispatchmap::RiderCards* m_cards;
    dispatchmap::PickedOrders* m_picked;
    QPushButton* btnAllWorkerView;
    /// The wait after a load of the selected rider's map. It moves nothing: that map goes to the rider on the second
    /// refresh after the selection (FMapCenterCount), so the timer only stops itself.
    platform::Timer Timer2{std::chrono::milliseconds(300), platform::Timer::Mode::SingleShot};
};
