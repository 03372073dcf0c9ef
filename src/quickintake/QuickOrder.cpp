/*
 * Checks a draft and writes it out as the parameters of a new or a changed order. The parameters
 * go by position, so their order is the contract with the server; both requests share
 * destinationHead, addressParts and startFields. Neither builder calls checkQuickInput, so the
 * caller has to run it beforehand. After a new order is sent, savedOrderNumber takes its number
 * from the reply row.
 */
#include "quickintake/QuickOrder.h"

#include "core/Codes.h"
#include "core/text/Formats.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"

namespace quick {
namespace {

/// The reply row of a new order.
enum class NewOrderField { OrderNo };

constexpr qsizetype StoreCodeLength = 7;
// Counted in UTF-8, where a Hangul syllable takes three bytes: 100 syllables fill it.
constexpr qsizetype MaxDetailBytes = 300;
// A longer building name is cut in addressParts, not refused; 33 Hangul syllables make 99 bytes.
constexpr qsizetype MaxBuildingNameBytes = 100;

QString phoneDigits(const QString& phone)
{
    return OnlyDigits(phone);
}

QString withoutSpaces(QString text)
{
    // Works on its own copy, so the draft keeps its spaces: "101동 202호" is sent as "101동202호".
    return text.remove(u' ');
}

QString money(double amount)
{
    return plainAmount(amount);
}

QString appNameOf(const QString& storeCode)
{
    const TST_LIST* store = ST_LIST.find(storeCode);
    // An unlisted store code gives an empty name, not an error.
    return store ? store->ST_APP_NAME : QString();
}

/// The dong, the land-number address and the detail; the coordinates; the remarks.
Params destinationHead(const TripEnd& to)
{
    const TMSG_ADDR& place = to.address.place;
    // Latitude goes before longitude, hence Y before X. Both callers add the remarks right behind
    // these five.
    return {place.ADDR_3, place.ADDR_4, withoutSpaces(to.address.detail), place.ADDR_LAT_Y, place.ADDR_LAT_X};
}

Params addressParts(const TMSG_ADDR& place)
{
    // The same order in which readStart and readDestination unpack the five parts.
    return {place.ADDR_8, place.ADDR_9, CutUtf8(place.ADDR_10, MaxBuildingNameBytes), place.ADDR_11, place.ADDR_12};
}

/// The last fifteen fields, which both requests share.
Params startFields(const QuickDraft& draft)
{
    const TMSG_ADDR& place = draft.start.address.place;
    // Three names, five parts and seven more make the fifteen. The destination's phone and memo
    // stand between the start's memo and its coordinates.
    return Params{place.ADDR_1, place.ADDR_2, place.ADDR_3}
        .append(addressParts(place))
        .append({withoutSpaces(draft.start.address.detail), phoneDigits(draft.start.phone), draft.start.memo,
                 phoneDigits(draft.destination.phone), draft.destination.memo, place.ADDR_LAT_Y, place.ADDR_LAT_X});
}

} // namespace

QString chargeSideCode(ChargeSide side)
{
    if (side == ChargeSide::Prepaid)
        return PayKind::Prepaid;
    // Destination and None share the code for payment on delivery, so an order with no side
    // pressed is sent as that.
    return side == ChargeSide::Start ? PayKind::AtStart : PayKind::OnDelivery;
}

QString payMethodCode(PayMethod method)
{
    if (method == PayMethod::Card)
        return ::PayMethod::Card;
    // None is sent as cash.
    return method == PayMethod::Credit ? ::PayMethod::Credit : ::PayMethod::Cash;
}

QString orderTimeText(const std::optional<QDateTime>& reservedFor)
{
    // The form keeps no seconds, so "00" completes the fourteen digits: 09:05 ends in "090500". An
    // empty text means that no time was reserved.
    return reservedFor ? reservedFor->toString("yyyyMMddHHmm") + "00" : QString();
}

// Stops at the first problem, so the operator is told of one at a time, the store first.
std::optional<QuickProblem> checkQuickInput(const QuickDraft& draft)
{
    using enum QuickProblem::Field;
    if (draft.storeCode.size() != StoreCodeLength)
        return QuickProblem{"가맹점을 선택해야 합니다.", Store};
    if (draft.amounts.service < 0)
        return QuickProblem{"봉사료는 0원 이상이어야 합니다.", Service};
    // Reached when discount and pay from the balance together exceed the service amount.
    if (draft.amounts.toCollect < 0)
        return QuickProblem{"받을금액은 0원 이상이어야 합니다.", ToCollect};
    if (draft.destination.address.detail.trimmed().toUtf8().size() > MaxDetailBytes)
        return QuickProblem{"상세주소는 최대 300(한글 100글자) 입니다.", Detail};
    return std::nullopt;
}

// One end without a known position is enough to fail; quickModifyRequest then sends "3" instead of
// "1".
bool isLocated(const QuickDraft& draft)
{
    return draft.start.address.position().isKnown() && draft.destination.address.position().isKnown();
}

Request quickOrderRequest(const QuickDraft& draft, const QString& status)
{
    const TMSG_ADDR& to = draft.destination.address.place;
    const QuickAmounts& amounts = draft.amounts;
    // The pieces add up to 57 parameters: 5 + 5 + 26 + 5 + 1 + 15. One too many or too few shifts
    // whatever follows it.
    Params params{draft.storeCode, USER_INFO.ID, draft.service, draft.path, phoneDigits(draft.phone)};
    params.append(destinationHead(draft.destination))
        .append({draft.remarks,
                 "0",
                 money(amounts.discount),
                 money(amounts.service),
                 money(amounts.toCollect),
                 money(amounts.fromPay),
                 chargeSideCode(draft.chargeSide),
                 payMethodCode(draft.payMethod),
                 "N",
                 "",
                 "",
                 "",
                 draft.group,
                 money(draft.fee),
                 "1",
                 "2",
                 "0",
                 appNameOf(draft.storeCode),
                 status,
                 "",
                 to.ADDR_6,
                 "0",
                 to.ADDR_1,
                 to.ADDR_2,
                 "N",
                 USER_INFO.userType()})
        .append(addressParts(to))
        .add(orderTimeText(draft.reservedFor))
        .append(startFields(draft));
    return {.id = "CS01_05_V06", .params = params};
}

Request quickModifyRequest(const QuickDraft& draft, const QuickOrigin& origin)
{
    const TMSG_ADDR& to = draft.destination.address.place;
    const QuickAmounts& amounts = draft.amounts;
    // Sends the service and status as loaded next to the draft's service. The fee goes out in
    // whole won, unlike in a new order, where money keeps the draft's value.
    Params params{origin.orderNo,
                  USER_INFO.ID,
                  origin.service,
                  origin.status,
                  draft.service,
                  draft.path,
                  "N",
                  "",
                  draft.group,
                  QString::number(wholeWon(draft.fee)),
                  draft.count,
                  "0"};
    // The order differs from that of a new order: here the charge and pay codes come before the
    // amount to collect. These pieces also end at 57: 12 + 5 + 18 + 5 + 2 + 15.
    params.append(destinationHead(draft.destination))
        .append({draft.remarks, phoneDigits(draft.phone), "0", money(amounts.discount), money(amounts.service),
                 chargeSideCode(draft.chargeSide), payMethodCode(draft.payMethod), money(amounts.toCollect),
                 money(amounts.fromPay), isLocated(draft) ? "1" : "3", "", to.ADDR_6, "0", to.ADDR_1, to.ADDR_2, "",
                 "N", USER_INFO.userType()})
        .append(addressParts(to))
        .append({draft.feeBreakdown, orderTimeText(draft.reservedFor)})
        .append(startFields(draft));
    return {.id = "CS01_22_V08", .params = params};
}

QString savedOrderNumber(const Row& row)
{
    return row.value(NewOrderField::OrderNo);
}

} // namespace quick
