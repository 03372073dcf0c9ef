/*
 * Builds the requests for a store's delivery blocks, their points and its name groups, and the
 * layouts by which block and restriction rows are read. Parameters go by position, so their order
 * is part of the agreement with the server. Changes to many items are gathered as one record each
 * and sent as a single batch.
 */
#include "backoffice/storeinfo/Requests.h"

#include "core/records/User.h"

namespace storeinfo {

const RowLayout& blockLayout()
{
    using enum BlockField;
    // Built on the first call and shared by reference afterwards. The size rests on PriceType
    // being the last field, so a field added behind it must take its place here.
    static const RowLayout layout = RowLayout(static_cast<int>(PriceType) + 1)
                                        .keyedBy(Number, "Block")
                                        .with(FieldForm::FreeText, {Name})
                                        .with(FieldForm::Code, {StoreCode})
                                        .with(FieldForm::Flag, {Status, PriceType})
                                        .with(FieldForm::Number, {Number, Price, 5});
    return layout;
}

Request blockListRequest(const QString& storeCode)
{
    return {.id = "CS08_01_V01", .params = {storeCode}};
}

Request blockPointsRequest(const QString& blockNo)
{
    return {.id = "CS08_02_V01", .params = {blockNo}};
}

Request allBlockPointsRequest(const QString& storeCode)
{
    return {.id = "CS08_06_V01", .params = {storeCode}};
}

Request saveBlockRequest(const QString& storeCode, const Block& block)
{
    return {.id = "CS08_03_V02",
            .params = {storeCode, block.status, block.number, block.name, block.plainPrice(), block.priceType,
                       USER_INFO.ID}};
}

Request savePointsRequest(const QString& blockNo, const Polygon& polygon)
{
    std::vector<Params> records;
    // The size is read before the push, so the first point is marked "0" and numbered 1, the
    // second "1" and 2. The vertical coordinate goes before the horizontal one. An empty polygon
    // yields no records.
    for (const Point& point : polygon)
        records.push_back({records.empty() ? "0" : "1", blockNo, point.y, point.x, records.size() + 1});
    return batchRequest("CS08_05_V01", records);
}

Request blockOrderRequest(const std::vector<Block>& blocks)
{
    std::vector<Params> records;
    // The order is the blocks' place in the vector, counted from 0 and not from 1 as for points,
    // so the caller passes them already sorted.
    for (const Block& block : blocks)
        records.push_back({block.number, records.size(), USER_INFO.ID});
    return batchRequest("CS08_04_V01", records);
}

Request deleteNamesRequest(const QString& storeCode, const std::vector<NameKey>& names)
{
    std::vector<Params> records;
    // An empty list gives a batch without records; it does not stand for all names, which have a
    // request of their own.
    for (const NameKey& name : names)
        records.push_back({storeCode, USER_INFO.ID, name.groupNo, name.addressNo});
    return batchRequest("CS08_09_V01", records);
}

Request deleteAllNamesRequest(const QString& storeCode)
{
    return {.id = "CS08_10_V01", .params = {storeCode, USER_INFO.ID}};
}

Request groupRequest(const QString& storeCode, const groups::GroupRecord& group)
{
    return {.id = "CS08_07_V01",
            .params = {storeCode, USER_INFO.ID, group.name, group.number, group.dataStatus, group.position}};
}

// Gives one record and not a request, so the caller has to collect the members and send them. The
// group's number must be known by then.
Params groupMemberRecord(const QString& storeCode, const QString& groupNo, const groups::MemberRecord& member)
{
    return {storeCode, USER_INFO.ID, groupNo, member.marker, member.key, member.position};
}

const RowLayout& restrictionListLayout()
{
    using enum RestrictionField;
    // Here the enum ends in Count, so the size follows when a field is added before it; the new
    // field still needs a form below.
    static const RowLayout layout = RowLayout(static_cast<int>(Count))
                                        .keyedBy(RiderCode, "Rider")
                                        .with(FieldForm::Code, {RiderCode, StoreCode, DeliveryGroupCode})
                                        .with(FieldForm::Number, {State, Warnings, Restrictions})
                                        .with(FieldForm::FreeText, {DeliveryGroupName, RiderName, StoreName});
    return layout;
}

Request restrictionListRequest(const QString& branchCode)
{
    return {.id = "CS07_34_V01", .params = {branchCode}};
}

} // namespace storeinfo
