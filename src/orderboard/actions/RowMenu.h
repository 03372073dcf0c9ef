#pragma once

#include "orderboard/actions/MenuRules.h"
#include "orderboard/actions/OrderMessages.h"

#include <QMenu>

#include <functional>
#include <map>
#include <optional>

class TFRM_ALAM_ORDER;
class TFRM_ORD_WORK;
class TFRM_ORD_WORK_LIMIT;

namespace board {

class OrderBook;

/// PPM_LIST, the menu of an order on the board, and what its items do. Every item works on its own copy of the order
/// as it was clicked, since the polls go on under its questions.
class RowMenu : public QMenu {
    Q_OBJECT

public:
    RowMenu(const OrderBook& orders, QWidget* board);

    /// Opens with the items that the order's status and the user's rights allow, if there are any.
    void offer(const Order& order, const QPoint& globalPosition);

signals:
    /// An order was changed on the server.
    void reloadRequested();
    /// The user dispatches on the order control map.
    void controlMapRequested();
    void messagePrepared(const TMSG_LIST& message);
    void composeRequested(const board::MessageDraft& draft);

private:
    using Handler = std::function<void(const Order&)>;
    enum class Settlement { Kept, Cancelled };

    void addStatusItems();
    void addOtherWork();
    void addMessageItems();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const Handler& handler);
    QAction* addHeading(const QString& name, const QString& caption);
    QMenu* addSubMenu(MenuItem item, const QString& name, const QString& caption);
    QAction* addPrepared(QMenu* menu, PreparedMessage kind, const QString& text, const QString& name = {});
    void addTexts(QMenu* menu, PreparedMessage kind, const QStringList& texts, Recipient ofFreeText);

    void proc_OrderChangeStatus(const Order& order, const QString& status, const QString& cancelReason = {},
                                Settlement settlement = Settlement::Kept);
    void NStatusReOrderClick(const Order& order);
    void NStatusOrderCheckClick(const Order& order);
    void NEtcDvryClick(const Order& order);
    void NEtcDvryRSTRClick(const Order& order);

    const OrderBook& m_orders;
    std::optional<Order> m_clicked;
    std::map<MenuItem, QAction*> m_items;
    TFRM_ALAM_ORDER* FRM_ALAM_ORDER = nullptr;
    TFRM_ORD_WORK* FRM_ORD_WORK = nullptr;
    TFRM_ORD_WORK_LIMIT* FRM_ORD_WORK_LIMIT = nullptr;
};

} // namespace board
