#include "backoffice/goods/Requests.h"

#include "core/records/User.h"

namespace goods {
namespace {

Params paramsOf(const Offer& offer)
{
    return {offer.status, offer.price,    offer.discountPrice, offer.period,
            offer.hours,  offer.dayLimit, offer.orderLimit};
}

const char* yesNo(bool flag)
{
    return flag ? "Y" : "N";
}

const char* modeOf(const Match& match)
{
    if (match.sequence.trimmed().isEmpty())
        return "1";
    return match.name.trimmed().isEmpty() ? "0" : "2";
}

} // namespace

Offer deliveryOffer(const TGOODS_LIST& goods)
{
    return {goods.ORD_STATUS,  goods.ORD_PRICE,     goods.ORD_DN_PRICE,  goods.ORD_DN_PERIOD,
            goods.ORD_DN_TIME, goods.ORD_LIMIT_DAY, goods.ORD_LIMIT_ONCE};
}

Offer storeOffer(const TGOODS_LIST& goods)
{
    return {goods.SELL_STATUS,  goods.SELL_PRICE,     goods.SELL_DN_PRICE,  goods.SELL_DN_PERIOD,
            goods.SELL_DN_TIME, goods.SELL_LIMIT_DAY, goods.SELL_LIMIT_ONCE};
}

Request goodsDetailRequest(const QString& storeCode, const QString& goodsNo)
{
    return {.id = "CS05_01_V02", .params = {storeCode, goodsNo}};
}

Request basicInfoRequest(const GoodsKey& goods, const BasicInfo& info)
{
    Params params{goods.storeCode, goods.goodsNo, USER_INFO.ID, info.name, info.status};
    return {.id = "CS05_02_V01", .params = params.append(paramsOf(info.offer)).add(info.memo)};
}

Request extraInfoRequest(const GoodsKey& goods, const ExtraInfo& info)
{
    Params params{goods.storeCode, goods.goodsNo, USER_INFO.ID};
    params.append(paramsOf(info.offer));
    params.append({info.barcode, info.goodsClass, info.subclass, yesNo(info.stockKept), info.stock, yesNo(info.taxed)});
    return {.id = "CS05_04_V01", .params = params};
}

Request optionsRequest(const GoodsKey& goods, const std::vector<Option>& options)
{
    std::vector<Params> records;
    for (const Option& option : options) {
        records.push_back({goods.storeCode, USER_INFO.ID, option.number, goods.goodsNo, option.status, option.group,
                           option.name, option.price, "0"});
    }
    return batchRequest("CS05_03_V01", records);
}

Request addOnsRequest(const GoodsKey& goods, const std::vector<AddOnChoice>& choices)
{
    std::vector<Params> records;
    for (const AddOnChoice& choice : choices)
        records.push_back({goods.storeCode, choice.offered ? "1" : "0", goods.goodsNo, choice.goodsNo, records.size()});
    return batchRequest("CS05_07_V01", records);
}

Request recountRequest(const QString& goodsNo, int kind)
{
    return {.id = "CS05_11_V01", .params = {goodsNo, kind}};
}

Request groupRequest(const QString& storeCode, const groups::GroupRecord& group)
{
    return {
        .id = "CS05_05_V01",
        .params = {storeCode, USER_INFO.ID, group.name, group.number, group.dataStatus, group.kind, group.position}};
}

QString newGroupNumber(const Reply& reply)
{
    return reply.rows.empty() ? QString() : reply.rows.front().value(0);
}

Params groupGoodsRecord(const QString& storeCode, const QString& groupNo, const groups::MemberRecord& member)
{
    return {groupNo, member.marker, member.key, member.position, storeCode};
}

Request goodsOrderRequest(const QString& storeCode, const QStringList& goodsNumbers)
{
    std::vector<Params> records;
    for (const QString& goodsNo : goodsNumbers)
        records.push_back({storeCode, goodsNo, records.size(), USER_INFO.ID});
    return batchRequest("CS05_08_V01", records);
}

Request matchesRequest(const QString& branchCode, const QString& storeCode)
{
    return {.id = "CS05_09_V01", .params = {"3", branchCode, storeCode, "N"}};
}

Request matchRequest(const GoodsKey& goods, int app, const Match& match)
{
    return {.id = "CS05_10_V01",
            .params = {USER_INFO.ID, modeOf(match), match.sequence, goods.storeCode, goods.goodsNo, app, match.name}};
}

Request optionUploadRequest(const QString& storeCode, UploadPhase phase)
{
    return {.id = "CS05_14_V01", .params = {storeCode, phase == UploadPhase::Before ? "0" : "1"}};
}

Request uploadedAddOnRequest(const GoodsKey& goods, const QString& addOnNo, int sequence)
{
    return {.id = "CS05_12_V01", .params = {goods.storeCode, goods.goodsNo, addOnNo, sequence}};
}

Request uploadedOptionRequest(const GoodsKey& goods, const Option& option, int sequence)
{
    return {
        .id = "CS05_13_V01",
        .params = {goods.storeCode, USER_INFO.ID, goods.goodsNo, option.group, option.name, option.price, sequence}};
}

} // namespace goods
