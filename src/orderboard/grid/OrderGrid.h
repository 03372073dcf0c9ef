#pragma once

#include "orderboard/grid/OrderColumns.h"
#include "orderboard/order/OrderFilter.h"
#include "orderboard/sync/OrderChange.h"
#include "widgets/grid/Grid.h"

#include <QSet>

#include <optional>

namespace board {

/// A grid of orders, the newest on top, in the status colours. It saves its layout whenever the user changes it.
class OrderGrid : public Grid<OrderRecord> {
public:
    /// The first column is the check column, and the names of all begin with the grid's.
    OrderGrid(const QString& name, const OrderColumns& columns, QString layoutSection);

    /// A copy, so that it outlives the polls under a message box.
    std::optional<Order> focusedOrder() const;

    /// Focuses no row, and forgets the one kept over a reload that broke off (not the rows in view): the operator's
    /// choice of none.
    void unfocus();

    /// Follows the changes as the grid of that place.
    void apply(const OrderChanges& changes, Place place);
    /// Lets go of the records before changes that clear them come to apply(): the grid shows no change until then.
    /// The focus and the rows in view come back with the first of those loads that did not break off. Any input of
    /// the operator on the grid before it (a press of a mouse button on its rows, a key while it has the focus, a turn
    /// of the wheel or a move of a scroll bar) drops both; unfocus() drops the focus alone.
    void dropForReload(Place place);

    void setOrderFilter(const OrderFilter& filter);
    /// Tests the records again where time alone can change the outcome: the open requests, or filters on columns,
    /// whose minutes move. A changed record is always tested again.
    void refilterByTheClock();

    /// The minutes are worked out whenever they are painted. This paints those on screen anew, and sorts and filters
    /// again where the minutes take part.
    void refreshMinutes();

    /// Repaints whole the rows whose colour time alone has turned since they were written.
    void restyleByTheClock();

    /// Applies the saved layout and the columns switched off in the settings.
    void proc_Load_Grid();
    void setCheckColumnVisible(bool visible);
    void setTicked(const QString& orderNumber, bool ticked);

    /// The text under the destination column.
    void setPaymentText(const QString& text);

    /// Whether a shown order is one that its store has left unanswered too long. Knows the orders that apply() wrote.
    bool showsUnconfirmedAppOrder() const;

private:
    QString columnName(const char* suffix) const { return objectName() + u'_' + suffix; }
    void takeCodeTables();
    void write(const Order& order);

    /// Where the focus and the rows stood before dropForReload().
    struct Position {
        bool hadFocus = false;
        QString focused; ///< The order's number; empty when none was focused.
        int top = 0;
    };
    Position positionFor(Place place) const;

    QString m_layoutSection;
    OrderFilter m_filter;
    CharacterSet::Part m_searchedPart; ///< Of m_filter's search.
    /// The orders that wait for their store's answer: the few that the alarm looks at.
    QSet<QString> m_awaitingAnswer;
    /// Those of them that were painted as unanswered too long.
    QSet<QString> m_markedUnconfirmed;
    std::optional<Update> m_reload;
    /// Kept over reloads that broke off, until one completes.
    std::optional<Position> m_positionBeforeReload;
};

} // namespace board
