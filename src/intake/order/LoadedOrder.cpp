#include "intake/order/LoadedOrder.h"

#include "core/domain/OrderDetail.h"
#include "core/domain/OrderTimes.h"
#include "core/request/ListLoad.h"
#include "core/text/Formats.h"
#include "core/ufunc.h"
#include "core/ugnl.h"
#include "intake/order/OrderRequests.h"
#include "intake/order/TimeChoices.h"

#include <stdexcept>

namespace intake {
namespace {

using namespace std::chrono;

enum class Header {
    Type = 1,
    Status,
    Path,
    StoreCode,
    StoreName,
    Phone = 8,
    OrderedAt = 11,
    Remarks,
    TakeoutFlag,
    TakeoutAt,
    DispatchedAt,
    StoreLatitude = 25,
    StoreLongitude,
    Dong,
    LotAddress,
    Detail,
    Latitude,
    Longitude,
    GoodsAmount,
    Discount,
    PayKind,
    PayMethod,
    ToCollect,
    Service,
    Group,
    Fee,
    CountClass,
    CookingMinutes = 43,
    Metres,
    BaseFee = 50,
    Surcharge,
    RoadAddress = 54,
    OutsideAddress,
    LockSeconds,
    Province,
    District,
    KitchenMinutes,
    CookAfterDispatch,
    AddressParts = 62, // five fields
    CookingStartedAt = 67,
    SettlementMark = 69,
    SourceOrder,
    PublicPhone,
    SecondPublicPhone,
    CustomerName,
};

enum class LineField { Code = 1, Name, Quantity, Price, DiscountPrice, PriceKind, Number = 11 };
enum class AddOnField { LineNumber, Name = 2, Price, Quantity, Code = 6 };

struct OptionFields {
    int name;
    int price;
    int code;
};
constexpr std::array<OptionFields, OptionCount> OptionsOfLine{{{7, 8, 12}, {9, 10, 13}, {14, 15, 16}, {17, 18, 19}}};

constexpr int DefaultLockSeconds = 10;
const QString CardByTerminal = "1007";
const QString NoCode = "0";

Request detailRequest(const OrderToModify& listed)
{
    if (listed.orderType == OrderType::SameDay)
        return {.id = "CS01_44_V01", .params = identify(listed).add("")};
    return {.id = "CS01_13_V01", .params = identify(listed)};
}

LocalTime readTime(const Row& row, Header field)
{
    if (const auto time = parseServerTime(row.view(field)))
        return *time;
    throw std::invalid_argument("Not a date and time: " + row[field].toStdString());
}

int takeoutStep(milliseconds span)
{
    return stepFor(TakeoutSteps, floor<minutes>(abs(span) % days(1)).count());
}

OrderAddress readAddress(const Row& row)
{
    TMSG_ADDR place{.ADDR_1 = row[Header::Province],
                    .ADDR_2 = row[Header::District],
                    .ADDR_3 = row[Header::Dong].trimmed(),
                    .ADDR_4 = row[Header::LotAddress].trimmed(),
                    .ADDR_6 = row[Header::RoadAddress].trimmed(),
                    .ADDR_LAT_X = row[Header::Longitude],
                    .ADDR_LAT_Y = row[Header::Latitude]};
    row.unpack(Header::AddressParts, place.ADDR_8, place.ADDR_9, place.ADDR_10, place.ADDR_11, place.ADDR_12);

    OrderAddress address{.detail = row[Header::Detail].trimmed(),
                         .outsideAddress = row[Header::OutsideAddress].trimmed()};
    address.setPlace(place);
    if (address.detail.isEmpty())
        address.detail = address.rememberedDetail = address.outsideAddress;
    return address;
}

Payment readPayment(const Row& row)
{
    const QString method = row[Header::PayMethod];
    if (row[Header::PayKind] == PayKind::Prepaid)
        return Payment::Prepaid;
    if (method == PayMethod::Cash)
        return Payment::Cash;
    return method == PayMethod::Card || method == CardByTerminal ? Payment::Card : Payment::NotChosen;
}

/// Its size, whatever its sign; 0 for the lowest 64-bit integer, whose size none holds.
qint64 discountOf(const Row& row)
{
    const AmountSum discount = row.toInt64(Header::Discount);
    return amountOf(discount < 0 ? -discount : discount);
}

OrderDraft readDraft(const Row& row)
{
    return {.storeCode = row[Header::StoreCode],
            .terms = {.orderType = row[Header::Type],
                      .path = row[Header::Path],
                      .fee = row.toInt(Header::Fee),
                      .countClass = row[Header::CountClass],
                      .cookAfterDispatch = row[Header::CookAfterDispatch] == "Y",
                      .lockSeconds = row.toInt(Header::LockSeconds, DefaultLockSeconds),
                      .customerName = row.value(Header::CustomerName)},
            .group = row[Header::Group],
            .phone = row[Header::Phone],
            .address = readAddress(row),
            .remarks = row[Header::Remarks],
            .amounts = {.goods = row.toInt64(Header::GoodsAmount),
                        .discount = discountOf(row),
                        .service = row.toInt64(Header::Service),
                        .toCollect = row.toInt64(Header::ToCollect)},
            .payment = readPayment(row)};
}

std::optional<int> cookingMinutesOver(const Row& row)
{
    const QString status = row[Header::Status];
    if (toInt(status) >= toInt(OrderStatus::Completed))
        return std::nullopt;
    const int cooking = row.toInt(Header::CookingMinutes);
    const bool waitsForRider = row[Header::CookAfterDispatch] != "N";
    // Negated in 64 bits: the lowest int has no negative among the ints, and is refused as 0.
    if (!waitsForRider && status < OrderStatus::Requested)
        return intOf(-qint64(cooking));
    const bool begun = !waitsForRider || status == OrderStatus::Dispatched;
    const QString start = begun ? row[Header::CookingStartedAt] : QString();
    return GetOrderTimeMin(status, start, QString::number(cooking), {}, MinuteMode::ReadyTime).value().value_or(0);
}

void readTimes(const Row& row, LoadedOrder& order)
{
    DeliveryTerms& terms = order.draft.terms;
    const LocalTime orderedAt = readTime(row, Header::OrderedAt);
    if (!row[Header::TakeoutAt].isEmpty())
        order.takeoutAt = readTime(row, Header::TakeoutAt);
    terms.takeoutMinutes = takeoutStep(order.takeoutAt.value_or(orderedAt) - orderedAt);

    const LocalTime kitchenDeadline = orderedAt + minutes(row.toInt(Header::KitchenMinutes));
    terms.kitchenMinutes = takeoutStep(std::max(kitchenDeadline - localNow(), 0ms));

    order.storedCookingMinutes = row.toInt(Header::CookingMinutes);
    order.cookingMinutesOver = cookingMinutesOver(row);
    terms.cookingMinutes = stepFor(CookingSteps, std::max(-order.cookingMinutesOver.value_or(0), 0));
    order.cookingStartedAt = row[Header::CookingStartedAt];
    order.dispatchedAt = row[Header::DispatchedAt];
}

LoadedOrder readHeader(const Row& row, const OrderToModify& listed)
{
    const bool hasPublicPhone = !row[Header::PublicPhone].trimmed().isEmpty();
    LoadedOrder order{.orderNo = listed.orderNo,
                      .state = {.status = row[Header::Status],
                                .source = listed.source,
                                .takeout = row[Header::TakeoutFlag] != "N",
                                .sameDay = listed.orderType == OrderType::SameDay,
                                .settled = row[Header::SettlementMark] == "A",
                                .derived = row[Header::SourceOrder] != NoCode},
                      .draft = readDraft(row),
                      .storeName = row[Header::StoreName],
                      .storePosition = {row[Header::StoreLongitude], row[Header::StoreLatitude]},
                      .publicPhone = row[hasPublicPhone ? Header::PublicPhone : Header::SecondPublicPhone],
                      .fee = {.amount = row.toInt(Header::Fee),
                              .surcharge = row.toInt(Header::Surcharge),
                              .metres = row.toDouble(Header::Metres)},
                      .baseFee = row[Header::BaseFee],
                      .markedTakeout = row[Header::TakeoutFlag] == "Y"};
    readTimes(row, order);
    return order;
}

GoodsLine readLine(const Row& row)
{
    GoodsLine line;
    line.code = row[LineField::Code];
    line.name = row[LineField::Name];
    line.quantity = row.toInt(LineField::Quantity, 1);
    line.unitPrice = row.toInt64(row[LineField::PriceKind] == "2" ? LineField::DiscountPrice : LineField::Price);
    line.lineNo = row.toInt(LineField::Number);
    std::ranges::transform(OptionsOfLine, line.options.begin(), [&](const OptionFields& at) {
        return ChosenOption{row[at.code] == NoCode ? QString() : row[at.code], row[at.name].trimmed(),
                            row.toInt64(at.price)};
    });
    for (const ChosenOption& option : line.options)
        line.unitPrice += option.price;
    return line;
}

void readGoods(const Reply& packet, GoodsLines& lines)
{
    const Rows& rows = packet.rows2;
    const bool withoutGoods =
        rows.size() == 1 && rows[0][LineField::Code] == NoCode && rows[0][LineField::Name].isEmpty();
    if (!withoutGoods)
        std::ranges::transform(rows, std::back_inserter(lines), readLine);

    for (const Row& row : packet.rows3) {
        const auto line = std::ranges::find(lines, row.toInt(AddOnField::LineNumber, -1), &GoodsLine::lineNo);
        if (line != lines.end()) {
            line->addOns.push_back({.code = row[AddOnField::Code],
                                    .name = row[AddOnField::Name],
                                    .unitPrice = row.toInt64(AddOnField::Price),
                                    .quantity = row.toInt(AddOnField::Quantity, 1)});
        }
    }
}

/// Reads each row of the packet whole; false when one cannot be, which a save of the order would lose.
bool readWhole(const QString& requestId, Reply& packet)
{
    const auto readRows = [&](const RowLayout& layout, Rows& rows) {
        Rows whole = layout.wholeRows(requestId, rows);
        const bool complete = whole.size() == rows.size();
        rows = std::move(whole);
        return complete;
    };
    const bool header = readRows(orderHeaderLayout(), packet.rows);
    const bool goods = readRows(orderGoodsLayout(), packet.rows2);
    return readRows(orderAddOnLayout(), packet.rows3) && header && goods;
}

} // namespace

std::optional<LoadedOrder> proc_Load_Ord_Data(const OrderToModify& listed)
{
    std::optional<LoadedOrder> order;
    GoodsLines lines;
    const Request request = detailRequest(listed);
    bool unread = false;
    const auto read = [&](Reply packet) {
        unread = !readWhole(request.id, packet) || unread;
        if (!packet.rows.empty())
            order = readHeader(packet.rows.front(), listed);
        readGoods(packet, lines);
    };
    const ListOutcome outcome = loadPackets(request, read, OnNoReply::Tell);
    if (outcome.complete() && unread) {
        ShowMsgBox("주문 정보를 불러오지 못했습니다.");
        return std::nullopt;
    }
    if (!outcome.complete() || !order) {
        if (outcome.answered())
            ShowMsgBox(QString("주문 정보를 불러오지 못했습니다.\n" + outcome.message).trimmed());
        return std::nullopt;
    }
    order->draft.lines = std::move(lines);
    return order;
}

QString proc_Load_Discount(const OrderToModify& listed)
{
    QStringList lines;
    const Request request = discountRequest(listed);
    for (const Row& row : discountLayout().wholeRows(request.id, loadRows(request).rows))
        lines << discountLine(row);
    // A line feed, then a carriage return, as the tip has always shown them.
    return lines.join("\n\r");
}

} // namespace intake
