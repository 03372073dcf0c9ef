/*
 * Holds fixed tables of names and prices and picks the one Trade that fits a store. A restaurant's
 * serial goes through cycle to choose among the restaurant trades, while a store of another kind
 * gets the single trade filed under its kind. The tables live as long as the program, so the
 * reference that tradeOf returns stays valid.
 */
#include "standin/agency/Trades.h"

#include "standin/agency/Dice.h"

#include <map>

namespace standin {
namespace {

constexpr auto Food = "1001";
constexpr auto Wares = "1002";

// These three lists have to stay above Restaurants, which copies them while the globals are
// initialised, from top to bottom within a file.
const QList<PricedName> Heat{{"순한맛", 0}, {"보통맛", 0}, {"매운맛", 500}};
const QList<PricedName> Portion{{"보통", 0}, {"곱빼기", 1000}};
const QList<PricedName> Size{{"소", 0}, {"중", 5000}, {"대", 10000}};

// The last member is a list of groups, so {Size, Heat} gives two separate groups and not one
// merged list.
const Trade Restaurants[] = {
    {"분식",
     Food,
     {{"떡볶이", 5000}, {"라볶이", 6500}, {"참치김밥", 4500}, {"순대", 5000}, {"돈가스", 9000}},
     {{"모둠튀김", 4000}, {"어묵탕", 4000}, {"콜라", 2000}},
     {Heat}},
    {"족발",
     Food,
     {{"앞다리 족발", 32000}, {"불족발", 34000}, {"보쌈", 30000}, {"냉채족발", 35000}},
     {{"막국수", 7000}, {"주먹밥", 3000}, {"사이다", 2000}},
     {Size, Heat}},
    {"식당",
     Food,
     {{"김치찌개", 9000}, {"된장찌개", 8500}, {"제육볶음", 11000}, {"불고기 백반", 12000}, {"비빔밥", 9500}},
     {{"계란말이", 6000}, {"공깃밥", 1000}, {"식혜", 2500}},
     {Portion}},
    {"반점",
     Food,
     {{"짜장면", 7000}, {"짬뽕", 8500}, {"볶음밥", 8500}, {"탕수육", 19000}, {"깐풍기", 26000}},
     {{"군만두", 6000}, {"공깃밥", 1000}, {"콜라", 2000}},
     {Portion, Heat}},
    {"치킨",
     Food,
     {{"후라이드 치킨", 18000}, {"양념 치킨", 19000}, {"간장 치킨", 19000}, {"반반 치킨", 19000}, {"파닭", 21000}},
     {{"치즈볼", 5000}, {"감자튀김", 4000}, {"콜라", 2000}},
     {{{"뼈", 0}, {"순살", 2000}}, Heat}},
    {"피자",
     Food,
     {{"콤비네이션 피자", 19900}, {"불고기 피자", 21900}, {"고구마 피자", 20900}, {"페퍼로니 피자", 18900}},
     {{"오븐 스파게티", 7000}, {"갈릭 소스", 500}, {"콜라", 2000}},
     {{{"레귤러", 0}, {"라지", 4000}}, {{"기본 도우", 0}, {"치즈 크러스트", 3000}}}},
};

// An entry with only a signboard, such as that of Quick, has an empty goods class and no mains,
// sides or options.
const std::map<StoreKind, Trade> OtherTrades{
    {StoreKind::Convenience,
     {"편의점",
      Wares,
      {{"도시락", 5200}, {"삼각김밥", 1400}, {"컵라면", 1600}, {"화장지", 9900}},
      {{"생수", 1000}, {"우유", 2900}}}},
    {StoreKind::Errand, {"꽃집", Wares, {{"장미 꽃다발", 45000}, {"꽃바구니", 60000}}, {{"축하 카드", 2000}}}},
    {StoreKind::Quick, {"인쇄"}},
    {StoreKind::CallVan, {"가구"}},
    {StoreKind::Cargo, {"물산"}},
    {StoreKind::SameDay, {"상회", Wares, {{"의류 상자", 39000}, {"과일 상자", 29000}}, {{"선물 포장", 3000}}}},
};

} // namespace

const Trade& tradeOf(const Store& store)
{
    // A kind with no entry makes at() throw std::out_of_range, so a new StoreKind needs a trade in
    // OtherTrades.
    return store.kind == StoreKind::Restaurant ? cycle(Restaurants, store.serial) : OtherTrades.at(store.kind);
}

} // namespace standin
