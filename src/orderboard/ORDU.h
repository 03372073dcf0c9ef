#pragma once

#include "core/fillers/ComboFillers.h"
#include "orderboard/order/OrderFilter.h"
#include "orderboard/order/OrderOpening.h"
#include "orderboard/sync/BoardFeed.h"
#include "orderboard/sync/PollingLoop.h"
#include "platform/Clock.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
struct GridCell;

namespace board {
class ConnectionView;
class FilterPanel;
class NoticeTicker;
class OrderGrid;
class ParcelFilterPanel;
class ParcelGrid;
class ParcelMenu;
class RowMenu;
} // namespace board

/// The order board: today's orders in a live and a completed grid and two of same-day parcels, under their filters.
///
/// It is made before the login. The shell calls applyUser() after it, feed().referenceDataLoaded() after the start-up
/// load, and starts polling().
class TFRM_ORD : public QWidget {
    Q_OBJECT

public:
    TFRM_ORD();
    ~TFRM_ORD() override;

    board::BoardFeed& feed() { return m_feed; }
    board::PollingLoop& polling() { return m_polling; }
    board::NoticeTicker& ticker() const { return *CLB_DVRY_INFO; }
    board::ConnectionView& connections() const { return *pnlConnectView; }
    board::RowMenu& rowMenu() const { return *PPM_LIST; }
    board::OrderGrid& liveGrid() const { return *CTV_MAIN; }
    board::OrderGrid& completedGrid() const { return *CTV_MAIN_COMP; }

    /// Takes on the logged-in user's rights, options and saved layouts.
    void applyUser();

    /// Offers the tabs that the user's services and options call for, and turns to the first.
    void offerTabs();

    void proc_Load_Grid();

    /// Loads the changed orders now; the next poll follows three seconds later.
    void proc_Load_Order();

    /// Lists the orders of a store or a rider that is calling.
    void search(const board::SearchTerm& term);

    /// The focused order of the grid in front.
    std::optional<board::Order> selectedOrder() const;

    /// While orders are picked for the order control map, the check column and a hint are shown.
    void setPickingForMap(bool picking);

signals:
    void modifyRequested(const board::OrderOpening& opening);

    /// Ctrl+click on a live order.
    void mapToggleRequested(const QString& orderNumber);
    /// The user ticked a request, or unticked any order.
    void orderTicked(const QString& orderNumber, bool ticked);

    void groupSettingsRequested(const std::vector<BranchChoice>& tickedBranches);

    /// The user moved a column of the live grid.
    void liveColumnMoved();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void connectFeed();
    void connectPolling();
    void connectGrid(board::OrderGrid* grid);
    void connectLiveGrid();
    void connectParcelGrid(board::ParcelGrid* grid);

    board::OrderGrid& gridInFront() const;
    /// Null on the tabs of the ordinary orders.
    board::ParcelGrid* parcelsInFront() const;
    bool isOffered(QWidget* tab) const;
    void setOffered(QWidget* tab, bool offered);

    void applyOptions();
    void proc_Filter();
    void proc_Chk_Cnt();
    void reloadAll();
    void loadParcels();
    void showFiltersOfTab();
    void btnOrdExcelSaveClick();

    board::BoardFeed m_feed;
    board::PaymentText m_paymentText;
    board::PollingLoop m_polling;
    platform::Timer TMR_PASS_TIME{std::chrono::seconds(10)};

    board::NoticeTicker* CLB_DVRY_INFO;
    board::ConnectionView* pnlConnectView;
    QPushButton* btnDvryGrpSet;
    QPushButton* btnOrdExcelSave;
    board::FilterPanel* m_filters;
    QLabel* lbWkControlInfo;
    QTabWidget* cxPageControl1;
    board::OrderGrid* CTV_MAIN;
    board::OrderGrid* CTV_MAIN_COMP;
    board::RowMenu* PPM_LIST;
    board::ParcelFilterPanel* pnlSameDayFiltr;
    /// Holds the board's filters or the same-day tabs' own, at the height of the taller, so that the tabs below stay
    /// where they are when one of those is chosen.
    QStackedWidget* m_filterArea;
    board::ParcelGrid* grdA3View;
    board::ParcelGrid* grdHUBView;
    board::ParcelMenu* mnSameDay;
    QWidget* tbOrdNow = nullptr;
    QWidget* tbOrdComp = nullptr;
    QWidget* tbA3SameDay = nullptr;
    QWidget* tbHUBSameDay = nullptr;
};
