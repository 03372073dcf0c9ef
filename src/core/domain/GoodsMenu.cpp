#include "core/domain/GoodsMenu.h"

#include "core/Codes.h"
#include "core/Log.h"
#include "core/records/Store.h"
#include "core/request/ListLoad.h"
#include "core/request/RowLayout.h"
#include "core/text/Hangul.h"

#include <QHash>

namespace {

constexpr int StoreField = 0;

/// The fields that every goods row has, counted from its goods number.
constexpr qsizetype CommonGoodsFields = 27;

/// A detail reply's group rows end with two option counts, where the other goods rows have ten more fields.
enum class GoodsTail { Full, OptionCounts };

constexpr qsizetype GoodsFieldCount = 38;

/// The forms of a goods row's fields from its goods number on, which a group's row has one place later.
RowLayout goodsRowLayout(qsizetype fieldCount, qsizetype numberField)
{
    const auto at = [numberField](const QList<int>& goodsFields) {
        QList<FieldIndex> fields;
        for (const int field : goodsFields)
            fields.append(field - 1 + numberField);
        return fields;
    };
    RowLayout layout(fieldCount);
    layout.keyedBy(numberField, "Goods").with(FieldForm::Code, {0});
    const std::pair<FieldForm, QList<int>> forms[] = {
        {FieldForm::FreeText, {2, 4, 7, 8, 33}},
        {FieldForm::Code, {1, 5, 6, 28, 29, 36}},
        {FieldForm::Flag, {3, 12, 17, 24, 34, 37}},
        {FieldForm::Number, {9, 10, 11, 15, 16, 20, 21, 22, 23, 25, 26, 27, 30, 31, 35}},
        {FieldForm::DateTime, {32}},
    };
    for (const auto& [form, goodsFields] : forms) {
        for (const FieldIndex field : at(goodsFields))
            layout.with(form, {field});
    }
    return layout;
}

QString onOneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

/// Finds or appends the entry and fills it, unless it is known and the row deletes it.
template <class Entry, class Fill>
void merge(KeyedList<Entry>& list, const QString& number, const QString& status, Fill fill)
{
    Entry* known = list.find(number);
    if (known && status == DataStatus::Deleted) {
        known->DATA_STATUS = status;
        known->ST_CODE = QString();
        return;
    }
    // Filled aside, so that a row that is too short leaves no half entry.
    Entry entry = known ? *known : Entry();
    fill(entry);
    list.findOrAdd(number) = std::move(entry);
}

void readGoods(TGOODS_LIST& goods, const Row& row, qsizetype numberField, GoodsTail tail)
{
    goods.ST_CODE = row[StoreField];
    row.unpack(numberField, goods.ST_GOODS_NO, goods.GOODS_NAME, goods.DATA_STATUS, goods.IMG_MAIN_FILE,
               goods.GOODS_TYPE_CD, goods.GOODS_DETAIL_CD, goods.GOODS_TYPE_NAME, goods.GOODS_DETAIL_NAME,
               goods.GRP_CNT, goods.ORD_PRICE, goods.ORD_DN_PRICE, goods.ORD_STATUS, goods.ORD_DN_PERIOD,
               goods.ORD_DN_TIME, goods.SELL_PRICE, goods.SELL_DN_PRICE, goods.SELL_STATUS, goods.SELL_DN_PERIOD,
               goods.SELL_DN_TIME, goods.ORD_LIMIT_DAY, goods.ORD_LIMIT_ONCE, goods.SELL_LIMIT_DAY,
               goods.SELL_LIMIT_ONCE, goods.TAX_YN, goods.OPTION_1_CNT, goods.OPTION_2_CNT, goods.ADD_GOODS_CNT);

    const qsizetype tailField = numberField + CommonGoodsFields;
    if (tail == GoodsTail::OptionCounts) {
        row.unpack(tailField, goods.OPTION_3_CNT, goods.OPTION_4_CNT);
    } else {
        row.unpack(tailField, goods.FR_GOODS_CODE, goods.POS_GOODS_CODE, goods.OPTION_3_CNT, goods.OPTION_4_CNT,
                   goods.IMG_MAIN_MOD_DATE, goods.GOODS_MEMO, goods.STOCK_YN, goods.STOCK_CNT, goods.BARCODE,
                   goods.ADULT_YN);
    }
    goods.GOODS_NAM = goods.GOODS_NAME.trimmed().isEmpty() ? QString() : GetChosung(goods.GOODS_NAME);
    goods.GOODS_NAME = onOneLine(goods.GOODS_NAME);
}

/// A deleted goods item prints with none of the groups that it joined.
void leavePrintGroups(const TST_LIST& store, const QString& number)
{
    for (const TST_GOODS_GROUP_LIST& group : store.GOODS_GRP_LST) {
        if (const TGOODS_LIST* member = group.GOODS.find(number)) {
            if (TGrpPrint* printGroup = GRP_PRINT.find(member->GRP_NO))
                printGroup->slGoods.remove(number);
        }
    }
}

void applyGoodsRow(TST_LIST& store, const Row& row)
{
    enum { Number = 1, Status = 3 };
    if (row[Status] == DataStatus::Deleted)
        leavePrintGroups(store, row[Number]);
    merge(store.GOODS_LIST, row[Number], row[Status], [&](TGOODS_LIST& goods) {
        readGoods(goods, row, Number, GoodsTail::Full);
        goods.ADD.clear();
    });
}

TST_GOODS_GROUP_LIST& groupOrCatchAll(TST_LIST& store, const QString& groupNo)
{
    if (store.GOODS_GRP_LST.empty())
        store.GOODS_GRP_LST.add("0", {.GRP_NO = "0"});
    return store.GOODS_GRP_LST[std::max(0, store.GOODS_GRP_LST.indexOf(groupNo))];
}

void applyGroupRow(TST_LIST& store, const Row& row, GoodsTail tail)
{
    enum { Group = 1, Number = 2, Status = 4 };
    // A deleted goods item prints with its group no more.
    if (TGrpPrint* printGroup = GRP_PRINT.find(row[Group])) {
        if (row[Status] == DataStatus::Deleted)
            printGroup->slGoods.remove(row[Number]);
        else
            printGroup->slGoods.insert(row[Number]);
    }
    merge(groupOrCatchAll(store, row[Group]).GOODS, row[Number], row[Status], [&](TGOODS_LIST& goods) {
        readGoods(goods, row, Number, tail);
        goods.GRP_NO = row[Group];
    });
}

void applyOptionRow(TST_LIST& store, const Row& row)
{
    enum { Goods = 1, Number = 2, Status = 3, Type = 4 };
    TGOODS_LIST* goods = store.GOODS_LIST.find(row[Goods]);
    KeyedList<TGOOD_OP>* options = goods ? goods->optionList(row.toInt(Type, 1)) : nullptr;
    if (!options)
        return;
    merge(*options, row[Number], row[Status], [&](TGOOD_OP& option) {
        row.unpack(StoreField, option.ST_CODE, option.ST_GOODS_NO, option.ST_GOODS_OP_NO, option.DATA_STATUS,
                   option.OPTION_TYPE, option.OPTION_NAME, option.OPTION_PRICE, option.VIEW_ORDER, option.FR_GOODS_CODE,
                   option.POS_GOODS_CODE);
        option.OPTION_NAME = onOneLine(option.OPTION_NAME);
    });
}

/// Gives the store that a row is for, or nullptr to skip the row.
using StoreFinder = std::function<TST_LIST*(const Reply&, const Row&)>;

bool applyPackets(const QString& requestId, const Replies& packets, GoodsTail groupTail, const StoreFinder& storeOf)
{
    const auto applyPacket = [&](const Reply& packet) {
        const auto applyRows = [&](const Rows& rows, const auto& apply) {
            for (const Row& row : rows) {
                try {
                    if (TST_LIST* store = storeOf(packet, row))
                        apply(*store, row);
                } catch (const std::exception&) {
                    WriteLog(
                        row.text()
                        + QString(" Exception Err %1    %2").arg(&packet - packets.data()).arg(&row - rows.data()));
                    throw;
                }
            }
        };
        applyRows(packet.rows, applyGoodsRow);
        applyRows(packet.rows2, [&](TST_LIST& store, const Row& row) { applyGroupRow(store, row, groupTail); });
        applyRows(packet.rows3, applyOptionRow);
    };
    return readPackets(requestId, packets, applyPacket).complete();
}

void storeStamp(TST_LIST& store, const QString& stamp)
{
    if (!stamp.trimmed().isEmpty())
        store.GOODS_SYNC_DT = stamp.trimmed();
}

} // namespace

const RowLayout& goodsLayout()
{
    static const RowLayout layout = goodsRowLayout(GoodsFieldCount, 1);
    return layout;
}

const RowLayout& groupGoodsLayout()
{
    static const RowLayout layout = goodsRowLayout(GoodsFieldCount + 1, 2).with(FieldForm::Code, {1});
    return layout;
}

const RowLayout& goodsOptionLayout()
{
    static const RowLayout layout = RowLayout(10)
                                        .keyedBy(2, "Option")
                                        .with(FieldForm::FreeText, {5})
                                        .with(FieldForm::Code, {0, 1, 2, 8, 9})
                                        .with(FieldForm::Flag, {3, 4})
                                        .with(FieldForm::Number, {6, 7});
    return layout;
}

bool ApplyStoreGoodsSync(const Replies& packets, int storeIndex)
{
    const QString requestId = "CS00_06_V04";
    Replies whole = packets;
    for (Reply& packet : whole) {
        packet.rows = goodsLayout().wholeRows(requestId, packet.rows);
        packet.rows2 = groupGoodsLayout().wholeRows(requestId, packet.rows2);
        packet.rows3 = goodsOptionLayout().wholeRows(requestId, packet.rows3);
    }
    TST_LIST& store = ST_LIST[storeIndex];
    if (!applyPackets(requestId, whole, GoodsTail::Full, [&](const Reply&, const Row&) { return &store; }))
        return false;
    storeStamp(store, packets.front().value);
    return true;
}

void ApplyGoodsDetail(const Replies& packets)
{
    // A packet's stamp belongs to the first known store that it names.
    QHash<const Reply*, TST_LIST*> stampedStores;
    const auto storeOf = [&](const Reply& packet, const Row& row) {
        TST_LIST* store = ST_LIST.find(row[StoreField]);
        if (store && !stampedStores.contains(&packet))
            stampedStores.insert(&packet, store);
        return store;
    };
    if (!applyPackets("CS05_01_V02", packets, GoodsTail::OptionCounts, storeOf))
        return;
    for (const Reply& packet : packets) {
        if (TST_LIST* store = stampedStores.value(&packet))
            storeStamp(*store, packet.value);
    }
}
