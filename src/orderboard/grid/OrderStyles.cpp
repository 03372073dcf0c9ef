#include "orderboard/grid/OrderStyles.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "orderboard/grid/StatusColors.h"

namespace board {
namespace {

constexpr int LowAccuracy = 3;
constexpr int ApprovalCancelled = 12;
constexpr int ReceiptCancelled = 22;

QColor backgroundOf(const Order& order)
{
    if (order.isDelivery() && order.row().toInt(OrderField::Accuracy) == LowAccuracy)
        return USER_SET.ColorOrdDvryNoAddrB;
    if (order.statusKind() == StatusKind::Other && order.status() != OrderStatus::Inquiry)
        return USER_SET.ColorNormalB;
    return statusColors().of(order.statusKind());
}

QColor foregroundOf(const Order& order)
{
    if (order.view(OrderField::CardApproval).isEmpty())
        return {};
    const int approval = order.row().toInt(OrderField::CardApproval);
    const bool cancelled = approval == ApprovalCancelled || approval == ReceiptCancelled;
    return cancelled ? USER_SET.ColorOrdCardCancelF : USER_SET.ColorNormalF;
}

} // namespace

bool isMarkedUnconfirmed(const Order& order)
{
    return order.statusKind() == StatusKind::Received && order.isUnconfirmedAppOrder();
}

CellStyle rowStyleOf(const Order& order)
{
    if (isMarkedUnconfirmed(order))
        return {.background = USER_SET.ColorOrdStNoChkB, .foreground = USER_SET.ColorOrdStNoChkF};
    return {.background = backgroundOf(order), .foreground = foregroundOf(order), .bold = order.payText() == u"현금"};
}

CellStyle statusStyleOf(const Order& order)
{
    return {.background = backgroundOf(order), .foreground = foregroundOf(order)};
}

} // namespace board
