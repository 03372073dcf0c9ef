/*
 * Checks the rules that turn goods choices into order lines, work out the amount to collect and
 * decide which goods and groups a menu offers. The tests call the rule functions directly on the
 * lines, sale and amounts inherited from MenuTest, and compare the lines as text through rows().
 * One test drives a GoodsTree that edits those same lines in place. State builds up within a test,
 * so the expected rows and messages depend on the order of the calls.
 */
#include "MenuTest.h"
#include "intake/goods/GoodsTree.h"
#include "intake/goods/MenuRules.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"

using namespace intake;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GoodsRules : public MenuTest {
protected:
    bool remove(const GoodsChoice& choice) { return proc_Add_Goods(lines, sale, UnitStep::Remove, choice); }

    QString offered(const MenuFilter& filter)
    {
        QStringList names;
        for (const MenuTile& tile : offeredGoods(store(), PriceKind::Order, filter))
            names << tile.name;
        return names.join(' ');
    }
};

TEST_F(GoodsRules, ALineIsItsGoodsWithItsOptions)
{
    add({"12", {"2", "", "3"}});
    add({"2"});
    add({"12", {"2", "", "3"}});
    add({"12", {"1"}, "77"});
    // A repeat that names an add-on raises only the add-on: the chicken stays at one while 치즈볼
    // goes to two.
    add({"12", {"1"}, "77"});
    // An option code that the goods lack is kept on a line of its own, with an empty name and no
    // surcharge.
    add({"12", {"unknown"}});
    EXPECT_FALSE(add({"404"}));

    EXPECT_THAT(rows(), ElementsAre("치킨(순살,매운맛) 20500x2", "콜라 2000x1", "치킨(뼈) 18000x1", "+치즈볼 5000x2",
                                    "치킨 18000x1"));
    EXPECT_EQ(lines[0].options[2], (ChosenOption{"3", "매운맛", 500}));
    EXPECT_EQ(lines[3].options[0], (ChosenOption{"unknown", "", 0}));
    EXPECT_EQ(lines[3].lineNo, 4);
    EXPECT_EQ(goodsTotal(lines), 89000);
}

TEST_F(GoodsRules, TheLastUnitTakesItsAddOnsWithIt)
{
    add({"12", {"1"}, "77"});
    EXPECT_FALSE(remove({"12", {"2"}}));
    EXPECT_FALSE(remove({"12", {"1"}, "78"}));
    EXPECT_TRUE(remove({"12", {"1"}, "77"}));
    EXPECT_THAT(rows(), ElementsAre("치킨(뼈) 18000x1"));

    add({"12", {"1"}, "77"});
    // With no add-on named, the chicken loses its only unit, and the 치즈볼 hung on it goes too.
    EXPECT_TRUE(remove({"12", {"1"}}));
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(GoodsRules, LinesTakeTheTakeoutPriceAndARunningDiscount)
{
    TGOODS_LIST& cola = *store().GOODS_LIST.find("2");
    cola.ORD_DN_PRICE = "1500";
    cola.ORD_DN_PERIOD = "2026030120260331";
    cola.ORD_DN_TIME = "11001400";
    add({"2"});
    // Set after the cola was added: the existing line keeps its 1500, and only the chicken gets
    // the takeout price.
    sale.takeout = true;
    add({"12"});
    EXPECT_THAT(rows(), ElementsAre("콜라 1500x1", "치킨 16000x1"));
}

TEST_F(GoodsRules, AdultAndSoldOutGoodsAreRefusedButCanBeRemoved)
{
    TGOODS_LIST& beer = addGoods("5", "맥주", 4000);
    beer.ADULT_YN = "Y";
    EXPECT_TRUE(add({"5"}));
    store().SHOP_TYPE = "2";
    // A blank counts as unverified. The same goods passed above, before SHOP_TYPE became 2.
    sale.adultVerifiedOn = " ";
    EXPECT_FALSE(add({"5"}));
    sale.adultVerifiedOn = "2025-01-01";
    EXPECT_TRUE(add({"5"}));
    beer.ORD_STATUS = "2";
    EXPECT_FALSE(add({"5"}));
    EXPECT_FALSE(proc_Add_Goods(lines, sale, UnitStep::Add, {"5"}, GoodsSource::Popup));
    EXPECT_TRUE(remove({"5"}));

    EXPECT_THAT(rows(), ElementsAre("맥주 4000x1"));
    EXPECT_THAT(boxes.take(), ElementsAre("성인 인증을 받은 고객만 성인 상품을 추가할 수 있습니다.",
                                          "품절 상품을 추가할 수 없습니다.", "중지 상품을 추가할 수 없습니다."));
}

TEST_F(GoodsRules, AmountToCollect)
{
    // 7000 + 500 - 9000 - 100 = -1600. The result may be negative, and without lines the typed
    // goods amount stands.
    amounts = {.goods = 7000, .discount = 9000, .service = 500, .fromPay = 100};
    proc_Charge(amounts, lines);
    EXPECT_EQ(amounts.toCollect, -1600);

    add({"12", {}, "77"});
    amounts.toCollect = 0;
    // ZeroStaysZero keeps a toCollect that is already 0, though goods still becomes 18000 + 5000.
    // The plain call below then gives 23000 + 500 - 9000 - 100 = 14400.
    proc_Charge(amounts, lines, Collecting::ZeroStaysZero);
    EXPECT_EQ(amounts.goods, 23000);
    EXPECT_EQ(amounts.toCollect, 0);
    proc_Charge(amounts, lines);
    EXPECT_EQ(amounts.toCollect, 14400);

    // Unlike proc_Charge, this lets empty lines set goods to 0. toCollect was 14400, so
    // ZeroStaysZero does not hold it: 500 - 9000 - 100 = -8600.
    chargeEditedLines(amounts, {}, Collecting::ZeroStaysZero);
    EXPECT_EQ(amounts.goods, 0);
    EXPECT_EQ(amounts.toCollect, -8600);

    EXPECT_EQ(payBalanceComplaint("", 0), "");
    EXPECT_EQ(payBalanceComplaint("1,000", 1000), "");
    EXPECT_EQ(payBalanceComplaint("-5", 0), "보유하신 페이보다 입력값이 큽니다.\r\n보유하신 페이는 -5 입니다.");
}

TEST_F(GoodsRules, APayBalanceAtTheEndsOfWholeNumbersIsReadExactly)
{
    const QString complaint = "보유하신 페이보다 입력값이 큽니다.\r\n보유하신 페이는 %1 입니다.";
    EXPECT_EQ(payBalanceComplaint("9,223,372,036,854,775,807", 9223372036854775807), "");
    EXPECT_EQ(payBalanceComplaint("9,223,372,036,854,775,806", 9223372036854775807),
              complaint.arg("9,223,372,036,854,775,806"));
    EXPECT_EQ(payBalanceComplaint("-9,223,372,036,854,775,808", -9223372036854775807 - 1), "");
    // This is 2^53 + 1, which a double cannot hold. Read through one, the balance would fall by 1
    // and draw a complaint.
    EXPECT_EQ(payBalanceComplaint("9,007,199,254,740,993", 9007199254740993), "");
}

TEST_F(GoodsRules, EveryPriceLiesInOneBand)
{
    store().GOODS_LIST.clear();
    for (const int price : {0, 5000, 5001, 15000, 20000, 20001, 30000, 30001, 40000, 40001})
        addGoods(QString::number(price), QString::number(price), price);
    QStringList bands;
    for (int band = 1; band <= 7; ++band)
        bands << offered({.priceBand = band});
    // A limit belongs to the band below it: 5000 is in band 1 and 5001 in band 2, 20000 in band 4
    // and 20001 in band 5.
    EXPECT_THAT(bands, ElementsAre("0 5000", "5001", "15000", "20000", "20001 30000", "30001 40000", "40001"));
}

TEST_F(GoodsRules, WhatIsOfferedDependsOnTheKindOfStore)
{
    addGoods("3", "빵", 1000);
    addGoods("4", "7up", 1000);
    addGoods("5", "품절", 1000).ORD_STATUS = "2";
    addGoods("6", "삭제", 1000).DATA_STATUS = "0";
    addGroup("1", "매장", "1");
    addGroup("3", "배달", "3", {"5", "4", "2"});
    addGroup("4", "통계", "4");
    addGroup("5", "주방", "5");

    EXPECT_EQ(offered({}), "치킨 콜라 빵 7up");
    EXPECT_EQ(offered({.initialRange = 3}), "빵");
    EXPECT_EQ(offered({.groupNo = "3", .initialRange = 8}), "7up");
    EXPECT_EQ(offered({.searchDepth = 1}), "치킨");
    // The depth that hid the cola above has no effect once a group is chosen. Tiles follow the
    // group's own list 5, 4, 2, less the sold-out 5.
    EXPECT_EQ(offered({.groupNo = "3", .searchDepth = 1}), "7up 콜라");
    EXPECT_EQ(offeredGroups(store()).size(), 2u);

    store().SHOP_TYPE = "2";
    EXPECT_EQ(offered({.groupNo = "3"}), "품절 7up 콜라");
    EXPECT_THAT(offeredGroups(store()), ElementsAre(testing::Field(&MenuGroup::name, "배달")));
}

TEST_F(GoodsRules, TheTreeEditsTheLines)
{
    add({"12", {"2", "", "3"}, "77"});
    add({"2"});
    // One short of the limit, so the first click on the cola reaches 99 and the second adds
    // nothing.
    lines[1].quantity = 98;
    GoodsTree tree(lines);
    int edits = 0;
    QObject::connect(&tree, &GoodsTree::linesEdited, [&] { ++edits; });
    tree.resize(540, 160);
    tree.show();
    tree.refresh();
    GridDriver grid(tree, "CTL_GOODS");

    grid.click(2, "CTL_GOODSColumn15");
    grid.click(2, "CTL_GOODSColumn15");
    grid.click(1, "CTL_GOODSColumn15");
    // Row 1 is the add-on, which has a row of its own below its goods. The fraction is cut off, so
    // 4500 is stored.
    grid.typeKeys(1, "CTL_GOODSColumn3", "4500.5");
    grid.edit(2, "CTL_GOODSColumn2", "제로콜라");
    EXPECT_THAT(rows(), ElementsAre("치킨(순살,매운맛) 20500x1", "+치즈볼 4500x2", "제로콜라 2000x99"));
    EXPECT_THAT(grid.texts("CTL_GOODSColumn5"), ElementsAre("20,500", "9,000", "198,000"));
    saveScreenshot(tree, "goods-tree");

    // The double click takes one cola off, 99 to 98. The click on row 0 then removes the last
    // chicken along with its add-on, so three rows become one.
    grid.doubleClick(2, "CTL_GOODSColumn5");
    grid.click(0, "CTL_GOODSColumn14");
    EXPECT_THAT(rows(), ElementsAre("제로콜라 2000x98"));
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(edits, 7);
}

} // namespace

TEST_F(GoodsRules, AnAmountThatNoWholeNumberHoldsIsRefusedAndNeverWraps)
{
    const auto line = [](qint64 unitPrice, int quantity) {
        GoodsLine made;
        made.unitPrice = unitPrice;
        made.quantity = quantity;
        return made;
    };
    EXPECT_EQ(line(4611686018427387903, 2).amount(), 9223372036854775806);
    // Twice 2^62 is 2^63, one more than a qint64 holds, so the amount becomes 0. The negative side
    // reaches exactly -2^63 and is refused one unit price later.
    EXPECT_EQ(line(4611686018427387904, 2).amount(), 0);
    EXPECT_EQ(line(-4611686018427387904, 2).amount(), -9223372036854775807 - 1);
    EXPECT_EQ(line(-4611686018427387905, 2).amount(), 0);

    EXPECT_EQ(goodsTotal({line(4000000000000000000, 1), line(4000000000000000000, 1)}), 8000000000000000000);
    EXPECT_EQ(goodsTotal({line(9000000000000000000, 1), line(9000000000000000000, 1)}), 0);
    GoodsLines withAddOn{line(9000000000000000000, 1)};
    withAddOn[0].addOns.push_back({.code = "1", .name = "치즈볼", .unitPrice = 9000000000000000000});
    EXPECT_EQ(goodsTotal(withAddOn), 0);
    // A sum that passes the end on its way and comes back is right.
    withAddOn.push_back(line(-9000000000000000000, 1));
    EXPECT_EQ(goodsTotal(withAddOn), 9000000000000000000);

    amounts = {.goods = 9223372036854775807, .discount = 0, .service = 1, .fromPay = 0};
    proc_Charge(amounts, {});
    EXPECT_EQ(amounts.toCollect, 0);
    // Only the end result has to fit: the maximum + 1 - 2 is the maximum - 1. Without the 2 from
    // fromPay, the case above gives 0.
    amounts = {.goods = 9223372036854775807, .discount = 0, .service = 1, .fromPay = 2};
    proc_Charge(amounts, {});
    EXPECT_EQ(amounts.toCollect, 9223372036854775806);
}
