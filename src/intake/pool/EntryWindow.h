#pragma once

#include "intake/customer/Customer.h"
#include "intake/order/OrderSource.h"

#include <QWidget>

#include <array>
#include <functional>

class QTabWidget;

namespace intake {

/// A window serves one of these for all its life.
enum class EntryMode { NewOrder, Modify };

/// A call that is to become an order.
struct IncomingCall {
    QString storeCode;
    QString customerPhone; ///< Empty when the store itself is calling.
    QString tabCaption;
    bool storeIsKnown = false; ///< Otherwise the store is only a default, whose state is not complained of.
};

/// What the pool needs of an entry window. It prepares the window while that is hidden, and shows it afterwards.
class EntryWindow : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Prepares a new order.
    virtual void proc_Init() = 0;
    /// Prepares a new order for a call. When the store is not in service, the window opens on its list of stores.
    virtual void proc_Acc_init(const IncomingCall& call) = 0;
    /// Loads an order, in place of any that the window shows.
    virtual void proc_Init(const OrderToModify& order) = 0;
    /// Lets go of the order and emits closed().
    virtual void proc_Close_Acc() = 0;
    /// The user's cash has changed.
    virtual void showBalances() = 0;

protected:
    /// Makes a page on the sheet that it is given.
    using PageMaker = std::function<QWidget*(QWidget* sheet)>;

    /// The pages that both kinds of window open with, each made on its sheet.
    void addFirstPages(QTabWidget* pageControl, const std::array<PageMaker, 4>& storesGroupsCustomerAddresses);

    /// For the destructor: the panels refer to the window's state and report losing the focus, so they go while the
    /// window is still whole, no fee is worked out, and the page control no longer reports to it.
    void deletePanels(QObject* pageControl);

    bool GB_CAL_CHARGE = false; ///< False while the window is prepared, saved or closed.

signals:
    void closed();
    /// One of the customer's orders is to be opened.
    void modifyRequested(const intake::ListedOrder& order);
    void sameDayLabelRequested(const QString& orderNo);
};

} // namespace intake
