#pragma once

// The requests that save an order.

#include "core/request/Request.h"
#include "intake/order/LoadedOrder.h"

namespace intake {

Request newOrderRequest(const OrderDraft& draft, const QString& status);
Request modifyRequest(const OrderDraft& draft, const LoadedOrder& loaded);

/// The server counts the cooking time from its start, the operator from now.
int cookingMinutesToSave(const DeliveryTerms& terms, const LoadedOrder& loaded);

Request goodsLineRequest(const OrderDraft& draft, const QString& orderNo, const GoodsLine& line);
/// The line key is the server's answer to the line.
Request addOnRequest(const OrderDraft& draft, const QString& orderNo, const GoodsLine& line, const QString& lineKey,
                     const GoodsRow& addOn);
/// Stands for the lines of an order that has none.
Request emptyLineRequest(const OrderDraft& draft, const QString& orderNo);
Request resetGoodsRequest(const OrderDraft& draft, const QString& orderNo);
Request closingRequest(const QString& orderNo);

} // namespace intake
