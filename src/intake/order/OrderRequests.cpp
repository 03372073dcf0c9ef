#include "intake/order/OrderRequests.h"

#include "core/domain/Lookups.h"
#include "core/ufunc.h"
#include "core/ugnl.h"

namespace intake {
namespace {

using namespace std::chrono;

constexpr int MaxBuildingNameBytes = 100;
constexpr int UnusedFieldsOfNewOrder = 16;

QString flag(bool set)
{
    return set ? "Y" : "N";
}

bool cooksAfterDispatch(const DeliveryTerms& terms)
{
    return terms.orderType == OrderType::Delivery && terms.cookAfterDispatch;
}

/// A draft's values in the form in which they are sent. A take-out order has no destination and no fee.
struct Values {
    explicit Values(const OrderDraft& draft)
        : address(draft.address)
        , group(draft.group)
        , fee(draft.terms.fee)
        , phone(OnlyDigits(draft.phone))
        , summary(goodsSummary(draft.lines))
        , takeoutFlag(flag(draft.isTakeout()))
        , afterDispatchFlag(flag(cooksAfterDispatch(draft.terms)))
    {
        if (draft.payment != Payment::Prepaid) {
            payKind = PayKind::OnDelivery;
            payMethod = draft.payment == Payment::Cash ? PayMethod::Cash : PayMethod::Card;
        }
        if (draft.isTakeout()) {
            address.clearChoice();
            fee = 0;
            takeoutAt = formatTime(localNow() + minutes(draft.terms.takeoutMinutes), TimeFormat::DateTimeDigits);
            kitchenMinutes = QString::number(draft.terms.kitchenMinutes);
            if (const TST_LIST* store = ST_LIST.find(draft.storeCode))
                group = store->DVRY_TYPE_CD;
        }
    }

    Params areas() const { return {address.place.ADDR_1, address.place.ADDR_2}; }
    Params lotAddress() const
    {
        return {address.place.ADDR_3, address.place.ADDR_4,
                func_CheckChangeDetailAddr(address.rememberedDetail, address.detail)};
    }
    QString roadAddress() const { return address.place.ADDR_6; }
    Params coordinates() const { return {address.place.ADDR_LAT_Y, address.place.ADDR_LAT_X}; }
    Params addressParts() const
    {
        const TMSG_ADDR& place = address.place;
        return {place.ADDR_8, place.ADDR_9, CutUtf8(place.ADDR_10, MaxBuildingNameBytes), place.ADDR_11, place.ADDR_12};
    }

    OrderAddress address;
    QString group;
    int fee;
    QString phone;
    QString summary;
    QString takeoutFlag;
    QString afterDispatchFlag;
    QString payKind = PayKind::Prepaid;
    QString payMethod;
    QString takeoutAt;
    QString kitchenMinutes;
};

/// The customer and the address, alike in both same-day requests.
Params sameDayRecipient(const OrderDraft& draft, const Values& values, const QString& name)
{
    return Params{values.phone, "", name, draft.remarks}
        .append(values.areas())
        .append(values.lotAddress())
        .add(values.roadAddress());
}

/// The money and the terms, alike in both same-day requests. A parcel is always prepaid in cash.
Params sameDayCharges(const OrderDraft& draft, const Values& values)
{
    const Amounts& amounts = draft.amounts;
    return Params{"1", amounts.goods, amounts.discount, PayKind::Prepaid, PayMethod::Cash}
        .append({amounts.toCollect, amounts.service, values.group, draft.terms.lockSeconds, "", "2"})
        .append({values.fee, draft.terms.countClass, values.summary, "", ""});
}

Params newSameDayParams(const OrderDraft& draft, const Values& values, const QString& status)
{
    return Params{USER_INFO.ID, USER_INFO.userType(), OrderType::SameDay, status, draft.terms.path, draft.storeCode}
        .append(sameDayRecipient(draft, values, draft.terms.customerName))
        .add("")
        .append(values.addressParts())
        .append(values.coordinates())
        .append(sameDayCharges(draft, values));
}

Params newOrderParams(const OrderDraft& draft, const Values& values, const QString& status)
{
    const DeliveryTerms& terms = draft.terms;
    const Amounts& amounts = draft.amounts;
    const TST_LIST* store = ST_LIST.find(draft.storeCode);
    Params params{draft.storeCode, USER_INFO.ID, terms.orderType, terms.path, values.phone};
    params.append(values.lotAddress())
        .append(values.coordinates())
        .append({draft.remarks, amounts.goods, amounts.discount, amounts.service, amounts.toCollect, amounts.fromPay})
        .append({values.payKind, values.payMethod, values.takeoutFlag, values.takeoutAt})
        .append({terms.cookingMinutes, values.kitchenMinutes, values.group, values.fee, terms.countClass, "2", "0"})
        .append({store ? store->ST_APP_NAME : QString(), status, values.summary, values.roadAddress()})
        .add(terms.lockSeconds)
        .append(values.areas())
        .append({values.afterDispatchFlag, USER_INFO.userType()})
        .append(values.addressParts());
    for (int field = 0; field < UnusedFieldsOfNewOrder; ++field)
        params.add("");
    return params;
}

Params modifySameDayParams(const OrderDraft& draft, const Values& values, const LoadedOrder& loaded)
{
    const DeliveryTerms& terms = draft.terms;
    return Params{loaded.orderNo, USER_INFO.ID, USER_INFO.userType()}
        .append({terms.orderType, loaded.state.status, terms.orderType, terms.path})
        .append(sameDayRecipient(draft, values, terms.customerName.trimmed()))
        .append(values.coordinates())
        .append(sameDayCharges(draft, values))
        .append(values.addressParts());
}

Params modifyParams(const OrderDraft& draft, const Values& values, const LoadedOrder& loaded)
{
    const DeliveryTerms& terms = draft.terms;
    const Amounts& amounts = draft.amounts;
    const bool pickupUntouched =
        draft.isTakeout() && loaded.takeoutAt && terms.takeoutMinutes == loaded.draft.terms.takeoutMinutes;
    const QString takeoutAt =
        pickupUntouched ? formatTime(*loaded.takeoutAt, TimeFormat::DateTimeDigits) : values.takeoutAt;
    return Params{loaded.orderNo, USER_INFO.ID, loaded.draft.terms.orderType, loaded.state.status, terms.orderType}
        .append({terms.path, values.takeoutFlag, takeoutAt, values.group, values.fee, terms.countClass})
        .add(cookingMinutesToSave(terms, loaded))
        .append(values.lotAddress())
        .append(values.coordinates())
        .append({draft.remarks, values.phone, amounts.goods, amounts.discount, amounts.service})
        .append({values.payKind, values.payMethod, amounts.toCollect, amounts.fromPay})
        .add(draft.address.position().isKnown() ? "1" : "3")
        .append({values.summary, values.roadAddress(), terms.lockSeconds})
        .append(values.areas())
        .append({values.kitchenMinutes, values.afterDispatchFlag, USER_INFO.userType()})
        .append(values.addressParts())
        .add(draft.feeBreakdown);
}

Params linePrefix(const OrderDraft& draft, const QString& orderNo)
{
    return {draft.storeCode, USER_INFO.ID, orderNo};
}

/// The options' prices are inside the unit price, so their own fields stay "0".
Params lineFields(const GoodsLine& line, const TGOODS_LIST& goods)
{
    const auto& [first, second, third, fourth] = line.options;
    return Params{goods.ST_GOODS_NO, line.quantity, goods.TAX_YN.trimmed().isEmpty() ? "N" : QString(goods.TAX_YN)}
        .append({line.unitPrice, line.unitPrice, goods.ORD_DN_PERIOD, goods.ORD_DN_TIME, "1", line.name})
        .append({first.name, "0", second.name, "0", toInt64(first.code), toInt64(second.code)})
        .append({goods.FR_GOODS_CODE, goods.POS_GOODS_CODE})
        .append({toInt64(third.code), third.name, "0", toInt64(fourth.code), fourth.name, "0"});
}

} // namespace

Request newOrderRequest(const OrderDraft& draft, const QString& status)
{
    if (draft.isSameDay())
        return {.id = "CS01_33_V01", .params = newSameDayParams(draft, Values(draft), status)};
    return {.id = "CS01_05_V06", .params = newOrderParams(draft, Values(draft), status)};
}

Request modifyRequest(const OrderDraft& draft, const LoadedOrder& loaded)
{
    if (draft.isSameDay())
        return {.id = "CS01_38_V01", .params = modifySameDayParams(draft, Values(draft), loaded)};
    return {.id = "CS01_22_V07", .params = modifyParams(draft, Values(draft), loaded)};
}

int cookingMinutesToSave(const DeliveryTerms& terms, const LoadedOrder& loaded)
{
    if (loaded.state.source != OrderSource::Board || terms.cookingMinutes == loaded.draft.terms.cookingMinutes)
        return loaded.storedCookingMinutes;
    const LocalTime now = localNow();
    const QString& start = cooksAfterDispatch(terms) ? loaded.dispatchedAt : loaded.cookingStartedAt;
    return terms.cookingMinutes + floor<minutes>(abs(now - parseServerTime(start).value_or(now)) % days(1)).count();
}

Request goodsLineRequest(const OrderDraft& draft, const QString& orderNo, const GoodsLine& line)
{
    return {.id = draft.isSameDay() ? "CS01_39_V01" : "CS01_06_V04",
            .params = linePrefix(draft, orderNo).append(lineFields(line, FindGoods(draft.storeCode, line.code)))};
}

Request addOnRequest(const OrderDraft& draft, const QString& orderNo, const GoodsLine& line, const QString& lineKey,
                     const GoodsRow& addOn)
{
    const TGOODS_LIST goods = FindGoods(draft.storeCode, line.code);
    const TGOOD_OP listed = FindAddGoods(goods, addOn.code);
    return {.id = draft.isSameDay() ? "CS01_41_V01" : "CS01_08_V02",
            .params = linePrefix(draft, orderNo)
                          .append({lineKey, goods.ST_GOODS_NO, addOn.code, addOn.name, addOn.unitPrice, addOn.quantity})
                          .append({listed.FR_GOODS_CODE, listed.POS_GOODS_CODE})};
}

Request emptyLineRequest(const OrderDraft& draft, const QString& orderNo)
{
    const TGOODS_LIST noGoods{.ST_GOODS_NO = "0", .FR_GOODS_CODE = "0", .POS_GOODS_CODE = "0"};
    Params params = linePrefix(draft, orderNo).append(lineFields({GoodsRow{.quantity = 0}}, noGoods));
    if (draft.isSameDay())
        params.add(orderNo);
    return {.id = "CS01_06_V04", .params = params};
}

Request resetGoodsRequest(const OrderDraft& draft, const QString& orderNo)
{
    return {.id = draft.isSameDay() ? "CS01_42_V01" : "CS01_23_V01", .params = {orderNo, USER_INFO.ID}};
}

Request closingRequest(const QString& orderNo)
{
    return {.id = "CS01_19_V01", .params = {orderNo}};
}

Params identify(const OrderToModify& listed)
{
    return {listed.orderNo, USER_INFO.ID, listed.sourceCode()};
}

Request discountRequest(const OrderToModify& listed)
{
    return {.id = "CS01_15_V01", .params = identify(listed)};
}

const RowLayout& discountLayout()
{
    using enum DiscountField;
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(Name, "Discount")
                                        .with(FieldForm::FreeText, {Name})
                                        .with(FieldForm::Number, {Amount});
    return layout;
}

QString discountLine(const Row& row)
{
    return row.value(DiscountField::Name) + " : " + row.value(DiscountField::Amount);
}

} // namespace intake
