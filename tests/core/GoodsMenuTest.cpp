/*
 * Feeds scripted menu and detail replies through the goods code and checks what stands in the
 * shared lists afterwards. The row builders make positional rows for store S000001; the scripted
 * server sends them, a request fetches them, and an apply call merges them into ST_LIST and
 * GRP_PRINT, which the expectations read. State carries over from load to load within a test, so
 * their order matters.
 */
#include "core/domain/GoodsMenu.h"
#include "core/domain/Lookups.h"
#include "core/uTcpClient.h"

#include "support/ClientTest.h"

using namespace testing;

namespace {

// Makes 38 fields. From position 4 on, each holds the last digit of its position, so position 17
// gives 7: a value read one column off shows up, one read ten columns off does not.
QStringList goodsRow(const QString& number, const QString& name, const QString& status = "1")
{
    QStringList row{"S000001", number, name, status};
    for (int position = 4; position <= 37; ++position)
        row << QString::number(position % 10);
    return row;
}

QStringList groupRow(const QString& group, const QString& number, const QString& name, const QString& status = "1")
{
    // The group pushes the number and all that follows up by one position, which makes 39 fields.
    QStringList row = goodsRow(number, name, status);
    row.insert(1, group);
    return row;
}

QStringList optionRow(const QString& goods, const QString& number, const QString& type, const QString& name,
                      const QString& status = "1")
{
    // Status stands before type and name here, while in goodsRow it follows the name.
    return {"S000001", goods, number, status, type, name, "500", "1", "", ""};
}

class GoodsMenu : public ClientTest {
protected:
    GoodsMenu()
    {
        connectToServer();
        // The tests reach these groups by index, so the order counts: "0" is at 0 and "20" at 1.
        store().GOODS_GRP_LST.add("0");
        store().GOODS_GRP_LST.add("20");
        GRP_PRINT.add("20");
    }

    static TST_LIST& store() { return ST_LIST.findOrAdd("S000001"); }

    void loadMenu(const QList<ScriptedReply>& packets)
    {
        // The packets must be scripted before the request goes out, since the request is what
        // fetches them.
        server.scriptPackets("CS00_06_V04", packets);
        ApplyStoreGoodsSync(SendRequestList({.id = "CS00_06_V04", .callType = "ADM3", .params = {"S000001", ""}}), 0);
    }
};

} // namespace

TEST_F(GoodsMenu, TwoPacketsAndALaterDetailMergeInPlace)
{
    loadMenu({{.value = " 20260302120000 ", .rows1 = {goodsRow("1", "양념\n치킨"), goodsRow("2", "콜라")}},
              {.value = "later",
               .rows2 = {groupRow("20", "1", "양념치킨"), groupRow("77", "2", "콜라")},
               .rows3 = {optionRow("1", "5", "x", "순살"), optionRow("1", "6", "4", "맵게"),
                         optionRow("1", "2", "5", "콜라"), optionRow("1", "9", "6", "없음"),
                         optionRow("3", "9", "1", "없음")}}});

    const TGOODS_LIST chicken = FindGoods("S000001", "1");
    // The stamp is the first packet's value, trimmed; the second packet's "later" does not replace
    // it.
    EXPECT_EQ(store().GOODS_SYNC_DT, "20260302120000");
    EXPECT_EQ(chicken.GOODS_NAME, "양념 치킨");
    EXPECT_EQ(chicken.GOODS_NAM, "ㅇ");
    EXPECT_EQ(chicken.ORD_PRICE + chicken.ADD_GOODS_CNT + chicken.OPTION_4_CNT + chicken.ADULT_YN, "0717");
    EXPECT_EQ(FindAddGoods(chicken, "2").OPTION_NAME, "콜라");
    // The unknown type "x" lands in OP1, while type "6" does not.
    EXPECT_THAT(chicken.OP1.keys(), ElementsAre("5"));
    // Group 77 was never added, so its item turns up in group "0".
    EXPECT_THAT(store().GOODS_GRP_LST[0].GOODS.keys(), ElementsAre("2"));
    EXPECT_THAT(GRP_PRINT[0].slGoods, ElementsAre("1"));

    QStringList foreign = goodsRow("8", "남의 상품");
    foreign[0] = "S999999";
    server.script("CS05_01_V02", {.value = "20260302130000",
                                  .rows1 = {foreign, goodsRow("1", "간장치킨"), goodsRow("2", "사이다", "0")},
                                  .rows2 = {groupRow("20", "1", "간장치킨").first(31)},
                                  .rows3 = {optionRow("1", "5", "1", "뼈"), optionRow("1", "6", "4", "", "0")}});
    ApplyGoodsDetail(SendRequestList({.id = "CS05_01_V02", .params = {"S000001", "1"}}));

    const auto& goods = store().GOODS_LIST;
    // The row of store S999999 adds no item 8.
    ASSERT_THAT(goods.keys(), ElementsAre("1", "2"));
    EXPECT_EQ(store().GOODS_SYNC_DT, "20260302130000");
    EXPECT_EQ(goods[0].OP1[0].OPTION_NAME, "뼈");
    // The deleting row has an empty name, yet the old name stays beside the new status 0.
    EXPECT_EQ(goods[0].OP4[0].OPTION_NAME + goods[0].OP4[0].DATA_STATUS, "맵게0");
    EXPECT_TRUE(goods[0].ADD.empty());
    // A deleted item keeps its place and its old name, not the 사이다 of the deleting row.
    EXPECT_EQ(goods[1].GOODS_NAME + goods[1].DATA_STATUS + goods[1].ST_CODE, "콜라0");
    const TGOODS_LIST& member = store().GOODS_GRP_LST[1].GOODS[0];
    EXPECT_EQ(member.GOODS_NAME + member.GRP_NO + member.OPTION_3_CNT, "간장치킨208");
}

TEST_F(GoodsMenu, APartialMenuGetsNoStamp)
{
    const ScriptedReply first{.value = "20260302120000", .rows1 = {goodsRow("1", "치킨")}};

    // The first packet is good and stamped, but the failure after it keeps the stamp from being
    // stored.
    loadMenu({first, {.code = "2", .message = "점검"}});
    // Here the second packet breaks the load instead, with a row cut to 20 of its 38 fields.
    loadMenu({first, {.rows1 = {goodsRow("2", "콜라").first(20)}}});

    EXPECT_EQ(store().GOODS_SYNC_DT, "");
    EXPECT_THAT(store().GOODS_LIST.keys(), ElementsAre("1"));
    // The list holds no item 2; the lookup still gives back an item that carries the number asked
    // for.
    EXPECT_EQ(FindGoods("S000001", "2").ST_GOODS_NO, "2");
    EXPECT_THAT(installation.log(), Contains("CS00_06_V04 is Fail 2:점검"));
    EXPECT_THAT(installation.log(), Contains(HasText(" Exception Err 1    0")));
    EXPECT_THAT(installation.log(), Contains(HasText("CS00_06_V04 Exception Err ")));
}

TEST_F(GoodsMenu, DeletedGoodsLeaveTheirPrintGroup)
{
    loadMenu(
        {{.rows1 = {goodsRow("1", "치킨"), goodsRow("2", "콜라"), goodsRow("3", "사이다")},
          .rows2 = {groupRow("20", "1", "치킨"), groupRow("20", "2", "콜라"), groupRow("20", "3", "사이다", "0")}}});
    EXPECT_THAT(GRP_PRINT[0].slGoods, UnorderedElementsAre("1", "2"));

    // Without any goods rows, the load still works on the items of the load before.
    loadMenu({{.rows2 = {groupRow("20", "2", "콜라", "0")}}});
    EXPECT_THAT(GRP_PRINT[0].slGoods, ElementsAre("1"));

    server.script("CS05_01_V02", {.rows2 = {groupRow("20", "1", "치킨", "0").first(31)}});
    ApplyGoodsDetail(SendRequestList({.id = "CS05_01_V02", .params = {"S000001", "1"}}));
    EXPECT_THAT(GRP_PRINT[0].slGoods, IsEmpty());

    // A goods row that deletes the item takes it out of the groups that it joined, though it names none.
    loadMenu({{.rows2 = {groupRow("20", "1", "치킨")}}});
    EXPECT_THAT(GRP_PRINT[0].slGoods, ElementsAre("1"));
    loadMenu({{.rows1 = {goodsRow("1", "치킨", "0")}}});
    EXPECT_THAT(GRP_PRINT[0].slGoods, IsEmpty());
}
