#include "callerid_messages_printing/printing/SystemJobs.h"

#include "core/text/Strings.h"

namespace printing {
namespace {

constexpr int BodyWidth = 38;
constexpr int SmallPrintWidth = 48;
constexpr Columns BodyColumns{.name = 20, .wrapAfter = 10, .price = 6, .quantity = 5, .amount = 7};
constexpr Columns KitchenColumns{.name = 20, .wrapAfter = 10, .quantity = 4, .unit = "개"};

/// Collects a job's lines below its title, each in the font chosen last.
class Sheet {
public:
    Sheet(const QString& title, int pointSize)
        : m_lines{{title, pointSize, QFont::Bold, Qt::AlignHCenter}}
    {
    }

    Sheet& bold(int pointSize) { return font(pointSize, QFont::Bold); }
    Sheet& regular(int pointSize) { return font(pointSize, QFont::Normal); }

    /// An empty text adds no line.
    Sheet& write(const QString& text)
    {
        for (const QString& line : QString(text).remove(u'\r').split(u'\n', Qt::SkipEmptyParts))
            m_lines.append({line, m_pointSize, m_weight});
        return *this;
    }

    Sheet& write(const QStringList& lines) { return write(lines.join(u'\n')); }

    /// Writes in that size and then goes on in the font chosen last.
    Sheet& writeInBold(int pointSize, const QString& text)
    {
        const int size = m_pointSize;
        const QFont::Weight weight = m_weight;
        return bold(pointSize).write(text).font(size, weight);
    }
    Sheet& smallRule(char character = '=') { return regular(8).write(ruler(character, SmallPrintWidth)); }

    Sheet& memo(const Printout& printout)
    {
        const QString text = memoText(printout.receipt);
        return !text.isEmpty() && PrinterFlag::isOn(printout.printer.MEMO_BIG) ? bold(14).write(text).regular(10)
                                                                               : write(text);
    }

    const SystemJob& job() const { return m_lines; }

private:
    Sheet& font(int pointSize, QFont::Weight weight)
    {
        m_pointSize = pointSize;
        m_weight = weight;
        return *this;
    }

    SystemJob m_lines;
    int m_pointSize = 10;
    QFont::Weight m_weight = QFont::Bold;
};

QStringList body(const Printout& printout)
{
    const Receipt& receipt = printout.receipt;
    const QString rule = ruler('-', BodyWidth);
    return QStringList{goodsHeader(22), rule} << goodsLines(receipt.goods, BodyColumns) << rule << amountLines(receipt)
                                              << rule << "결제방법: " + receipt.payName
                                              << closingBlocks(printout, BodyWidth);
}

SystemJob customerCopy(const Printout& printout)
{
    const Receipt& receipt = printout.receipt;
    Sheet sheet(title(receipt, Copy::Customer), 18);
    sheet.bold(10).write(ruler('=', BodyWidth)).write(timeAndTypeLines(receipt));
    sheet.memo(printout).write(placeText(receipt));
    return sheet.smallRule().bold(10).write(body(printout)).job();
}

SystemJob storeCopy(const Printout& printout)
{
    const Receipt& receipt = printout.receipt;
    Sheet sheet(title(receipt, Copy::Store), 16);
    sheet.bold(10).write(ruler('=', BodyWidth)).write(timeAndTypeLines(receipt)).write(completedCountLine(receipt));
    sheet.bold(14).write("고객번호: " + receipt.customerPhone).bold(9).write(ruler('-', BodyWidth)).bold(13);
    // The ruler under the memo keeps the size of the ruler above it: in the memo's size it would run onto two lines.
    if (!receipt.memo.isEmpty())
        sheet.memo(printout).writeInBold(9, ruler('-', BodyWidth));
    return sheet.write(placeText(receipt)).smallRule().bold(9).write(body(printout)).job();
}

SystemJob kitchenCopy(const Printout& printout)
{
    const Receipt& receipt = printout.receipt;
    Sheet sheet(title(receipt, Copy::Kitchen), 16);
    sheet.smallRule().write(kitchenHeadLines(printout));
    sheet.smallRule().write("주문시간: " + receipt.orderTime);
    sheet.smallRule().write("주문주소: " + receipt.listed.address.trimmed());
    sheet.smallRule().bold(16).memo(printout);
    sheet.smallRule().regular(16).write(PadRight("상품명", 20) + PadLeft("수량", u' ', 4));
    sheet.smallRule().regular(16).write(goodsLines(receipt.goods, KitchenColumns));
    return sheet.smallRule().job();
}

SystemJob kitchenTicket(const Receipt& receipt, const GoodsLine& goods)
{
    Sheet sheet(title(receipt, Copy::KitchenTickets), 16);
    return sheet.smallRule().regular(16).write(goodsLines({goods}, KitchenColumns)).smallRule('-').job();
}

} // namespace

QList<SystemJob> systemJobs(const Printout& printout)
{
    QList<SystemJob> jobs;
    if (printout.wants(Copy::Customer))
        jobs.append(customerCopy(printout));
    if (printout.wants(Copy::Store))
        jobs.append(storeCopy(printout));
    if (printout.wants(Copy::Kitchen))
        jobs.append(kitchenCopy(printout));
    if (printout.wants(Copy::KitchenTickets)) {
        for (const GoodsLine& goods : printout.receipt.goods)
            jobs.append(kitchenTicket(printout.receipt, goods));
    }
    return jobs;
}

} // namespace printing
