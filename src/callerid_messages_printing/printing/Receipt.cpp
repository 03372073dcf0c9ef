#include "callerid_messages_printing/printing/Receipt.h"

#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "session/CodeTables.h"

#include <algorithm>

namespace printing {
namespace {

/// A printer would take control characters for commands.
QString printable(QString text)
{
    return text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\r' && c != u'\n'; });
}

GoodsLine readGoods(const Row& row)
{
    enum { Code, Name, Quantity, FirstPrice, SecondPrice, PriceKind, Key = 11 };
    enum { Option1Price = 8, Option2Price = 10, Option3Price = 13, Option4Price = 15 };

    qint64 price = row.toInt64(row.view(PriceKind) == u"2" ? SecondPrice : FirstPrice);
    for (const auto option : {Option1Price, Option2Price, Option3Price, Option4Price})
        price += row.toInt64(option);
    return {row.value(Code), row.toInt(Key), {Item{printable(row.value(Name)), price, row.toInt(Quantity, 1)}}};
}

void attachAddOn(QList<GoodsLine>& goods, const Row& row)
{
    enum { Key, Name = 2, Price, Quantity };
    if (row.view(Key) == u"0" && row.view(Name).isEmpty())
        return;
    const auto line = std::ranges::find(goods, row.toInt(Key), &GoodsLine::key);
    if (line != goods.end())
        line->items.append({" +" + printable(row.value(Name)), row.toInt64(Price), row.toInt(Quantity, 1)});
}

Receipt readOrder(const Row& row)
{
    const auto text = [&](int field) { return printable(row.value(field)); };
    const auto time = [&](int field) { return FormatTimeStr(row.view(field).trimmed(), TimeFormat::DayAndTime); };
    const bool takeout = text(7) == u"Y";
    return {.dailyNumber = text(1),
            .revision = row.toInt(3),
            .status = text(6),
            .orderTime = time(4),
            .takeout = takeout,
            .pickupTime = takeout ? time(8) : QString(),
            .pathCode = text(36),
            .typeText =
                printable(QString(takeout ? "테이크아웃 (%1)" : "배달 (%1)").arg(session::CCB_O3.name(text(36)))),
            .customerPhone = FormatTelNo(text(23)),
            .memo = text(33).trimmed(),
            .sales = row.toInt64(9),
            .discount = row.toInt64(10),
            .serviceCharge = row.toInt64(15),
            .due = row.toInt64(13),
            .payName = text(11) == u"1" ? printable(session::CCB_O7.name(text(12))) : QString("선결제"),
            .businessNumber = text(16),
            .businessName = text(17),
            .representative = text(18),
            .businessAddress = text(19),
            .storePhone = FormatTelNo(text(20)),
            .origin = text(35),
            .cardApproval = text(25),
            .cardNumber = text(26),
            .cardCompany = text(27),
            .cardMonths = text(31),
            .cardAmount = qRound64(toDouble(text(28).remove(u',')))};
}

} // namespace

QString ListedOrder::text() const
{
    return QStringList{number, address, customerOrders, storeName}.join(u'\x02');
}

Receipt readReceipt(const ListedOrder& listed, const Reply& reply)
{
    Receipt receipt = readOrder(reply.rows.front());
    receipt.listed = {listed.number, printable(listed.address), printable(listed.customerOrders),
                      printable(listed.storeName)};
    for (const Row& row : reply.rows2) {
        const GoodsLine line = readGoods(row);
        const bool standsForNoGoods = line.code == u"0" && line.items.front().name.isEmpty();
        if (!standsForNoGoods)
            receipt.goods << line;
    }
    for (const Row& row : reply.rows3)
        attachAddOn(receipt.goods, row);
    return receipt;
}

} // namespace printing
