/*
 * Fills in messages about an order, either complete with a fixed text or as a draft for the
 * compose window. Both ways share messageAbout(), which sets the sender from the logged-in user
 * and the receiver from a field of the order, and leaves title and body empty.
 */
#include "orderboard/actions/OrderMessages.h"

#include "core/Codes.h"
#include "core/records/User.h"
#include "core/text/Strings.h"

namespace board {
namespace {

/// Only a freely written message addresses the rider's store by this type.
const QString RiderStoreType = "2";

// Cuts the first six characters and drops leading zeros by going through a number: "240501000123"
// becomes "123".
QString serialOf(const Order& order)
{
    constexpr int DateDigits = 6;
    return QString::number(toInt64(order.number().mid(DateDigits)));
}

TMSG_LIST messageAbout(const Order& order, const QString& receiverType, OrderField receiver)
{
    TMSG_LIST message;
    message.CHNL_TYPE = "1";
    message.VIEW_TYPE = messages::ViewType::Reply;
    message.MSG_TYPE_CD = messages::MessageType::OrderMessage;
    message.CON_TYPE = "0";
    message.CON_SEQ_NO = order.number();
    message.SND_GRP_TYPE = USER_INFO.userType();
    message.SND_GRP_CODE = USER_INFO.USER_CODE;
    message.SND_GRP_ID = USER_INFO.ID;
    message.SND_DEVICE_ID = USER_INFO.MC;
    message.SND_DEVICE_TYPE = "C";
    message.RCV_GRP_TYPE = receiverType;
    message.RCV_GRP_CODE = order.text(receiver);
    return message;
}

TMSG_LIST messageTo(const Order& order, Recipient recipient)
{
    switch (recipient) {
    case Recipient::Store:
        return messageAbout(order, UserType::Store, OrderField::StoreCode);
    case Recipient::RiderBranch:
        return messageAbout(order, UserType::Branch, OrderField::RiderBranch);
    case Recipient::RiderStore:
        return messageAbout(order, RiderStoreType, OrderField::RiderStore);
    // Handled after the switch, so every path returns a message.
    case Recipient::Rider:
        break;
    }
    return messageAbout(order, UserType::Rider, OrderField::RiderCode);
}

} // namespace

TMSG_LIST preparedMessage(const Order& order, PreparedMessage kind, const QString& text)
{
    using enum PreparedMessage;
    // The rider's store is addressed as an ordinary store here, not by RiderStoreType as in
    // messageTo(). Both call requests go to the rider, like ToRider.
    TMSG_LIST message = kind == ToRiderStore ? messageAbout(order, UserType::Store, OrderField::RiderStore)
                                             : messageTo(order, kind == ToStore ? Recipient::Store : Recipient::Rider);
    message.MSG_TITLE = text;
    // The body keeps the caller's text even for the call requests, whose title is replaced below.
    message.MSG_CONTENT = QString("%1\n주문번호 : [ %2 ]\n관리자[%3]").arg(text, serialOf(order), USER_INFO.GRP_NAME);
    if (kind == CallOffice) {
        message.MSG_TITLE = "[제휴본사/총판으로 전화주세요.]";
        // The number to call travels in its own field, not in the body.
        message.ADD_VALUE_1 = USER_INFO.AUTH_TEL;
    } else if (kind == CallStore) {
        message.MSG_TITLE = "[가맹점으로 전화주세요.]";
        message.ADD_VALUE_1 = order.phone(OrderField::StorePhone);
    }
    return message;
}

MessageDraft messageDraft(const Order& order, Recipient recipient)
{
    return {messageTo(order, recipient), serialOf(order), USER_INFO.GRP_NAME};
}

} // namespace board
