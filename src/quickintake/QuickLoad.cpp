/*
 * Fetches one order, turns its row into a LoadedQuickOrder and works out which buttons it gets.
 * loadQuickOrder sends the request and shapes the reply with quickOrderLayout; readOrder then
 * fills the draft, with readStart and readDestination for the two ends. The column numbers in
 * Field tie these steps together, so the enum and the layout must change as one. quickButtonsFor
 * works later on the loaded result, from its status, source and settlement marks.
 */
#include "quickintake/QuickLoad.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/domain/Addresses.h"
#include "core/domain/OrderDetail.h"
#include "core/request/ListLoad.h"
#include "core/text/Formats.h"
#include "core/text/Times.h"
#include "core/ufunc.h"
#include "core/ugnl.h"

namespace quick {
namespace {

using namespace intake;

// Column positions counted from zero. A name without a number is one more than the name before it,
// so Remarks is 12 after OrderedAt = 11. A name put in the middle shifts those after it up to the
// next explicit number; the gaps are columns that are not read here.
enum class Field {
    Service = 1,
    Status,
    Path,
    StoreCode,
    StoreName,
    CustomerPhone = 8,
    OrderedAt = 11,
    Remarks,
    NoRider,
    StartLatitude = 25,
    StartLongitude,
    Dong,
    LotAddress,
    Detail,
    Latitude,
    Longitude,
    Discount = 33,
    ChargeSide,
    PayMethod,
    ServiceAmount = 37,
    Group,
    Fee,
    Count,
    Metres = 44,
    Surcharge = 51,
    Branch = 53,
    RoadAddress,
    OutsideAddress,
    Province = 57,
    District,
    AddressParts = 62, // five fields
    HeadOffice = 68,
    SettlementMark,
    SourceOrder,
    PublicPhone,
    SecondPublicPhone,
    // The start: province, district, dong, detail, then the five parts, then the contacts.
    StartProvince,
    StartDistrict,
    StartDong,
    StartDetail,
    StartParts,
    // The five start parts take columns 77 to 81. These three names cover the last three, 79 to
    // 81, and so carry the count on to StartPhone at 82.
    StartBuilding = StartParts + 2,
    StartLotNumber,
    StartBuildingNumber,
    StartPhone,
    StartMemo,
    DestinationPhone,
    DestinationMemo,
    // Must stay last: it is one past the final column, 85 + 1 = 86, and gives FieldCount.
    Width
};

constexpr int FieldCount = static_cast<int>(Field::Width);

} // namespace

const RowLayout& quickOrderLayout()
{
    using enum Field;
    // Built on the first call and shared afterwards. The bare 78 to 81 are the four columns behind
    // StartParts = 77 and must move with it.
    static const RowLayout layout =
        orderDetailLayout(FieldCount)
            .with(FieldForm::FreeText, {StartProvince, StartDistrict, StartDong, StartDetail, StartParts, 78, 79, 80,
                                        81, StartMemo, DestinationMemo})
            .with(FieldForm::Phone, {StartPhone, DestinationPhone});
    return layout;
}

namespace {
const QString NoSource = "0";

/// Empty when every part is.
QString words(const QStringList& parts)
{
    // Joining first tests the parts together: four empty ones give three spaces, which trim to
    // nothing.
    const QString joined = parts.join(u' ');
    return joined.trimmed().isEmpty() ? QString() : joined;
}

// An unknown code becomes None, which shows no button pressed. If it is saved that way,
// chargeSideCode sends the code for payment on delivery.
ChargeSide chargeSideOf(QStringView code)
{
    if (code == PayKind::OnDelivery)
        return ChargeSide::Destination;
    if (code == PayKind::Prepaid)
        return ChargeSide::Prepaid;
    return code == PayKind::AtStart ? ChargeSide::Start : ChargeSide::None;
}

PayMethod payMethodOf(QStringView code)
{
    // The leading colons pick the server's codes from the global scope; the bare name is this
    // namespace's own enum.
    if (code == ::PayMethod::Cash)
        return PayMethod::Cash;
    if (code == ::PayMethod::Card)
        return PayMethod::Card;
    return code == ::PayMethod::Credit ? PayMethod::Credit : PayMethod::None;
}

/// Halves to even, as the stored amounts may carry a fraction.
qint64 wholeAmount(QStringView text)
{
    // Text that is no number counts as 0. A half goes to the even neighbour: 1500.5 gives 1500 and
    // 1501.5 gives 1502.
    return wholeWon(toDouble(text, 0));
}

TripEnd readDestination(const Row& row)
{
    // ADDR_LAT_X takes the longitude and ADDR_LAT_Y the latitude, here and in readStart.
    TMSG_ADDR place{.ADDR_1 = row[Field::Province],
                    .ADDR_2 = row[Field::District],
                    .ADDR_3 = row[Field::Dong].trimmed(),
                    .ADDR_4 = row[Field::LotAddress].trimmed(),
                    .ADDR_6 = row[Field::RoadAddress].trimmed(),
                    .ADDR_LAT_X = row[Field::Longitude],
                    .ADDR_LAT_Y = row[Field::Latitude]};
    // Spreads five neighbouring columns, 62 to 66, over ADDR_8 to ADDR_12. This has to happen
    // before setPlace hands the place on.
    row.unpack(Field::AddressParts, place.ADDR_8, place.ADDR_9, place.ADDR_10, place.ADDR_11, place.ADDR_12);
    intake::OrderAddress address{.outsideAddress = row[Field::OutsideAddress].trimmed()};
    address.setPlace(place);
    const QString detail = row[Field::Detail].trimmed();
    // An order without a detail shows the outside address in its stead.
    address.detail = detail.isEmpty() ? address.outsideAddress : detail;
    return {.address = address,
            .phone = FormatTelNo(row[Field::DestinationPhone].trimmed()),
            .memo = row[Field::DestinationMemo].trimmed()};
}

// The row has no finished address lines for the start, so both are put together here from the
// names and the five parts.
TripEnd readStart(const Row& row)
{
    TMSG_ADDR place{.ADDR_1 = row[Field::StartProvince],
                    .ADDR_2 = row[Field::StartDistrict],
                    .ADDR_3 = row[Field::StartDong].trimmed(),
                    .ADDR_LAT_X = row[Field::StartLongitude],
                    .ADDR_LAT_Y = row[Field::StartLatitude]};
    row.unpack(Field::StartParts, place.ADDR_8, place.ADDR_9, place.ADDR_10, place.ADDR_11, place.ADDR_12);
    place.ADDR_4 = words({place.ADDR_1, place.ADDR_2, row[Field::StartDong], place.ADDR_11});
    // Without this test, province and district alone would pass for a second address, as words
    // returns text once one part is filled.
    if (!place.ADDR_9.trimmed().isEmpty() || !place.ADDR_12.trimmed().isEmpty())
        place.ADDR_6 = words({place.ADDR_1, place.ADDR_2, place.ADDR_9, place.ADDR_12});
    intake::OrderAddress address;
    address.setPlace(place);
    address.shown = JoinAddrName(place.ADDR_4, place.ADDR_6.trimmed());
    address.detail = row[Field::StartDetail].trimmed();
    return {.address = address,
            .phone = FormatTelNo(row[Field::StartPhone].trimmed()),
            .memo = row[Field::StartMemo].trimmed()};
}

LoadedQuickOrder readOrder(const OrderToModify& listed, const Row& row)
{
    // Checked before the first column is read, since the code below reaches up to column 85.
    row.requireFields(FieldCount);
    // Anything but "N" in NoRider, an empty column included, marks the order as carried by its
    // store. The settlement mark is the reverse: nothing but "A" counts.
    LoadedQuickOrder order{.origin = {listed.orderNo, row[Field::Status], row[Field::Service]},
                           .source = listed.source,
                           .storeName = row[Field::StoreName],
                           .headOffice = row[Field::HeadOffice],
                           .branch = row[Field::Branch],
                           .sourceOrder = row[Field::SourceOrder],
                           .carriedByStore = row[Field::NoRider] != u"N",
                           .settled = row[Field::SettlementMark] == u"A",
                           .surcharge = wholeAmount(row.view(Field::Surcharge))};
    // The second number is used when the first is blank.
    const QString publicPhone = row[Field::PublicPhone].trimmed();
    order.coverPhone = FormatTelNo(publicPhone.isEmpty() ? row[Field::SecondPublicPhone] : publicPhone);
    // A time that can't be parsed leaves orderedAt empty, and showOrder then doesn't touch its
    // time fields.
    if (const auto at = parseServerTime(row.view(Field::OrderedAt)))
        order.orderedAt = toDateTime(*at);
    // An empty distance stays unknown instead of turning into 0 metres.
    if (!row[Field::Metres].isEmpty())
        order.metres = row.toDouble(Field::Metres);

    QuickDraft& draft = order.draft;
    draft.storeCode = row[Field::StoreCode];
    draft.service = row[Field::Service];
    draft.path = row[Field::Path];
    draft.phone = FormatTelNo(row[Field::CustomerPhone]);
    draft.remarks = row[Field::Remarks];
    draft.start = readStart(row);
    draft.destination = readDestination(row);
    draft.amounts = {.service = static_cast<double>(row.toInt64(Field::ServiceAmount)),
                     .discount = static_cast<double>(row.toInt64(Field::Discount))};
    // Worked out like the form's own sum with no pay from the balance, so draft and form start
    // with the same amount.
    draft.amounts.toCollect = draft.amounts.service - draft.amounts.discount;
    draft.chargeSide = chargeSideOf(row.view(Field::ChargeSide));
    draft.payMethod = payMethodOf(row.view(Field::PayMethod));
    draft.group = row[Field::Group];
    draft.fee = wholeAmount(row.view(Field::Fee));
    draft.count = row[Field::Count];
    return order;
}

void swapButtons(ButtonGroup& group, const QString& first, const QString& second)
{
    auto& buttons = group.buttons;
    const auto one = std::ranges::find(buttons, first, &ActionButton::name);
    const auto other = std::ranges::find(buttons, second, &ActionButton::name);
    // Where one of the two buttons is absent, the group keeps its order.
    if (one != buttons.end() && other != buttons.end())
        std::iter_swap(one, other);
}

/// This window puts waiting before departing, and the recalculation before the save.
void arrange(ButtonGroup& group)
{
    swapButtons(group, "CBT_23003", "CBT_21002");
    swapButtons(group, "CBT_50009", "CBT_AJ_RECALC");
}

} // namespace

std::optional<LoadedQuickOrder> loadQuickOrder(const OrderToModify& listed)
{
    const Request request{
        .id = "CS01_13_V02", .callType = "ADM3", .params = {listed.orderNo, USER_INFO.ID, listed.sourceCode()}};
    std::optional<LoadedQuickOrder> order;
    const ListOutcome outcome = loadPackets(
        request,
        [&](const Reply& reply) {
            const Rows rows = quickOrderLayout().wholeRows(request.id, reply.rows);
            // The reply may come in several packets; the first row found is the order, and later
            // ones don't replace it.
            if (!order && !rows.empty())
                order = readOrder(listed, rows.front());
        },
        OnNoReply::Tell);
    // A part of an order is no order: it could be saved over the whole.
    if (outcome.answered() && (!outcome.complete() || !order)) {
        // This message is for a server that answered, but in part or without a row. For no reply
        // at all, OnNoReply::Tell leaves the telling to loadPackets, so the operator isn't told
        // twice.
        order.reset();
        ShowMsgBox("주문 정보를 불러오지 못했습니다.");
    }
    return outcome.complete() ? order : std::nullopt;
}

ButtonGroup quickButtonsFor(const LoadedQuickOrder& order)
{
    using namespace OrderStatus;
    const QString status = order.origin.status;
    const bool derived = order.sourceOrder != NoSource;
    // An order that its store carries itself is not dispatched from here.
    const bool requested = isRequested(status);
    // A requested order that its store carries gets the buttons of a departed one, which takes the
    // dispatching away.
    OrderState state{.status = requested && order.carriedByStore ? Departed : status,
                     .source = order.source,
                     .settled = order.settled,
                     .derived = derived};
    ButtonGroup group = buttonsFor(state);
    // Puts the true stage back, since the state above may have claimed Departed.
    if (requested)
        group.stage = Requested;
    const QString user = USER_INFO.userType();
    const bool settles = order.settled && (user == UserType::HeadOffice || user == UserType::Branch);
    for (ActionButton& button : group.buttons) {
        // Assigned rather than combined, so this can also enable a button that buttonsFor had
        // disabled. It ends up disabled when the order is settled and derived and the user is a
        // head office or branch.
        if (status == Completed && button.name == "CBT_540021")
            button.enabled = !(settles && derived);
        if (status == Cancelled && order.carriedByStore && button.action.kind == ActionKind::Save)
            button.enabled = false;
    }
    arrange(group);
    if (order.source != OrderSource::Board) {
        for (ActionButton& button : group.buttons) {
            const ActionKind kind = button.action.kind;
            // Combined with the present value, so this can disable but not enable. It must follow
            // the first loop, whose assignment could otherwise bring a button back for an order
            // from another source.
            button.enabled &=
                kind == ActionKind::Close || kind == ActionKind::Recalculate || kind == ActionKind::CancelSettlement;
        }
    }
    return group;
}

} // namespace quick
