#pragma once

#include "core/request/RowLayout.h"
#include "intake/actions/ActionButtons.h"
#include "intake/order/OrderSource.h"
#include "quickintake/QuickOrder.h"

namespace quick {

/// A quick order as the server holds it.
struct LoadedQuickOrder {
    QuickOrigin origin;
    QuickDraft draft;
    intake::OrderSource source = intake::OrderSource::Board;
    QString storeName;
    QString headOffice;
    QString branch;
    QString sourceOrder;         ///< "0" for an order that was made from no other
    bool carriedByStore = false; ///< Its own people carry it, so no rider can be dispatched.
    bool settled = false;
    QString coverPhone; ///< shown in place of the customer's for a foreign store's order
    std::optional<QDateTime> orderedAt;
    std::optional<double> metres;
    qint64 surcharge = 0;
};

/// Loads the order, or tells the operator that it could not.
std::optional<LoadedQuickOrder> loadQuickOrder(const intake::OrderToModify& listed);

/// The row of an order's detail, with the start and the contacts after what every detail row has.
const RowLayout& quickOrderLayout();

/// The actions that the order's status allows.
intake::ButtonGroup quickButtonsFor(const LoadedQuickOrder& order);

} // namespace quick
