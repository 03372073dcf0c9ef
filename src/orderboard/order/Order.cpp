/*
 * Turns a server row into a state of an order that never changes, and answers questions about it.
 * The constructor fits the row to the field layout, then either shares the whole state before it
 * or builds a new one, keeping the derived texts whose source fields are unchanged. Costly results
 * are worked out there once, while the other methods read the row at each call. Some of those also
 * consult the clock, the user's record, the store list or the pay method table, so their answers
 * can change though the state does not.
 */
#include "orderboard/order/Order.h"

#include "core/Codes.h"
#include "core/domain/Addresses.h"
#include "core/domain/OrderSharing.h"
#include "core/records/Store.h"
#include "core/records/User.h"
#include "core/request/RowLayout.h"
#include "core/text/Formats.h"
#include "core/text/Hangul.h"
#include "session/CodeTables.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

using namespace std::chrono;

namespace board {
namespace {

using enum OrderField;

const QString PrepaidText = "선결제";
constexpr QStringView AppOrderPath = u"1016";
constexpr seconds TimeToConfirm{10};
// About eleven and a half days, added to the request time in place of a negative delay.
constexpr seconds NeverShared{999'999};

/// The texts that people write, and the fixed forms around them. A field that the board reads with a fallback for
/// "not a number" may hold any text, so it is no anchor. A name or a phone comes only with the code of what it names,
/// and the name of a known store is that store's.
const RowLayout& orderLayout()
{
    // Built at the first call and shared by all orders after that.
    static const RowLayout layout =
        RowLayout(static_cast<int>(FieldCount))
            .with(FieldForm::FreeText, {LotAddress, RiderName, Memo, RiderStoreName, CustomerName, StoreName,
                                        EnteredAddress, GoodsName, PlaceName, RoadAddress, Building, BranchName,
                                        ChargeHistory, StartDong, StartRoad, StartBuilding, StartDetail})
            .with(FieldForm::Code,
                  {Number,           StoreCode,          Group,      Branch,    RiderBranch,    RiderStore,
                   RiderGroup,       StoreGroup,         FeeKind,    VanType,   ApprovalNumber, MasterStore,
                   ManagingBranch,   ManagingHeadOffice, HeadOffice, RiderCode, UnlimitedGroup, DeliveringHeadOffice,
                   DeliveringBranch, GroupKind,          CashKind})
            .with(FieldForm::CommonCode, {Type, PayMethodCode, Path, FirstPayMethod})
            .with(FieldForm::Number, {CustomerOrders, Metres, PayPlace, DeliveryCount, Accuracy, CookingMinutes})
            .with(FieldForm::Number, {DeliveryFee, Discount, ServiceAmount, PayAmount, PayMoney})
            .with(FieldForm::Number, {DestinationLatitude, DestinationLongitude, StartLatitude, StartLongitude})
            .with(FieldForm::Flag, {IsTakeout, CooksAfterDispatch, MayPrint, FeeTaxed})
            .with(FieldForm::Phone, {CustomerPhone, RiderPhone, RiderStorePhone, RelayPhone, StorePhone})
            .with(FieldForm::Clock, {RiderDueTime})
            .with(FieldForm::DateTime,
                  {OrderedAt, DepartedAt, TakeoutAt, EndedAt, DispatchedAt, RequestedAt, RiderDueAt, ModifiedAt})
            .filledOnlyWith(RiderStore, {RiderStoreName, RiderStorePhone})
            .filledOnlyWith(RiderCode, {RiderName, RiderPhone})
            .naming(RiderStore, RiderStoreName,
                    [](const QString& code) -> std::optional<QString> {
                        // A code that is not in the store list gives no name, so the layout then
                        // has none to hold the row's text against.
                        const TST_LIST* store = ST_LIST.find(code);
                        return store ? std::optional(store->ST_NAME.trimmed()) : std::nullopt;
                    })
            // Newer servers add fields after the place texts that end the row.
            .endsInTexts();
    return layout;
}

} // namespace

// The first match decides: the four exact codes are tested before the requested and waiting
// groups.
StatusKind func_GetStatusTypeIndex(QStringView status)
{
    if (status == OrderStatus::Completed)
        return StatusKind::Completed;
    if (status == OrderStatus::Cancelled)
        return StatusKind::Cancelled;
    if (status == OrderStatus::Dispatched)
        return StatusKind::Dispatched;
    if (status == OrderStatus::Departed)
        return StatusKind::Departed;
    if (OrderStatus::isRequested(status))
        return StatusKind::Requested;
    if (OrderStatus::isWaiting(status))
        return StatusKind::Waiting;
    // A text that is no number becomes -1 and so counts as received, while a number that no test
    // above knows becomes Other.
    return status == OrderStatus::Received || toInt(status, -1) < 0 ? StatusKind::Received : StatusKind::Other;
}

// Without a state before it, everything is worked out anew. The state before is only read, never
// altered.
Order::Order(const Row& received, const Order* before)
{
    const Row row = orderLayout().whole(received);
    // The same row as before's has the same state, unless a code table has renamed its pay method since.
    if (before && sameCharacters(row.text(), before->row().text()) && before->payTextIsCurrent()) {
        m_data = before->m_data;
        return;
    }
    const auto data = std::make_shared<Data>();
    data->row = row;
    // Must come before the fields are filled: view(), text() and status() below read the row
    // through m_data, while data is the writable handle to the same object.
    m_data = data;

    data->number = text(Number);
    // The number was trimmed, so one made of blanks alone is refused too.
    if (data->number.isEmpty())
        throw std::invalid_argument("The row has no order number");
    data->statusKind = func_GetStatusTypeIndex(status());
    data->awaitsStoreAnswer = view(Path) == AppOrderPath && view(PromisedArrival).isEmpty();
    // What follows from the address, the names and the places alone is kept from before when they came as they were.
    // Mostly a field comes as it came before, blanks and all, and is told equal without them being cut off.
    const auto sameAs = [&](std::initializer_list<OrderField> fields) {
        return std::ranges::all_of(fields, [&](OrderField field) {
            const QStringView now = row.view(field);
            const QStringView was = before->row().view(field);
            return now == was || trimmedView(now) == trimmedView(was);
        });
    };
    // The take-out flag may change its text without changing its meaning: any two values other
    // than "N" are both take-out, and the address stays.
    const bool sameAddress = before && (sameAs({IsTakeout}) || isDelivery() == before->isDelivery())
                             && sameAs({LotAddress, EnteredAddress, PlaceName, RoadAddress, Building, AddressFormFlag});
    data->address = sameAddress ? before->address() : isDelivery() ? composeAddress() : QString();
    // Changed parts can still compose the same address, and then the initials are kept as well.
    data->addressInitials = sameAddress || (before && data->address == before->address()) ? before->addressInitials()
                                                                                          : DivHan2(data->address);
    data->storeInitials = before && sameAs({StoreName}) ? before->storeInitials() : DivHan2(view(StoreName));
    data->riderInitials = before && sameAs({RiderName}) ? before->riderInitials() : DivHan2(view(RiderName));
    // Kept beside the text so that payTextIsCurrent() can later tell cheaply whether the table has
    // changed.
    data->payMethodsRevision = session::CCB_O7.revision();
    data->payText = payTextOf(PayMethodCode);
    // The distance is divided by 1000 to give kilometres, so 2500 becomes 2.5.
    data->directKilometres =
        before && sameAs({StartLongitude, StartLatitude, DestinationLongitude, DestinationLatitude})
            ? before->directKilometres()
            : CalcDistance(view(StartLongitude), view(StartLatitude), view(DestinationLongitude),
                           view(DestinationLatitude))
                  / 1000.0;
}

bool Order::isWithRider() const
{
    // Relies on Dispatched, Departed and Completed standing next to each other in StatusKind; a
    // kind inserted between them would count as with a rider.
    return statusKind() >= StatusKind::Dispatched && statusKind() <= StatusKind::Completed;
}

bool Order::isAssigned() const
{
    // Compares the status codes themselves, so a code between these bounds passes even if its kind
    // is Other.
    return status() >= OrderStatus::Dispatched && status() <= OrderStatus::Completed;
}

QStringView Order::stampOf(const Row& row)
{
    const QStringView modified = trimmedView(row.view(ModifiedAt));
    // An order without a change time is stamped with the time it was ordered.
    return modified.isEmpty() ? trimmedView(row.view(OrderedAt)) : modified;
}

QString Order::startAddress() const
{
    // All texts go in with one arg() call, so a percent sign followed by a digit inside an address
    // is not taken for a placeholder. The brackets stay even when their fields are empty.
    return QString("%1 %2[%3 %4(%5)]%6")
        .arg(view(StartDong), view(StartLotNumber), view(StartRoad), view(StartBuildingNumber), view(StartBuilding),
             view(StartDetail));
}

QString Order::firstPayText() const
{
    return view(FirstPayMethod).isEmpty() ? PrepaidText : payMethodName(FirstPayMethod);
}

PayCategory Order::payCategory() const
{
    // Goes by the pay method alone and ignores PayPlace, so an order whose payText() says prepaid
    // can still be in the cash category. A code that is neither cash nor card, or an empty one,
    // counts as prepaid.
    if (view(PayMethodCode) == PayMethod::Cash)
        return isPointCash(PayMethodCode) ? PayCategory::PointCash : PayCategory::Cash;
    return view(PayMethodCode) == PayMethod::Card ? PayCategory::Card : PayCategory::Prepaid;
}

qint64 Order::deliveryFee() const
{
    return isDelivery() ? roundedAmount(row().toDouble(DeliveryFee)) : 0;
}

qint64 Order::managementFee() const
{
    // Zero for a take-out order, and for a delivery until it is dispatched or once it is
    // cancelled.
    return isDelivery() && isWithRider() ? row().toInt64(ManagementFee) : 0;
}

QString Order::phone(OrderField field) const
{
    // The ordering store's phone is formatted from the field as it came.
    return FormatTelNo(field == OrderField::StorePhone ? row().value(field) : text(field));
}

QString Order::shownCustomerPhone() const
{
    const QString type = USER_INFO.userType();
    // Only head office and branch users are compared with the order's office; for other user types
    // nothing is masked.
    const bool ofOtherOffice = (type == UserType::HeadOffice && view(HeadOffice) != USER_INFO.HD)
                               || (type == UserType::Branch && view(Branch) != USER_INFO.BR);
    // A store in the user's own list lifts the masking, whichever office the order belongs to.
    const bool masked = ofOtherOffice && !ST_LIST.contains(text(StoreCode));
    return FormatTelNo(text(CustomerPhone), masked ? TelMask::LastFour : TelMask::None);
}

LocalTime Order::sharedFrom() const
{
    // Without a request time the answer is a day ago, so the share time counts as passed.
    if (view(RequestedAt).isEmpty())
        return localNow() - days(1);
    const auto requested = parseServerTime(view(RequestedAt));
    const seconds delay = shareDelaySeconds() < 0 ? NeverShared : seconds(shareDelaySeconds());
    // A request at 12:00:00 with a group time of 30 seconds and a delay of 10 opens at 12:00:40.
    // An unreadable request time counts as ten days ago, which normally means open; with a
    // negative delay it still lies ahead, because NeverShared is longer than ten days.
    return (requested ? *requested : localNow() - days(10)) + seconds(GetShareTime(view(Group))) + delay;
}

bool Order::isUnconfirmedAppOrder() const
{
    if (!awaitsStoreAnswer())
        return false;
    const auto ordered = parseServerTime(view(OrderedAt));
    // Whole seconds are compared, so 10.9 seconds counts as 10 and does not pass yet; 11 does. An
    // order time that cannot be read never passes.
    return ordered && floor<seconds>(localNow() - *ordered) > TimeToConfirm;
}

QString Order::composeAddress() const
{
    const AddressParts parts{.part1 = view(LotAddress),
                             .part2 = view(EnteredAddress),
                             .part3 = view(PlaceName),
                             .road = view(RoadAddress),
                             .extra = view(Building)};
    return MakeDispAddr(parts, row().toInt(AddressFormFlag) == 0 ? AddressForm::RoadWhenKnown : AddressForm::Plain)
        .trimmed();
}

QString Order::payTextOf(OrderField method) const
{
    if (view(PayPlace) == PayKind::OnDelivery)
        return payMethodName(method);
    // Any other pay place, an empty one included, gives the prepaid text whatever the method is.
    return view(PayPlace) == PayKind::AtStart ? "출발지-" + payMethodName(method) : PrepaidText;
}

bool Order::payTextIsCurrent() const
{
    // Mostly the table has not changed since; a table loaded anew may still name the method as before.
    return m_data->payMethodsRevision == session::CCB_O7.revision() || payTextOf(PayMethodCode) == payText();
}

QString Order::payMethodName(OrderField method) const
{
    if (isPointCash(method))
        return "현금(P)";
    // The table is asked with the row's own characters: the code is never kept.
    const QStringView code = view(method);
    // fromRawData() copies nothing, so this text is valid only as long as the row's own.
    return session::CCB_O7.name(QString::fromRawData(code.data(), code.size()));
}

bool Order::isPointCash(OrderField method) const
{
    // The cash kind means something here only together with the cash method; with another method
    // it is ignored.
    return view(method) == PayMethod::Cash && view(CashKind) == u"2";
}

} // namespace board
