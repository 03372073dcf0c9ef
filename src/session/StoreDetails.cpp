/*
 * Fetches a store's menu and its frequent addresses on demand and keeps them in the store's
 * record. Both fetches look the store up, return at once when the data is held and no fresh copy
 * is wanted, and otherwise send a request and merge the reply. The stamp and the highest numbers
 * kept in the record tell later calls whether anything was loaded.
 */
#include "session/StoreDetails.h"

#include "core/domain/GoodsMenu.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Hangul.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"

namespace session {

namespace {

using namespace std::chrono_literals;

/// In the rows of groups and of addresses alike; the store code stands before it.
constexpr int GroupNumberField = 1;

Request storeRequest(const QString& id, const Params& params)
{
    return {.id = id, .callType = "ADM3", .params = params, .pageCount = 2000, .timeout = 60s};
}

TST_LIST* findStore(const QString& code)
{
    // A blank code counts as an unknown store and is not looked up.
    return code.trimmed().isEmpty() ? nullptr : ST_LIST.find(code);
}

/// The groups stay, since no menu reply brings their names back.
void dropGoods(TST_LIST& store)
{
    // The stamp goes out with the next request, so it must be emptied together with the goods it
    // belongs to.
    store.GOODS_SYNC_DT = "";
    store.GOODS_LIST.clear();
    for (TST_GOODS_GROUP_LIST& group : store.GOODS_GRP_LST)
        group.GOODS.clear();
}

void resetAddresses(TST_LIST& store)
{
    store.ST_MSG_ADDR.clear();
    // Group 0 exists before any reply, so an address with that group number finds its place even
    // if no group row brings it.
    store.ST_MSG_ADDR.add("0", {.GRP_NO = "0", .GRP_TEXT = "기타", .VIEW_ORDER = "999", .DATA_STATUS = "1"});
    store.ST_MSG_ADDR2.clear();
    store.SL_GRP_ADDR_NAME.clear();
    store.SL_MSG_DONG.clear();
    store.SL_MSG_DONG8.clear();
    store.KEYWORD_GRP_NO = 0;
    store.KEYWORD_ADDR_NO = 0;
}

void addAddressGroup(TST_LIST& store, const Row& row)
{
    QString viewOrder;
    TST_MSG_GRP& group = store.ST_MSG_ADDR.findOrAdd(row[GroupNumberField]);
    // Fills from fields 1 to 4. A repeated group number updates the group already held.
    row.unpack(GroupNumberField, group.GRP_NO, group.GRP_TEXT, group.DATA_STATUS, viewOrder);
    // Pads 7 to 007, so that comparing as text gives the numeric order up to 999, the value of the
    // built-in group.
    group.VIEW_ORDER = PadLeft(viewOrder, u'0', 3);
    store.KEYWORD_GRP_NO = std::max(store.KEYWORD_GRP_NO, row.toInt(GroupNumberField));
}

TMSG_ADDR addressOf(const Row& row)
{
    TMSG_ADDR address;
    // The fifteen targets take fields 2 to 16 in this order, so inserting one shifts all that
    // follow.
    row.unpack(GroupNumberField + 1, address.ADDR_NO, address.WORD_ADDR, address.ADDR_1, address.ADDR_2, address.ADDR_3,
               address.ADDR_4, address.ADDR_6, address.ADDR_8, address.ADDR_9, address.ADDR_10, address.ADDR_11,
               address.ADDR_12, address.ADDR_LAT_Y, address.ADDR_LAT_X, address.VIEW_ORDER);
    address.WORD_ADDR_NAME = GetChosung(address.WORD_ADDR);
    address.WORD_ADDR_NAME2 = GetChosung(address.ADDR_10);

    for (const QString shortName : {"세종", "제주"}) {
        // Cuts a longer official name down to the short one: 세종특별자치시 becomes 세종.
        if (address.ADDR_1.startsWith(shortName))
            address.ADDR_1 = shortName;
    }
    // Must follow the shortening, which makes this comparison hold for the long name too. The
    // empty district then becomes 세종; for other provinces it stays empty.
    if (address.ADDR_1 == "세종" && address.ADDR_2.isEmpty())
        address.ADDR_2 = address.ADDR_1;
    return address;
}

void addAddress(TST_LIST& store, const Row& row)
{
    store.KEYWORD_ADDR_NO = std::max(store.KEYWORD_ADDR_NO, row.toInt(GroupNumberField));
    // An address whose group is not held is dropped.
    TST_MSG_GRP* group = store.ST_MSG_ADDR.find(row[GroupNumberField]);
    if (!group)
        return;

    TMSG_ADDR address = addressOf(row);
    store.SL_MSG_DONG.add(address.ADDR_3);
    store.SL_MSG_DONG8.add(address.ADDR_8);
    // The group's list gets its copy before the group number and name are filled in, so only the
    // copies in ST_MSG_ADDR2 carry them. The move below must stay last, since it empties the
    // address.
    group->MSG_LIST.push_back(address);
    address.GRP_NO = group->GRP_NO;
    address.GRP_TEXT = group->GRP_TEXT;
    store.ST_MSG_ADDR2.push_back(std::move(address));
}

} // namespace

const RowLayout& addressGroupLayout()
{
    static const RowLayout layout = RowLayout(5)
                                        .keyedBy(GroupNumberField, "Group")
                                        .with(FieldForm::Code, {0, GroupNumberField})
                                        .with(FieldForm::FreeText, {2})
                                        .with(FieldForm::Flag, {3})
                                        .with(FieldForm::Number, {4});
    return layout;
}

const RowLayout& frequentAddressLayout()
{
    static const RowLayout layout = RowLayout(17)
                                        .keyedBy(2, "Address")
                                        .with(FieldForm::Code, {0, GroupNumberField, 2})
                                        .with(FieldForm::FreeText, {3, 4, 5, 6, 7, 8, 9, 10, 11})
                                        .with(FieldForm::Number, {14, 15, 16});
    return layout;
}

bool proc_Goods2(const QString& storeCode, Fetch fetch)
{
    TST_LIST* store = findStore(storeCode);
    // Gives false for an unknown store and true for a menu already held. A menu that came without
    // a stamp counts as missing and is requested again.
    if (!store || (fetch == Fetch::IfMissing && !store->GOODS_SYNC_DT.isEmpty()))
        return store != nullptr;

    if (fetch == Fetch::Anew)
        dropGoods(*store);
    return ApplyStoreGoodsSync(SendRequestList(storeRequest("CS00_06_V04", {storeCode, store->GOODS_SYNC_DT})),
                               ST_LIST.indexOf(storeCode));
}

bool proc_St_Favarity3(const QString& storeCode, Fetch fetch)
{
    TST_LIST* store = findStore(storeCode);
    if (!store || (fetch == Fetch::IfMissing && (store->KEYWORD_ADDR_NO > 0 || store->KEYWORD_GRP_NO > 0)))
        return store != nullptr;

    // Done for either kind of fetch. Otherwise the new rows would be appended to the old ones, and
    // the request, which is built next, would not carry 0 for both numbers.
    resetAddresses(*store);
    const Request request = storeRequest("CS00_07_V05", {storeCode, store->KEYWORD_GRP_NO, store->KEYWORD_ADDR_NO});
    const ListOutcome outcome = loadPackets(request, [store, &request](const Reply& packet) {
        // A packet without rows also marks the store as loaded: the number rises from 0 to 1, so
        // IfMissing does not ask again.
        store->KEYWORD_ADDR_NO = std::max(store->KEYWORD_ADDR_NO, 1);
        // Groups go first, because addAddress needs the group to be there.
        for (const Row& row : addressGroupLayout().wholeRows(request.id, packet.rows))
            addAddressGroup(*store, row);
        for (const Row& row : frequentAddressLayout().wholeRows(request.id, packet.rows2))
            addAddress(*store, row);
    });
    return outcome.complete();
}

} // namespace session
