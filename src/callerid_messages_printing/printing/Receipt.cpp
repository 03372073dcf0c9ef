/*
 * Turns the rows of a receipt reply into a Receipt that the printouts can use. The three layouts
 * describe the order, goods and add-on rows, and readReceipt() requires every row it is given to
 * fit them. The order row gives the head, each goods row a line, and each add-on joins the line
 * whose key it names. Texts pass through printable() on the way, because they end up among printer
 * commands.
 */
#include "callerid_messages_printing/printing/Receipt.h"

#include "core/Codes.h"
#include "core/Log.h"
#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "session/CodeTables.h"

#include <algorithm>

namespace printing {
namespace {

/// A printer would take control characters for commands.
QString printable(QString text)
{
    // Line breaks stay, so a memo of several lines keeps its form.
    return text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\r' && c != u'\n'; });
}

enum class GoodsField { Code, Name, Quantity, FirstPrice, SecondPrice, PriceKind, Key = 11 };
// The positions are uneven because other fields lie between the prices, among them the line's key
// at 11.
constexpr int OptionPriceFields[] = {8, 10, 13, 15};
enum class AddOnField { Key, Code, Name, Price, Quantity };

GoodsLine readGoods(const Row& row)
{
    using enum GoodsField;
    // The price kind picks one of two base prices, and the four option prices are added to it.
    // Kind "2" with prices 8000 and 9000 and options 500, 0, 0 and 1000 gives 9000 + 1500 = 10500.
    AmountSum price = row.toInt64(row.view(PriceKind) == u"2" ? SecondPrice : FirstPrice);
    for (const int option : OptionPriceFields)
        price += row.toInt64(option);
    return {
        row.value(Code), row.toInt(Key), {Item{printable(row.value(Name)), amountOf(price), row.toInt(Quantity, 1)}}};
}

void attachAddOn(QList<GoodsLine>& goods, const Row& row)
{
    using enum AddOnField;
    // A row with key 0 and no name stands for no add-on.
    if (row.view(Key) == u"0" && row.view(Name).isEmpty())
        return;
    // The goods lines must be in the list already. An add-on whose key matches none of them is
    // left out; a match is appended after the goods item, which comes first in the line.
    const auto line = std::ranges::find(goods, row.toInt(Key), &GoodsLine::key);
    if (line != goods.end())
        line->items.append({" +" + printable(row.value(Name)), row.toInt64(Price), row.toInt(Quantity, 1)});
}

/// The fields of the order row of a receipt reply.
enum class OrderRow {
    // The numbers are positions in the server's row, and the gaps are fields that readOrder()
    // doesn't use. Count follows PathCode and so becomes 37, the row length that
    // receiptOrderLayout() declares; a field added at the end belongs before it.
    DailyNumber = 1,
    Revision = 3,
    OrderTime = 4,
    Status = 6,
    Takeout = 7,
    PickupTime = 8,
    Sales = 9,
    Discount = 10,
    PayKind = 11,
    PayMethod = 12,
    Due = 13,
    ServiceCharge = 15,
    BusinessNumber = 16,
    BusinessName = 17,
    Representative = 18,
    BusinessAddress = 19,
    StorePhone = 20,
    CustomerPhone = 23,
    CardApproval = 25,
    CardNumber = 26,
    CardCompany = 27,
    CardAmount = 28,
    CardMonths = 31,
    Memo = 33,
    Origin = 35,
    PathCode = 36,
    Count
};

Receipt readOrder(const Row& row)
{
    using enum OrderRow;
    const auto text = [&](OrderRow field) { return printable(row.value(static_cast<int>(field))); };
    const auto amount = [&](OrderRow field) { return row.toInt64(static_cast<int>(field)); };
    const auto time = [&](OrderRow field) {
        return FormatTimeStr(row.view(static_cast<int>(field)).trimmed(), TimeFormat::DayAndTime);
    };
    const bool takeout = text(Takeout) == u"Y";
    // The pickup time is filled for takeout orders only. The way of payment is looked up by name
    // when payment is on delivery and otherwise reads "선결제". The card amount may carry thousands
    // separators, so "12,000" loses its comma before it is converted.
    return {.dailyNumber = text(DailyNumber),
            .revision = row.toInt(static_cast<int>(Revision)),
            .status = text(Status),
            .orderTime = time(OrderTime),
            .takeout = takeout,
            .pickupTime = takeout ? time(PickupTime) : QString(),
            .pathCode = text(PathCode),
            .typeText =
                printable(QString(takeout ? "테이크아웃 (%1)" : "배달 (%1)").arg(session::CCB_O3.name(text(PathCode)))),
            .customerPhone = FormatTelNo(text(CustomerPhone)),
            .memo = text(Memo).trimmed(),
            .sales = amount(Sales),
            .discount = amount(Discount),
            .serviceCharge = amount(ServiceCharge),
            .due = amount(Due),
            .payName = text(OrderRow::PayKind) == ::PayKind::OnDelivery
                           ? printable(session::CCB_O7.name(text(OrderRow::PayMethod)))
                           : QString("선결제"),
            .businessNumber = text(BusinessNumber),
            .businessName = text(BusinessName),
            .representative = text(Representative),
            .businessAddress = text(BusinessAddress),
            .storePhone = FormatTelNo(text(StorePhone)),
            .origin = text(Origin),
            .cardApproval = text(CardApproval),
            .cardNumber = text(CardNumber),
            .cardCompany = text(CardCompany),
            .cardMonths = text(CardMonths),
            .cardAmount = roundedAmount(toDouble(text(CardAmount).remove(u',')))};
}

/// Each row read whole, or nothing when one cannot be: a receipt without one of its lines would not add up.
std::optional<Rows> wholeRows(const RowLayout& layout, const Rows& rows)
{
    Rows whole = layout.wholeRows(ReceiptRequestId, rows);
    // Rows that the layout can't read are missing from the result, so a differing count reveals
    // them. No rows at all count as whole, which lets an order without add-ons through.
    return whole.size() == rows.size() ? std::optional(std::move(whole)) : std::nullopt;
}

} // namespace

const RowLayout& receiptOrderLayout()
{
    using enum OrderRow;
    static const RowLayout layout =
        RowLayout(static_cast<int>(Count))
            .with(FieldForm::FreeText, {BusinessName, Representative, BusinessAddress, CardCompany, Memo, Origin})
            .with(FieldForm::Code, {0, BusinessNumber, CardApproval})
            .with(FieldForm::CommonCode, {Status, PayMethod, PathCode})
            .with(FieldForm::Number, {DailyNumber, Revision, Sales, Discount, Due, ServiceCharge, CardMonths})
            .with(FieldForm::DateTime, {OrderTime, PickupTime})
            .with(FieldForm::Flag, {Takeout, PayKind})
            .with(FieldForm::Phone, {StorePhone, CustomerPhone, CardNumber});
    return layout;
}

const RowLayout& receiptGoodsLayout()
{
    using enum GoodsField;
    // Bare numbers are fields that GoodsField has no name for. The highest, 15, is the last option
    // price, hence the length of 16.
    static const RowLayout layout =
        RowLayout(16)
            .keyedBy(Key, "Line")
            .with(FieldForm::FreeText, {Name, 7, 9, 12, 14})
            .with(FieldForm::Code, {Code, 6})
            .with(FieldForm::Number, {Quantity, FirstPrice, SecondPrice, 8, 10, Key, 13, 15})
            .with(FieldForm::Flag, {PriceKind});
    return layout;
}

const RowLayout& receiptAddOnLayout()
{
    using enum AddOnField;
    static const RowLayout layout = RowLayout(7)
                                        .keyedBy(Key, "Line")
                                        .with(FieldForm::FreeText, {Name})
                                        .with(FieldForm::Code, {Code})
                                        .with(FieldForm::Number, {Key, Price, Quantity});
    return layout;
}

QString ListedOrder::text() const
{
    return QStringList{number, address, customerOrders, storeName}.join(u'\x02');
}

std::optional<Receipt> readReceipt(const ListedOrder& listed, const Reply& reply)
{
    // Needs at least one order row, which loadPrintData() ensures for the replies it returns;
    // further order rows are ignored.
    const std::optional<Rows> orders = wholeRows(receiptOrderLayout(), {reply.rows.front()});
    const std::optional<Rows> goods = wholeRows(receiptGoodsLayout(), reply.rows2);
    const std::optional<Rows> addOns = wholeRows(receiptAddOnLayout(), reply.rows3);
    if (!orders || !goods || !addOns) {
        WriteLog(QString(ReceiptRequestId) + " ERR[ROW NOT READ]:" + listed.number);
        return std::nullopt;
    }
    Receipt receipt = readOrder(orders->front());
    // Address, order count and store name come from the list rather than the reply, so they are
    // cleaned here; the number is taken as it is.
    receipt.listed = {listed.number, printable(listed.address), printable(listed.customerOrders),
                      printable(listed.storeName)};
    for (const Row& row : *goods) {
        const GoodsLine line = readGoods(row);
        // The server may send a row with code 0 and no name in place of goods. It would otherwise
        // print as an empty line.
        const bool standsForNoGoods = line.code == u"0" && line.items.front().name.isEmpty();
        if (!standsForNoGoods)
            receipt.goods << line;
    }
    // Runs after all goods are in, because attachAddOn() looks for its line among them.
    for (const Row& row : *addOns)
        attachAddOn(receipt.goods, row);
    return receipt;
}

} // namespace printing
