/*
 * Turns the rows of a goods sheet into requests that each add one item to the store. A row with a
 * name ends in exactly one of four ways: saved, or listed under bad prices, bad dates or failed
 * requests. Rows are checked before they are sent, and a bad one does not stop those after it.
 * Each list that is not empty becomes one message.
 */
#include "backoffice/goods/sheets/GoodsSheet.h"

#include "backoffice/common/Failures.h"
#include "backoffice/goods/Requests.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"

namespace goods {
namespace {

// Positions count from zero, so the sheet's first column is not read.
enum Column { Name = 1, Price, Discount, Period, Hours, DayLimit, OrderLimit };

constexpr int HeaderRows = 1;
constexpr int MaxNameBytes = 100;

// An empty or unreadable cell becomes "0". The 15 digits keep large amounts out of exponent form:
// 1500000 stays "1500000", where the default of 6 would give "1.5e+06".
QString plainNumber(const QString& cell)
{
    return QString::number(numberIn(cell).value_or(0), 'g', 15);
}

bool isDigits(const QString& text, int count)
{
    return text.size() == count && OnlyDigits(text) == text;
}

/// Of "yyyy-mm-dd~yyyy-mm-dd".
QString periodDigits(const QString& text)
{
    return text.mid(0, 4) + text.mid(5, 2) + text.mid(8, 2) + text.mid(11, 4) + text.mid(16, 2) + text.mid(19, 2);
}

/// Of "hh:mm~hh:mm".
QString hoursDigits(const QString& text)
{
    return text.mid(0, 2) + text.mid(3, 2) + text.mid(6, 2) + text.mid(9, 2);
}

// The name is limited in UTF-8 bytes, not characters: at three bytes a syllable, 33 Hangul
// syllables fit. A missing price reads as -1 and fails, while a missing discount counts as 0. A
// discount equal to the price passes.
bool hasValidNameAndPrice(const QStringList& row)
{
    const double price = numberIn(row.value(Price)).value_or(-1);
    return row.value(Name).toUtf8().size() <= MaxNameBytes && price >= 0
           && numberIn(row.value(Discount)).value_or(0) <= price;
}

// Hours that do not yield eight digits become the whole day when there is a period: "9:00~18:00"
// lacks the leading zero, so its pieces contain a colon and "00002359" is used. Without a period
// the pieces are passed on as they are.
Offer offerOf(const QStringList& row)
{
    const QString period = periodDigits(row.value(Period).trimmed());
    const QString hours = hoursDigits(row.value(Hours));
    return {.price = row.value(Price),
            .discountPrice = plainNumber(row.value(Discount)),
            .period = period,
            .hours = period.isEmpty() || isDigits(hours, 8) ? hours : "00002359",
            .dayLimit = plainNumber(row.value(DayLimit)),
            .orderLimit = plainNumber(row.value(OrderLimit))};
}

void addName(QString& list, const QString& name)
{
    list += list.isEmpty() ? name : "," + name + "\r\n";
}

/// The row's line for the list of failures; empty when it was saved.
QString addGoods(const QString& storeCode, const BasicInfo& info)
{
    const Request request = basicInfoRequest({.storeCode = storeCode}, info);
    const Reply reply = SendRequest(request);
    if (reply.ok())
        return {};
    backoffice::logFailure(reply.received ? request.id : request.id + "-" + info.name, reply);
    return info.name + "-" + (reply.received ? backoffice::refusalText(reply) : LAN_NET_FAIL) + "\r\n";
}

} // namespace

UploadResult func_ExcelGoodsUpload(const QString& storeCode, const Sheet& sheet)
{
    UploadResult result;
    QString badDates;
    QString failures;
    QString badPrices;
    for (const QStringList& row : sheet.mid(HeaderRows)) {
        const BasicInfo info{.name = row.value(Name), .offer = offerOf(row)};
        // Rows without a name are passed over and count neither as saved nor as failed.
        if (info.name.trimmed().isEmpty())
            continue;
        // The order of the tests decides the list: a row with both a bad price and a bad date is
        // named under prices only. An empty period is valid.
        if (!hasValidNameAndPrice(row))
            addName(badPrices, info.name);
        else if (!info.offer.period.isEmpty() && !isDigits(info.offer.period, 16))
            addName(badDates, info.name);
        else if (const QString failure = addGoods(storeCode, info); !failure.isEmpty())
            failures += failure;
        else
            ++result.saved;
    }

    const auto report = [&](const QString& heading, const QString& list) {
        if (!list.isEmpty())
            result.messages << heading + list;
    };
    report("날짜 형식이 잘못 입력되었습니다.\r\n", badDates);
    report("입력에 실패하였습니다.\r\n", failures);
    report("상품가격이 잘못입력되거나\r\n할인금액이 상품가격보다 크게 입력되었습니다.\r\n", badPrices);
    return result;
}

} // namespace goods
