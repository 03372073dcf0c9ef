/*
 * Turns price blocks and their outlines from one form into another: server rows, the values an
 * operator types, and the "y,x" text of the map pages. It also checks a block before it is saved
 * and sends it. Coordinates remain strings on the whole way, so no digit is lost by going through
 * a double.
 */
#include "backoffice/storeinfo/blocks/Block.h"

#include "backoffice/common/Failures.h"
#include "backoffice/storeinfo/Requests.h"
#include "core/MessageBox.h"
#include "core/request/RequestLog.h"
#include "core/text/Formats.h"
#include "core/uTcpClient.h"

#include <QRegularExpression>

namespace storeinfo {
namespace {

constexpr double NoPrice = -987654;

// Takes "12", "-3.5", "5." and ".5". An empty text, an exponent as in "1e3" and inner spaces are
// refused.
bool isNumber(const QString& text)
{
    static const QRegularExpression decimal(R"(\A[-+]?(\d+\.?\d*|\.\d+)\z)");
    return decimal.match(text).hasMatch();
}

} // namespace

Block Block::fromRow(const Row& row)
{
    return {.number = row[BlockField::Number],
            .name = row[BlockField::Name],
            .price = formatAmount(roundedAmount(row.toDouble(BlockField::Price))),
            .priceType = row[BlockField::PriceType],
            .status = row[BlockField::Status]};
}

QString Block::objection() const
{
    if (name.isEmpty())
        return "블록명이 없습니다.";
    // The separators go first, so "3,000" counts as 3000. Text that is no number becomes NoPrice
    // and gets the message for a wrong amount, not the one for a negative.
    const double amount = isNumber(plainPrice()) ? plainPrice().toDouble() : NoPrice;
    if (amount == NoPrice)
        return "금액이 잘못되었습니다.";
    return amount < 0 ? "금액이 0보다 작습니다." : QString();
}

Reply sendBlock(const QString& storeCode, const Block& block)
{
    const Request request = saveBlockRequest(storeCode, block);
    Reply reply = SendRequest(request);
    if (!reply.received)
        logNoReply(request.id);
    else if (!reply.ok())
        ShowMsgBox(backoffice::refusalText(reply));
    return reply;
}

Polygon parsePolygon(const QString& text)
{
    QStringList values = text.split(u',');
    for (QString& value : values)
        value = value.trimmed();
    // An even count of at least three means four values or more: "1,2,3,4" gives two points, while
    // "1,2", "1,2,3" and a trailing comma give none.
    if (values.size() < 3 || values.size() % 2 != 0 || !std::ranges::all_of(values, isNumber))
        return {};

    Polygon polygon;
    for (qsizetype index = 0; index < values.size(); index += 2)
        polygon.push_back({values[index], values[index + 1]});
    return polygon;
}

QString polygonText(const Rows& points)
{
    QStringList values;
    for (const Row& point : points)
        values << point.value(PointField::Y) << point.value(PointField::X);
    return values.join(u',');
}

QString polygonsText(const Rows& points)
{
    QStringList polygons;
    // Each run of neighbouring rows with the same block number becomes one polygon, so a block's
    // rows must arrive together: rows of blocks 7, 7, 8 give "y,x,y,x|y,x". A run holds at least
    // its first row, so the loop moves on.
    for (auto first = points.begin(); first != points.end();) {
        const auto end = std::find_if(first, points.end(), [&](const Row& point) {
            return point.view(PointField::BlockNo) != first->view(PointField::BlockNo);
        });
        polygons << polygonText({first, end});
        first = end;
    }
    return polygons.join(u'|');
}

} // namespace storeinfo
