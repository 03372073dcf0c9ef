/*
 * Turns the reply packets of an order's detail into the header and lines that the alarm shows. For
 * each packet, read() passes the three row sets through their layouts, takes the header from the
 * first set, then appends goods and add-ons and sorts them by line number. Goods are read before
 * add-ons because an add-on is kept only if its line number is already known.
 */
#include "orderboard/alarm/AlarmOrder.h"

#include "core/Codes.h"
#include "core/domain/Addresses.h"
#include "core/domain/OrderDetail.h"
#include "core/records/User.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace board {
namespace {

// Unnumbered enumerators count on from the one before: Path is 3, PayMethodCode 35 and
// ReceiptNumber 45. Inserting one shifts those after it, up to the next explicit value.
enum class HeaderField {
    Status = 2,
    Path,
    OrderedAt = 11,
    LotAddress = 28,
    PayPlace = 34,
    PayMethodCode,
    AmountDue,
    Metres = 44,
    ReceiptNumber,
    RoadAddress = 54,
    Building = 64,
};
enum class GoodsField { Code = 1, Name, Quantity, FirstPrice, SecondPrice, PriceKind, LineNumber = 11 };
constexpr int OptionPriceFields[] = {8, 10, 15, 18};
enum class AddOnField { LineNumber, Name = 2, Price, Quantity };

QString addressOf(const Row& row)
{
    const QString address =
        MakeAddrName(row.value(HeaderField::LotAddress).trimmed(), row.value(HeaderField::RoadAddress).trimmed());
    const QString building = row.value(HeaderField::Building);
    // The building is appended only when it is not found in the address; an empty one leaves the
    // address as it is either way.
    return (PosNoSpace(building, address) > 0 ? address : address + building).trimmed();
}

QString payTextOf(const Row& row)
{
    // Any code other than cash reads as card. The method shows only for payment on delivery or at
    // the start; other kinds read as prepaid.
    const QString method = row.view(HeaderField::PayMethodCode) == PayMethod::Cash ? "현금" : "카드";
    if (row.view(HeaderField::PayPlace) == PayKind::OnDelivery)
        return method;
    return row.view(HeaderField::PayPlace) == PayKind::AtStart ? "출발지-" + method : QString("선결제");
}

AlarmHeader headerOf(const Row& row)
{
    using enum HeaderField;
    // Fractions of a metre are cut and negatives become 0: 1234.9 gives "1.234Km" and -5 gives
    // "0Km".
    const double kilometres = std::max(0.0, std::trunc(row.toDouble(Metres))) / 1000;
    return {.status = row.value(Status),
            .path = row.value(Path),
            .orderedAt = row.value(OrderedAt),
            .receiptNumber = formatAmount(roundedAmount(row.toDouble(ReceiptNumber))),
            .address = addressOf(row),
            .distance = QString::number(kilometres, 'g', QLocale::FloatingPointShortest) + "Km",
            .payText = payTextOf(row),
            .amount = formatAmount(roundedAmount(row.toDouble(AmountDue)))};
}

AlarmLine goodsLineOf(const Row& row)
{
    using enum GoodsField;
    const int kind = row.toInt(PriceKind);
    // Kind 1 takes the first price, kind 2 the second, others start from 0; the options are added
    // on top. Kind 2 with 9000 and options of 500 and 1000 gives 10500.
    AmountSum price = kind == 1 || kind == 2 ? row.toInt64(kind == 1 ? FirstPrice : SecondPrice) : 0;
    for (const int field : OptionPriceFields)
        price += row.toInt64(field);
    return {.lineNumber = row.toInt(LineNumber),
            .name = row.value(Name),
            .unitPrice = amountOf(price),
            .quantity = row.toInt(Quantity, 1)};
}

AlarmLine addOnOf(const Row& row)
{
    using enum AddOnField;
    return {.lineNumber = row.toInt(LineNumber),
            .isAddOn = true,
            .name = row.value(Name),
            .unitPrice = row.toInt64(Price),
            .quantity = row.toInt(Quantity, 1)};
}

} // namespace

void AlarmOrder::read(const Reply& received)
{
    const QString requestId = "CS01_13_V01";
    Reply packet = received;
    packet.rows = orderHeaderLayout().wholeRows(requestId, received.rows);
    packet.rows2 = orderGoodsLayout().wholeRows(requestId, received.rows2);
    packet.rows3 = orderAddOnLayout().wholeRows(requestId, received.rows3);
    // A packet without header rows leaves an earlier header in place.
    if (!packet.rows.empty())
        header = headerOf(packet.rows.front());
    for (const Row& row : packet.rows2) {
        if (row.view(GoodsField::Code) != u"0" || !row.view(GoodsField::Name).isEmpty())
            lines.push_back(goodsLineOf(row));
    }
    for (const Row& row : packet.rows3) {
        const AlarmLine addOn = addOnOf(row);
        const bool isFiller = addOn.lineNumber == 0 && addOn.name.isEmpty();
        if (!isFiller && std::ranges::count(lines, addOn.lineNumber, &AlarmLine::lineNumber) > 0)
            lines.push_back(addOn);
    }
    // Stable, so add-ons stay behind the goods they were appended after: goods 1, goods 2, add-on
    // 1 becomes goods 1, add-on 1, goods 2.
    std::ranges::stable_sort(lines, {}, &AlarmLine::lineNumber);
}

Request alarmOrderRequest(const QString& orderNumber)
{
    return {.id = "CS01_13_V01", .callType = "ADM3", .params = {orderNumber, USER_INFO.ID, "1"}};
}

} // namespace board
