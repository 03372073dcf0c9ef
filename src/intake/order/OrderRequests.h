#pragma once

// The requests that save an order, and those that read what a load of it needs.

#include "core/request/Request.h"
#include "core/request/Row.h"
#include "core/request/RowLayout.h"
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

/// The order number, the login ID and the order's source, as the requests about a listed order begin.
Params identify(const OrderToModify& listed);
Request discountRequest(const OrderToModify& listed);
enum class DiscountField { Name, Amount, Count };
/// The name, then the amount.
const RowLayout& discountLayout();
/// "<name> : <amount>" of a row of the discount reply.
QString discountLine(const Row& row);

} // namespace intake
