#include "intake/customer/CustomerRequests.h"

#include "core/Codes.h"
#include "core/domain/Addresses.h"
#include "core/domain/Lookups.h"
#include "core/records/User.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"

#include <QSet>

using namespace std::chrono_literals;

namespace intake {
namespace {

constexpr qsizetype MostUsedAddresses = 3;
const QString UsedAddressesRequestId = "CS01_29_V02";
constexpr qsizetype OrderNoDateLength = 6;
constexpr auto BusinessDayStart = 5h;

enum class CustomerField {
    Code,
    Gender,
    AgeBand,
    Name,
    IsMember,
    VerifiedAt,
    PayBalance,
    Affiliation,
    Memo,
    AppOrderCount,
    UseCount,
    MayBeSentApp = 13,
    FirstOrderAt,
};

enum class GoodsField { GoodsNo, Option1, Option2, Count, Option3, Option4 };

QString dateOverTime(const QString& serverTime)
{
    if (serverTime.isEmpty())
        return {};
    return FormatTimeStr(serverTime, TimeFormat::Date) + "\r\n" + FormatTimeStr(serverTime, TimeFormat::HourMinute);
}

/// The dates come last: when one cannot be read and throws, the customer is still known.
void readCustomer(const Row& row, Customer& customer)
{
    using enum CustomerField;
    customer = {.code = row.value(Code),
                .name = row.value(Name),
                .memo = row.value(Memo),
                .gender = row.value(Gender),
                .ageBand = row.value(AgeBand),
                .useCount = row.value(UseCount),
                .isMember = row.view(IsMember) == u"Y",
                .isOwn = row.view(Affiliation) == u"1",
                .mayBeSentApp = row.view(MayBeSentApp) == u"Y",
                .appOrderCount = row.value(AppOrderCount),
                .payBalance = row.toInt64(PayBalance)};
    customer.verifiedAt = dateOverTime(row.value(VerifiedAt));
    customer.firstOrderAt = dateOverTime(row.value(FirstOrderAt));
}

/// Empty for goods that the store no longer has.
std::optional<PastGoods> readPastGoods(const QString& storeCode, const Row& row)
{
    using enum GoodsField;
    const TGOODS_LIST goods = FindGoods(storeCode, row[GoodsNo]);
    if (goods.GOODS_NAME.isEmpty())
        return {};

    PastGoods past{.goodsNo = row[GoodsNo],
                   .optionNos = {row.value(Option1), row.value(Option2), row.value(Option3), row.value(Option4)},
                   .name = goods.GOODS_NAME,
                   .count = row.toInt(Count, 1),
                   .price = 0};
    // At most five prices that each fit an int: their sum fits 64 bits, and is refused as 0 when it does not fit an
    // int, as one such price is.
    qint64 price = toInt(goods.ORD_PRICE);
    QStringList optionNames;
    for (int index = 0; index < std::ssize(past.optionNos); ++index) {
        const QString& number = past.optionNos[index];
        const TGOOD_OP* option = toInt64(number) > 0 ? goods.optionList(index + 1)->find(number) : nullptr;
        if (!option)
            continue;
        price += toInt(option->OPTION_PRICE);
        // The text ends at the first option without a name.
        if (optionNames.size() == index && !option->OPTION_NAME.isEmpty())
            optionNames.append(option->OPTION_NAME);
    }
    if (!optionNames.isEmpty())
        past.name += "(" + optionNames.join(u',') + ")";
    past.price = intOf(price);
    return past;
}

UsedAddress readUsedAddress(const Row& row)
{
    UsedAddress used;
    TMSG_ADDR& place = used.place;
    row.unpack(UsedAddressField::Dong, place.ADDR_3, place.ADDR_4, used.detail, place.ADDR_LAT_Y, place.ADDR_LAT_X,
               place.ADDR_6, place.ADDR_1, place.ADDR_2, place.ADDR_8, place.ADDR_9, place.ADDR_10, place.ADDR_11,
               place.ADDR_12);
    // The server sends the building name and the detail as one text.
    used.detail = used.detail.remove(place.ADDR_10).trimmed();
    used.listText = MakeAddrName(place.ADDR_4, place.ADDR_6);
    if (PosNoSpace(place.ADDR_10, used.listText) < 1)
        used.listText += place.ADDR_10;
    return used;
}

} // namespace

const RowLayout& customerLayout()
{
    using enum CustomerField;
    static const RowLayout layout = RowLayout(static_cast<int>(FirstOrderAt) + 1)
                                        .keyedBy(Code, "Customer")
                                        .with(FieldForm::FreeText, {Name, Memo})
                                        .with(FieldForm::Code, {Code, AgeBand})
                                        .with(FieldForm::Flag, {Gender, IsMember, Affiliation, MayBeSentApp})
                                        .with(FieldForm::Number, {PayBalance, AppOrderCount, UseCount})
                                        .with(FieldForm::DateTime, {VerifiedAt, FirstOrderAt});
    return layout;
}

const RowLayout& customerOrderLayout()
{
    using enum CustomerOrderField;
    static const RowLayout layout =
        RowLayout(static_cast<int>(Service) + 1)
            .keyedBy(OrderNo, "Order No")
            .mayEndAfter({static_cast<int>(Service)})
            .with(FieldForm::FreeText, {LotAddress, RiderName, Dong, EnteredAddress, RoadAddress})
            .with(FieldForm::DateTime, {ReceivedAt})
            .with(FieldForm::CommonCode, {Status, Path})
            .with(FieldForm::Number, {Amount, Latitude, Longitude})
            .with(FieldForm::Phone, {RiderPhone})
            .with(FieldForm::Code, {OrderNo, Service});
    return layout;
}

std::optional<CustomerRecord> lookUpCustomer(const QString& storeCode, const QString& phone, const QString& callType)
{
    const QString digits = OnlyDigits(phone);
    if (digits.isEmpty())
        return {};

    CustomerRecord record;
    const QString requestId = "CS01_03_V02";
    const auto read = [&](const Reply& received) {
        Reply packet = received;
        packet.rows = customerLayout().wholeRows(requestId, received.rows);
        packet.rows2 = customerOrderLayout().wholeRows(requestId, received.rows2);
        if (packet.rows.size() == 1 && packet.rows.front().size() > 1)
            readCustomer(packet.rows.front(), record.customer);
        record.orders.insert(record.orders.end(), packet.rows2.begin(), packet.rows2.end());
        for (const Row& row : packet.rows3) {
            if (const auto goods = readPastGoods(storeCode, row))
                record.goods.push_back(*goods);
        }
    };
    if (!loadPackets({.id = requestId, .callType = callType, .params = {storeCode, digits}}, read).answered())
        return {};
    return record;
}

const RowLayout& usedAddressLayout()
{
    using enum UsedAddressField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(CustomerCode, "Customer")
                                        .with(FieldForm::Code, {CustomerCode})
                                        .with(FieldForm::FreeText, {Dong, LotAddress, Entered, RoadAddress, Province,
                                                                    District, LegalDong, RoadName, Building})
                                        .with(FieldForm::Number, {Latitude, Longitude});
    return layout;
}

std::optional<std::vector<UsedAddress>> loadUsedAddresses(const QString& storeCode, const QString& customerCode)
{
    using enum UsedAddressField;
    std::vector<UsedAddress> addresses;
    QSet<QString> positions;
    const auto read = [&](const Reply& packet) {
        for (const Row& row : usedAddressLayout().wholeRows(UsedAddressesRequestId, packet.rows)) {
            const QString position = row[Latitude] + "," + row[Longitude];
            if (positions.size() < MostUsedAddresses && !positions.contains(position)) {
                positions.insert(position);
                addresses.push_back(readUsedAddress(row));
            }
        }
    };
    const ListOutcome outcome = loadPackets({.id = UsedAddressesRequestId, .params = {storeCode, customerCode}}, read);
    if (!outcome.answered() || outcome.kind == ListOutcome::Kind::Faulty)
        return {};
    return addresses;
}

Request customerSaveRequest(const QString& storeCode, const QString& phone, const Customer& customer)
{
    return {
        .id = "CS01_04_V01",
        .params = {storeCode, RemoveDash(phone).remove(u' '), USER_INFO.ID, customer.name.trimmed(), customer.memo}};
}

bool isOfToday(const Row& order)
{
    const auto receivedAt = parseServerTime(order.view(CustomerOrderField::ReceivedAt));
    return receivedAt && formatTime(*receivedAt - BusinessDayStart, TimeFormat::Date) == GetWorkDate(TimeFormat::Date);
}

std::optional<ListedOrder> orderToOpen(const Row& order)
{
    using enum CustomerOrderField;
    const qint64 todayNumber = toInt64(order.value(OrderNo).mid(OrderNoDateLength));
    const QString service = order.view(Service).isEmpty() ? OrderType::Delivery : order.value(Service);
    const bool isQuick = OrderType::isQuickKind(service);
    if (!isOfToday(order) || todayNumber == 0 || !(isQuick || OrderType::isDeliveryKind(service)))
        return {};
    return ListedOrder{.window = isQuick ? ListedOrder::Window::Quick : ListedOrder::Window::Delivery,
                       .orderNo = order.value(OrderNo),
                       .status = order.value(Status),
                       .todayNumber = QString::number(todayNumber)};
}

} // namespace intake
