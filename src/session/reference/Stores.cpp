#include "core/request/RowLayout.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "platform/Clock.h"
#include "session/CodeTables.h"
#include "session/Reference.h"
#include "session/reference/ReferenceList.h"

#include <QHash>

namespace session {

namespace {

constexpr int GoodsPayTypeField = 36; // older servers end before it
constexpr int StoreFieldCount = 37;

} // namespace

/// The names and the address, and the fixed forms around them.
const RowLayout& storeLayout()
{
    static const RowLayout layout = RowLayout(StoreFieldCount)
                                        .keyedBy(0, "Store")
                                        .mayEndAfter({GoodsPayTypeField})
                                        .with(FieldForm::FreeText, {1, 15, 21, 31, 32, 33})
                                        .with(FieldForm::Code, {0, 5, 10, 17, 19, 24, 25, 28, 29})
                                        .with(FieldForm::Number, {3, 7, 8, 9, 11, 12, 13, 14, 20, 23, 26, 27})
                                        .with(FieldForm::Flag, {4, 6, 16, 22, 30, 34, 36})
                                        .with(FieldForm::Phone, {2, 18, 35});
    return layout;
}

namespace {

using GroupsByStore = QHash<QString, std::vector<TDVRY_LIST>>;

/// A day of this month as a date; "32" is its last day.
QString chargeDate(const QString& day)
{
    const QDate today = platform::now().date();
    const QString digits = day == "32" ? QString::number(today.daysInMonth()) : day;
    return today.toString("yyyy-MM-") + (digits.size() == 1 ? "0" : "") + digits;
}

TST_LIST storeOf(const Row& row)
{
    QString chargeDay;
    TST_LIST store;
    row.unpack(0, store.ST_CODE, store.ST_NAME, store.ST_TEL, store.CASH_ST, store.MULTI_TYPE, store.MASTER_ST_CODE,
               store.DATA_STAUS, store.ST_LAT_Y, store.ST_LNG_X, store.READY_TIME, store.DVRY_TYPE_CD,
               store.DVRY_MIN_PRICE_1, store.DVRY_MIN_SRV_1, store.DVRY_MIN_PRICE_2, store.DVRY_MIN_SRV_2,
               store.ST_APP_NAME, store.BR_MASTER_YN, store.VBANK_CODE, store.VBANK, store.TEL_TYPE_CD,
               store.DVRY_LOCK_TIME, store.VBANK_NAME, store.CHARGE_POS_YN, chargeDay, store.CHARGE_S_DAY_POS,
               store.CHARGE_POS_ST, store.ORD_WORK_TIME, store.ORD_WORK_DAY, store.HD_CODE, store.BR_CODE,
               store.AUTO_READY_YN, store.ADDR1, store.ADDR2, store.ADDR3, store.SHOP_TYPE, store.DVRY_BR_TEL);
    store.WK_GOODS_PAY_TYPE = row.value(GoodsPayTypeField);
    store.CHARGE_DAY_POS = chargeDate(chargeDay);
    return store;
}

GroupsByStore outgoingGroups()
{
    GroupsByStore groups;
    for (TDVRY_LIST group : DVRY_LIST2) {
        const QString storeCode = std::exchange(group.ST_CODE, {});
        group.BR_TEL = "";
        groups[storeCode].push_back(std::move(group));
    }
    return groups;
}

const KeyedList<TBR_LIST>& branchesOfFirstHeadOffice()
{
    static const KeyedList<TBR_LIST> none;
    return HD_LIST.empty() ? none : HD_LIST[0].BR_LIST;
}

void resetGoodsGroups(TST_LIST& store)
{
    store.GOODS_GRP_LST.clear();
    store.GOODS_GRP_LST.add("0", {.GRP_NO = "0"});
}

void adoptMasterStore(const TST_LIST& store)
{
    USER_INFO.BR_ST_CODE = store.ST_CODE;
    USER_INFO.ST_DVRY_TYPE_CD = store.DVRY_TYPE_CD;
    if (USER_INFO.ST_LNG_X.isEmpty()) {
        USER_INFO.ST_LNG_X = store.ST_LNG_X;
        USER_INFO.ST_LAT_Y = store.ST_LAT_Y;
    }
}

void clearStores()
{
    ST_LIST.clear();
    CCB_STNO = {};
    GS_CHK_STNO.clear();
    USER_INFO.BR_ST_CODE = "";
    USER_INFO.ST_DVRY_TYPE_CD = "";
}

void addStore(const Row& received, const GroupsByStore& groups)
{
    constexpr int StatusField = 6;
    const std::optional<Row> row = storeLayout().read("CS00_04_V02", received);
    if (!row || (*row)[StatusField] == DataStatus::Deleted)
        return;

    TST_LIST store = storeOf(*row);
    resetGoodsGroups(store);
    store.DVRY_OUT_LIST = groups.value(store.ST_CODE);
    store.ST_SHAREYN = USER_INFO.isOfficeUser() && !branchesOfFirstHeadOffice().contains(store.BR_CODE) ? "Y" : "N";

    CCB_STNO.add(store.ST_CODE, store.ST_NAME);
    if (const int status = toInt(store.DATA_STAUS, 1); (status >= 1 && status <= 3) || status == 9)
        GS_CHK_STNO += "," + store.ST_CODE;
    if (USER_INFO.userType() == UserType::Branch && store.BR_MASTER_YN == "Y")
        adoptMasterStore(store);
    GB_DVRY_ST_EXIST |= ShopType::isDeliveryKind(store.SHOP_TYPE);
    GB_QUICK_ST_EXIST |= ShopType::isQuickKind(store.SHOP_TYPE);

    const QString code = store.ST_CODE;
    ST_LIST.add(code, std::move(store));
}

/// Lists the user's own delivery group, which keeps its live state, and after it every other that a store may use; a
/// group once listed stays listed for the session, when the stores are loaded again too.
void listDeliveryGroups()
{
    const KeyedList<TBR_LIST>& branches = branchesOfFirstHeadOffice();
    if (USER_INFO.MNG_DVRY_TYPE_CD.isEmpty() && USER_INFO.isOfficeUser() && !branches.empty())
        USER_INFO.MNG_DVRY_TYPE_CD = branches[0].DVRY_TYPE_CD;

    SortedNames codes;
    for (const QString& code : std::as_const(gsl_Out_DVRY))
        codes.add(code);
    for (const TDVRY_LIST& group : DVRY_LIST2)
        codes.add(group.DVRY_TYPE_CD);
    for (const TST_LIST& store : ST_LIST)
        codes.add(store.DVRY_TYPE_CD);
    gsl_Out_DVRY = codes.names();
    gsl_Out_DVRY.removeOne(USER_INFO.MNG_DVRY_TYPE_CD);

    TDVRY_GRP_INFO own = DVRY_GRP_INFO.empty() ? TDVRY_GRP_INFO() : DVRY_GRP_INFO[0];
    own.DVRY_TYPE_CD = USER_INFO.MNG_DVRY_TYPE_CD;
    DVRY_GRP_INFO.clear();
    DVRY_GRP_INFO.add(own.DVRY_TYPE_CD, own);
    for (const QString& code : std::as_const(gsl_Out_DVRY))
        DVRY_GRP_INFO.add(code, {.DVRY_TYPE_CD = code});
}

} // namespace

/// The group's name between its codes and its status and use.
const RowLayout& goodsGroupLayout()
{
    static const RowLayout layout = RowLayout(5)
                                        .keyedBy(1, "Goods group")
                                        .with(FieldForm::Code, {0, 1})
                                        .with(FieldForm::FreeText, {2})
                                        .with(FieldForm::Flag, {3, 4});
    return layout;
}

namespace {

void clearGoodsGroups()
{
    GRP_PRINT.clear();
    std::ranges::for_each(ST_LIST, resetGoodsGroups);
}

void addGoodsGroup(const Row& received)
{
    const std::optional<Row> row = goodsGroupLayout().read("CS00_05_V01", received);
    if (!row)
        return;
    TST_GOODS_GROUP_LIST group;
    row->unpack(0, group.ST_CODE, group.GRP_NO, group.GRP_NAME, group.DATA_STATUS, group.GRP_USE_TYPE);
    TST_LIST* store = ST_LIST.find(group.ST_CODE);
    if (!store || group.DATA_STATUS == DataStatus::Deleted)
        return;

    store->GOODS_GRP_LST.add(group.GRP_NO, group);
    if (group.GRP_USE_TYPE == GoodsGroupType::Printer)
        GRP_PRINT.add(group.GRP_NO, {.sCode = group.GRP_NO, .sName = group.GRP_NAME});
}

} // namespace

void proc_Load_Store()
{
    const auto add = [groups = outgoingGroups()](const Row& row) { addStore(row, groups); };
    if (!rebuildList({.id = "CS00_04_V02", .callType = "ADM3", .params = userScope({""})}, clearStores, add))
        return;

    listDeliveryGroups();
    USER_INFO.VBank_Name = CCB_BK.name(USER_INFO.VBank_Code);
    emit events().storesLoaded();
}

void proc_Load_GoodsGroup()
{
    if (!rebuildList({.id = "CS00_05_V01", .params = userScope({""})}, clearGoodsGroups, addGoodsGroup))
        return;

    // A menu that is still held has just lost its place in the groups, so it must be fetched again.
    for (TST_LIST& store : ST_LIST)
        store.GOODS_SYNC_DT = "";
}

void proc_Load_BrMaster()
{
    GSL_BRMST.clear();
    for (const TST_LIST& store : ST_LIST) {
        if (store.BR_MASTER_YN == "Y")
            GSL_BRMST.add(store.BR_CODE, {store.ST_CODE, store.DVRY_TYPE_CD});
    }
}

} // namespace session
