#include "callerid_messages_printing/printing/ReceiptText.h"

#include "core/Codes.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "platform/Cp949.h"

namespace printing {
namespace {

constexpr int FirstModification = 2;

QString itemLine(const Item& item, const Columns& columns)
{
    const auto column = [](const QString& text, int width) {
        return width > 0 ? PadLeft(text, u' ', width) : QString();
    };
    const QString numbers =
        column(formatAmount(item.unitPrice), columns.price)
        + column(QString::number(item.quantity) + columns.unit, columns.quantity)
        + column(formatAmount(amountOf(static_cast<AmountSum>(item.unitPrice) * item.quantity)), columns.amount);
    if (platform::cp949Length(item.name) <= columns.name)
        return PadRight(item.name, columns.name) + numbers;
    return PadRight(item.name.left(columns.wrapAfter), columns.name) + numbers + "\r\n"
           + item.name.mid(columns.wrapAfter);
}

/// A number that comes masked stays as it is; of any other, six digits are shown at most.
QString maskedCardNumber(const QString& number)
{
    const QString bare = RemoveDash(number);
    const QString masked = (bare.contains(u'*') ? bare : bare.left(6)).leftJustified(16, u'*');
    return QStringList{masked.mid(0, 4), masked.mid(4, 4), masked.mid(8, 4), masked.mid(12, 4)}.join(u'-');
}

QStringList cardLines(const Receipt& receipt)
{
    const bool paidAtOnce = receipt.cardMonths == u"00" || receipt.cardMonths == u"1";
    return {"[카 드 번 호] " + maskedCardNumber(receipt.cardNumber),
            "[할 부 개 월] " + (paidAtOnce ? QString("0") : receipt.cardMonths), "[카 드 사 명] " + receipt.cardCompany,
            "[승 인 번 호] " + receipt.cardApproval, "[결 재 금 액] " + formatAmount(receipt.cardAmount)};
}

} // namespace

QString ruler(char character, int width)
{
    return QString(width, QLatin1Char(character));
}

QString title(const Receipt& receipt, Copy copy)
{
    const QString reader = copy == Copy::Customer ? "고객용" : copy == Copy::Store ? "배달용" : "주방용";
    const QString revision = receipt.revision >= FirstModification ? QString("-%1").arg(receipt.revision) : QString();
    return QString("VesTo %1 (%2%3)").arg(reader, receipt.dailyNumber, revision);
}

QStringList timeAndTypeLines(const Receipt& receipt)
{
    return {"주문시간: " + receipt.orderTime, "주문유형: " + receipt.typeText};
}

QStringList completedCountLine(const Receipt& receipt)
{
    const QString& count = receipt.listed.customerOrders;
    return count.isEmpty() ? QStringList() : QStringList{"완료횟수: " + count + " 회"};
}

QStringList kitchenHeadLines(const Printout& printout)
{
    const Receipt& receipt = printout.receipt;
    QStringList lines;
    if (printout.withStoreName)
        lines << "가맹점명: " + receipt.listed.storeName;
    lines << completedCountLine(receipt)
          << (receipt.revision < FirstModification ? "주문내용: 신규" : "주문내용: 수정");
    return lines;
}

QString memoText(const Receipt& receipt)
{
    return receipt.memo.isEmpty() ? QString() : QString("주문메모: " + receipt.memo);
}

QString placeText(const Receipt& receipt)
{
    if (!receipt.takeout)
        return "배달주소: " + receipt.listed.address;
    return receipt.pickupTime.isEmpty() ? QString() : QString("픽업시간: " + receipt.pickupTime);
}

QString goodsHeader(int nameWidth)
{
    return PadRight("상품명", nameWidth) + PadLeft("단가", u' ', 7) + PadLeft("수량", u' ', 5)
           + PadLeft("금액", u' ', 8);
}

QStringList goodsLines(const QList<GoodsLine>& goods, const Columns& columns)
{
    QStringList lines;
    for (const GoodsLine& line : goods) {
        for (const Item& item : line.items)
            lines << itemLine(item, columns);
    }
    return lines;
}

QStringList amountLines(const Receipt& receipt)
{
    return {"판매금액: " + formatAmount(receipt.sales) + "원", "할인금액: " + formatAmount(receipt.discount) + "원",
            "봉 사 료: " + formatAmount(receipt.serviceCharge) + "원", "받을금액: " + formatAmount(receipt.due) + "원"};
}

QStringList closingBlocks(const Printout& printout, int width)
{
    const Receipt& receipt = printout.receipt;
    const QString rule = ruler('-', width);
    QStringList lines{rule};
    if (PrinterFlag::isOn(printout.printer.BIZNAME))
        lines << "사업자명  : " + receipt.businessName;
    if (PrinterFlag::isOn(printout.printer.CEONAME))
        lines << "대표자명  : " + receipt.representative;
    if (PrinterFlag::isOn(printout.printer.BIZNO))
        lines << "사업자번호: " + receipt.businessNumber;
    lines << "전화번호  : " + receipt.storePhone;
    if (printout.withBusinessAddress)
        lines << "사업자주소: " + receipt.businessAddress;
    lines << rule;

    if (receipt.status == OrderStatus::Completed && !receipt.cardNumber.isEmpty() && !receipt.cardApproval.isEmpty()
        && !receipt.cardCompany.isEmpty())
        lines << cardLines(receipt) << rule;
    if (!receipt.origin.trimmed().isEmpty())
        lines << "원산지: " + receipt.origin << rule;
    return lines;
}

} // namespace printing
