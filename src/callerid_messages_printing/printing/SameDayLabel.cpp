#include "callerid_messages_printing/printing/SameDayLabel.h"

#include "callerid_messages_printing/printing/PrintData.h"
#include "core/Guard.h"
#include "core/MessageBox.h"
#include "core/domain/Addresses.h"
#include "core/request/RowLayout.h"
#include "core/text/Formats.h"
#include "core/ugnl.h"
#include "platform/Printer.h"
#include "platform/QrCode.h"

#include <QPainter>
#include <QTextLayout>

#include <map>

namespace printing {
namespace {

constexpr auto LabelPrinter = "Xprinter XP-DT108B LABEL";
constexpr auto Dotum = "돋움";
constexpr auto Graphic = "HY그래픽M";
constexpr auto Gothic = "HY중고딕";

enum PartyKind { OrderingStore = 1, FirstTrunk, SecondTrunk, BranchLine };
enum PartyField { Kind, Name, Phone = 4, Address, AddressDetail, HubNumber };
enum OrderField { Customer, CustomerPhone, ReceivedAt, Memo = 5, Place, PlaceName, Detail, FirstHub, SecondHub, Goods };

} // namespace

const RowLayout& labelOrderLayout()
{
    static const RowLayout layout = RowLayout(Goods + 1)
                                        .keyedBy(FirstHub, "Hub")
                                        .with(FieldForm::FreeText, {Customer, Memo, Place, PlaceName, Detail, Goods})
                                        .with(FieldForm::Phone, {CustomerPhone})
                                        .with(FieldForm::DateTime, {ReceivedAt})
                                        .with(FieldForm::Code, {FirstHub, SecondHub});
    return layout;
}

const RowLayout& labelPartyLayout()
{
    static const RowLayout layout = RowLayout(HubNumber + 1)
                                        .keyedBy(Kind, "Party")
                                        .with(FieldForm::FreeText, {Name, Address, AddressDetail})
                                        .with(FieldForm::Flag, {Kind})
                                        .with(FieldForm::Phone, {Phone})
                                        .with(FieldForm::Number, {HubNumber});
    return layout;
}

namespace {

struct Text {
    QString content;
    int pointSize = 12;
};

/// A text and its place, in millimetres.
struct Box {
    QRectF area;
    const char* fontFamily;
    Text text;
};

QString addressOf(const Row& party)
{
    return party.value(Address) + u' ' + party.value(AddressDetail);
}

Text contactBlock(const QString& nameLine, const QString& phone, const QString& address)
{
    const QString broken = WrapReceiptText(address);
    return {nameLine + "\n연락처 : " + FormatTelNo(phone) + "\n주소 : " + broken, broken.size() > 35 ? 11 : 12};
}

Text hubBlock(const Row& hub)
{
    return contactBlock("가맹점 : " + hub.value(Name), hub.value(Phone), addressOf(hub));
}

/// The caption and the block of a hub that a route may lack.
std::pair<Text, Text> optionalHub(const QString& caption, const Row& hub)
{
    const int number = hub.toInt(HubNumber);
    if (number < 1)
        return {Text{caption}, Text{}};
    return {Text{caption + " : " + QString::number(number)}, hubBlock(hub)};
}

Text orderBlock(const QString& orderNumber, const Row& order, const Row& store)
{
    QStringList lines{"주문번호 : " + orderNumber, "접수시간 : " + order.value(ReceivedAt),
                      "가 맹 점 : " + store.value(Name) + "(" + FormatTelNo(store.value(Phone)) + ")",
                      "주소 : " + addressOf(store)};
    if (!order.view(Goods).isEmpty())
        lines << "상품 : " + order.value(Goods);
    lines << "메모 : " + order.value(Memo);
    return {lines.join(u'\n')};
}

QList<Box> labelBoxes(const QString& orderNumber, const Reply& reply)
{
    const Row& order = reply.rows.front();
    std::map<int, Row> parties;
    for (const Row& party : reply.rows2)
        parties[party.toInt(Kind, OrderingStore)] = party;

    const bool oneTrunk = order.view(FirstHub) == order.view(SecondHub);
    const QString firstCaption =
        QString(oneTrunk ? "[1차간선 - 2차간선] : %1" : "[1차간선] : %1").arg(parties[FirstTrunk].toInt(HubNumber));
    const auto second = oneTrunk ? std::pair<Text, Text>() : optionalHub("[2차간선]", parties[SecondTrunk]);
    const auto branch = optionalHub("[지선]", parties[BranchLine]);
    const Text customer =
        contactBlock("고객명 : " + order.value(Customer), order.value(CustomerPhone),
                     JoinAddrName(order.value(Place), order.value(PlaceName)) + u' ' + order.value(Detail));
    return {{{2, 1.2, 108, 32}, Dotum, orderBlock(orderNumber, order, parties[OrderingStore])},
            {{1, 35.4, 69, 5}, Graphic, {firstCaption}},
            {{1, 41.9, 69, 23}, Dotum, hubBlock(parties[FirstTrunk])},
            {{76, 35.4, 69, 5}, Graphic, branch.first},
            {{76, 41.9, 68, 24}, Graphic, branch.second},
            {{1, 67.1, 68, 5}, Gothic, second.first},
            {{1, 73.6, 68, 24}, Graphic, second.second},
            {{76, 67.1, 69, 5}, Graphic, {"[고객-도착지]"}},
            {{76, 73.6, 69, 24}, Graphic, customer}};
}

/// Sets the lines closely itself: at the spacing of a substitute font the last ones would not fit.
void drawBox(QPainter& painter, const Box& box, const QRectF& area)
{
    const double lineHeight = 1.15 * box.text.pointSize * painter.device()->logicalDpiY() / 72;
    QTextLayout layout(QString(box.text.content).remove(u'\r').replace(u'\n', QChar::LineSeparator),
                       QFont(QString(box.fontFamily), box.text.pointSize), painter.device());
    layout.beginLayout();
    for (double top = 0; top + lineHeight <= area.height(); top += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        line.setPosition({0, top + (lineHeight - line.height()) / 2});
    }
    layout.endLayout();
    layout.draw(&painter, area.topLeft());
}

void printLabel(const QString& orderNumber, const QList<Box>& boxes)
{
    const QPageLayout layout(QPageSize(QSizeF(104, 152), QPageSize::Millimeter), QPageLayout::Landscape,
                             QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    platform::printPage(LabelPrinter, layout, [&](QPainter& painter, double dotsPerMillimetre) {
        const QTransform toDots = QTransform::fromScale(dotsPerMillimetre, dotsPerMillimetre);
        for (const Box& box : boxes)
            drawBox(painter, box, toDots.mapRect(box.area));
        painter.drawImage(toDots.mapRect(QRectF(110.8, 0, 35, 35)), platform::qrCode(orderNumber));
    });
}

} // namespace

void procSameDayPrint(const QString& sOrderNo)
{
    if (!platform::printerNames().contains(LabelPrinter)) {
        ShowMsgBox("라벨 프린터기가 없습니다.");
        return;
    }
    const Request request = sameDayLabelRequest(sOrderNo);
    guarded(request.id, [&] {
        std::optional<Reply> reply = loadPrintData(request);
        if (!reply)
            return;
        const QString name = request.id + " for " + sOrderNo;
        reply->rows = labelOrderLayout().wholeRows(name, reply->rows);
        reply->rows2 = labelPartyLayout().wholeRows(name, reply->rows2);
        if (!reply->rows.empty())
            printLabel(sOrderNo, labelBoxes(sOrderNo, *reply));
    });
}

} // namespace printing
