#pragma once

// Saving a draft whose input has been checked. Each of these asks and tells the operator what there is to know.

#include "intake/order/LoadedOrder.h"

namespace intake {

/// Sends the order, its goods and the closing request. Gives the order number as soon as the server has taken the
/// order, whatever became of the rest: from then on the draft must not be sent again.
std::optional<QString> saveNewOrder(const OrderDraft& draft, const QString& status);

enum class GoodsChanged { No, Yes };

/// True when all of it was saved. It may be repeated after a failure.
bool saveModifiedOrder(const OrderDraft& draft, const LoadedOrder& loaded, GoodsChanged goods);

/// Tells the server that the order is complete.
bool func_Save_Finish(const QString& orderNo);

} // namespace intake
