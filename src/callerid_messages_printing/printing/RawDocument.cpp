/*
 * Composes a printout as a list of text lines with printer commands mixed in, then joins and
 * encodes them. rawDocument() asks RawCopies for each wanted copy, and the copies share the memo,
 * place and body blocks. Every list item ends as a printed line, so commands are mostly glued to
 * the text they affect. A size or alignment stays in force until another command changes it, which
 * is why blocks that enlarge text return to normal size.
 */
#include "callerid_messages_printing/printing/RawDocument.h"

#include "core/text/Strings.h"
#include "platform/Cp949.h"

namespace printing {
namespace {

const QString Initialise = "\x1B@";
// The zero is appended separately, since a literal passed as a C string would end at it and lose
// the command's last byte.
const QString Left = QString("\033a") + QChar(0);
const QString Centre = "\033a\x01";
const QString Normal = QString("\x1D!") + QChar(0);
// One byte sets height and width together: 0x01 doubles the height, 0x10 the width and 0x11 both.
// Choosing Wide therefore also ends Tall.
const QString Tall = "\x1D!\x01";
const QString Wide = "\x1D!\x10";
const QString Large = "\x1D!\x11";
const QString FeedAndCut = "\033d\x05\033i\x01";

// The line width in characters and the columns that each kind of copy divides it into.
struct Paper {
    int width = 0;
    Columns body;
    Columns kitchen;
    Columns ticket;
};

// The columns of the body fill the line: 22 + 7 + 5 + 8 = 42 here and 28 + 7 + 5 + 8 = 48 on wide
// paper. A changed column must be made up for in another.
constexpr Paper NarrowPaper{.width = 42,
                            .body = {.name = 22, .wrapAfter = 10, .price = 7, .quantity = 5, .amount = 8},
                            .kitchen = {.name = 36, .wrapAfter = 17, .quantity = 6, .unit = "개"},
                            .ticket = {.name = 34, .wrapAfter = 17, .quantity = 8}};
constexpr Paper WidePaper{.width = 48,
                          .body = {.name = 28, .wrapAfter = 14, .price = 7, .quantity = 5, .amount = 8},
                          .kitchen = {.name = 40, .wrapAfter = 20, .quantity = 8, .unit = "개"},
                          .ticket = {.name = 40, .wrapAfter = 20, .quantity = 8}};

/// Writes the copies of one printout.
class RawCopies {
public:
    // Keeps references only, so the printout must outlive this object. Zero in IGUBUN selects the
    // narrow paper and any other value the wide one.
    explicit RawCopies(const Printout& printout)
        : m_printout(printout)
        , m_receipt(printout.receipt)
        , m_paper(printout.printer.IGUBUN == 0 ? NarrowPaper : WidePaper)
    {
    }

    QStringList customer() const
    {
        return QStringList{Initialise + heading(Copy::Customer), Left + Normal + m_doubleRule}
               << timeAndTypeLines(m_receipt) << memo() << place() << body() << FeedAndCut;
    }

    QStringList store() const
    {
        return QStringList{heading(Copy::Store), Left + Normal + m_doubleRule}
               << timeAndTypeLines(m_receipt) << completedCountLine(m_receipt) << memo()
               << Tall + "고객번호: " + Large + m_receipt.customerPhone << Normal + m_rule << place() << body()
               << FeedAndCut;
    }

    QStringList kitchen() const
    {
        return QStringList{heading(Copy::Kitchen), Left + Normal + m_doubleRule}
               << kitchenHeadLines(m_printout) << "주문시간: " + m_receipt.orderTime
               << "주문주소: " + m_receipt.listed.address.trimmed() << Left + Normal + m_doubleRule << memo()
               << m_rule + Tall << PadRight("상품명", m_paper.width - 8) + PadLeft("수량", u' ', 8)
               << Normal + m_rule + Tall << goodsLines(m_receipt.goods, m_paper.kitchen)
               << Normal + m_rule + FeedAndCut;
    }

    // Gives each goods line a ticket of its own, ending in its own cut. An order without goods
    // gives no lines at all.
    QStringList tickets() const
    {
        QStringList lines;
        for (const GoodsLine& goods : m_receipt.goods) {
            // These commands form an item of their own, so the narrow ticket starts one empty line
            // lower.
            if (m_paper.width == NarrowPaper.width)
                lines << Large + Centre;
            lines << heading(Copy::KitchenTickets) << Left + Normal << m_doubleRule + Tall
                  << goodsLines({goods}, m_paper.ticket) << Normal + m_doubleRule + FeedAndCut;
        }
        return lines;
    }

private:
    QString heading(Copy copy) const { return Centre + Large + title(m_receipt, copy); }

    QStringList memo() const
    {
        const QString text = memoText(m_receipt);
        // An empty list adds no item, where an empty text would print a blank line.
        if (text.isEmpty())
            return {};
        return {PrinterFlag::isOn(m_printout.printer.MEMO_BIG) ? QString(Tall + text + Normal) : text};
    }

    QStringList place() const
    {
        const QString text = placeText(m_receipt);
        return text.isEmpty() ? QStringList() : QStringList{Tall + text + Normal};
    }

    QStringList body() const
    {
        const bool big = PrinterFlag::isOn(m_printout.printer.GOODS_BIG);
        // The size for the goods is set at the end of the rule's line, so it takes effect from the
        // next line without costing one.
        return QStringList{m_rule, (big ? Tall : QString()) + goodsHeader(m_paper.body.name),
                           Normal + m_rule + (big ? Tall : Normal)}
               << goodsLines(m_receipt.goods, m_paper.body) << m_rule + Wide << amountLines(m_receipt)
               << Normal + m_rule << Wide + "결제방법: " + m_receipt.payName + Normal
               << closingBlocks(m_printout, m_paper.width);
    }

    const Printout& m_printout;
    const Receipt& m_receipt;
    const Paper& m_paper;
    // Members are initialised in the order of their declaration, so the rulers must stay below
    // m_paper, whose width they use.
    QString m_rule = ruler('-', m_paper.width);
    QString m_doubleRule = ruler('=', m_paper.width);
};

} // namespace

QByteArray rawDocument(const Printout& printout)
{
    const RawCopies copies(printout);
    QStringList lines;
    if (printout.wants(Copy::Customer))
        lines << copies.customer();
    if (printout.wants(Copy::Store))
        lines << copies.store();
    if (printout.wants(Copy::Kitchen))
        lines << copies.kitchen();
    if (printout.wants(Copy::KitchenTickets))
        lines << copies.tickets();
    // The last line gets its line break here, since join() puts breaks only between items. The
    // test for an empty list keeps a printout without copies from becoming a lone line break.
    return lines.isEmpty() ? QByteArray() : platform::toCp949(QString(lines.join("\r\n") + "\r\n"));
}

} // namespace printing
