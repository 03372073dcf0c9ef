#pragma once

#include "core/records/Message.h"
#include "orderboard/actions/OrderMessages.h"
#include "orderboard/order/OrderOpening.h"

#include <QObject>

class QMenu;
class QPoint;

namespace board {
class OrderBook;
}

namespace dispatchmap {

class HeldOrders;
struct WorkOrder;

/// What a message item of the order menu adds to the message: nothing, or a number for the rider to call.
enum class RiderMessageKind { Plain = 3, CallHeadOffice = 4, CallStore = 5 };

/// The menu PPM_LIST of an order in the selected rider's list, and what its items do: hand the order, or the ticked
/// ones, to another rider, cancel the dispatch or the order, open it for a change, or write to its rider.
class OrderMenu : public QObject {
    Q_OBJECT

public:
    OrderMenu(const board::OrderBook& book, HeldOrders& held, QWidget* parent);

    QMenu* PPM_LIST;
    QMenu* NEtcOrderCancel;

    /// Opens the menu of the order at the position, for the users who may change orders.
    void openOrderMenu(const WorkOrder& order, const QPoint& position);

signals:
    void modifyRequested(const board::OrderOpening& opening);
    /// A message to the order's rider, ready to be sent.
    void messagePrepared(const TMSG_LIST& message);
    /// The operator writes a message to the order's rider.
    void composeRequested(const board::MessageDraft& draft);

private:
    void proc_WorkChkAddMenuList(QMenu* menu, const QString& orderRider, const QString& itemPrefix);
    void addMessages();
    void changeRider(const QString& riderCode);
    void changeRiderOfTicked(const QString& riderCode);
    void proc_ChangeStatus(const QString& status, const QString& reason);
    void NEtcOrderModifyClick();
    void proc_Send_Msg(RiderMessageKind kind, const QString& caption);
    void directMessage();

    const board::OrderBook& m_book;
    HeldOrders& m_held;

    // The order last right-clicked.
    QString FORDER_NO;
    QString FSTATUS_CD;
    QString FTODAY_ALL_NO;
    QString FWORK_CODE;
    QString FORD_TYPE_CD;
    QString FORD_ST_CODE;
};

} // namespace dispatchmap
