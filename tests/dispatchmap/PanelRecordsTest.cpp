/*
 * Checks how an order's record is copied into the rows of the two panel lists, which colour a
 * card's slot takes from a status, and which statuses count as held by a rider. The orders come
 * from orderWith(), which needs no server. Only the colour test runs in a session, since the
 * colours are read from its settings.
 */
#include "dispatchmap/common/WorkOrders.h"
#include "dispatchmap/order/RiderCards.h"

#include "orderboard/grid/StatusColors.h"
#include "support/Rows.h"
#include "support/SessionTest.h"

#include <gtest/gtest.h>

using namespace dispatchmap;
using enum board::OrderField;

namespace {

// Builds an order in which the fields that the lists copy have values of their own, so that a
// mix-up between two of them shows. Fields are addressed by their number in board::OrderField, and
// FieldCount sets the row's length.
board::Order orderWith(std::map<int, QString> fields)
{
    // The enumerators do not convert to int by themselves, and the map is keyed by int.
    const auto at = [](board::OrderField field) { return static_cast<int>(field); };
    const std::map<int, QString> base{{at(Number), "O-77"},
                                      {at(DailySerial), "12"},
                                      {at(Status), "3003"},
                                      {at(StoreCode), "S000004"},
                                      {at(StoreName), "황금치킨"},
                                      {at(Group), "8001"},
                                      {at(RequestedAt), "2026-03-02 12:15:00"},
                                      {at(RiderCode), "W00002"},
                                      {at(Branch), "B0001"},
                                      {at(Type), "1001"},
                                      {at(StartLongitude), "127.01"},
                                      {at(StartLatitude), "37.51"},
                                      {at(DestinationLongitude), "127.02"},
                                      {at(DestinationLatitude), "37.52"},
                                      {at(OrderedAt), "2026-03-02 12:10:00"},
                                      {at(DeliveryFee), "3500"},
                                      {at(GoodsAmount), "15000"},
                                      {at(Surcharge), "500"}};
    return board::Order(Row::fromFields(rowWith(static_cast<int>(FieldCount), {base, fields})));
}

/// The board's colours are the settings', so they want a session.
class CardSlotTest : public SessionTest {};

TEST_F(CardSlotTest, TakesTheColourOfItsOrdersStatus)
{
    using board::StatusKind;
    // Three statuses have a colour. The others, among them the empty text of an unused slot, give
    // a default QColor, which is invalid and so stands for no colour.
    const std::vector<std::pair<QString, QColor>> cases{
        {"3001", board::statusColors().of(StatusKind::Dispatched)},
        {"3003", board::statusColors().of(StatusKind::Departed)},
        {"4001", board::statusColors().of(StatusKind::Completed)},
        {"", QColor()},
        {"2001", QColor()},
        {"3002", QColor()},
        {"3005", QColor()},
    };
    for (const auto& [status, colour] : cases)
        EXPECT_EQ(slotColour(status), colour) << status.toStdString();
}

TEST(PanelRecordsTest, BothListsTakeTheOrdersTextsWhereTheyHaveAField)
{
    const board::Order order = orderWith({});
    // The tick and the click number are set before the fill, so that a fill which reset them would
    // be noticed below.
    RequestedOrder requested{.DMO_ORD_CHK = true, .DMO_CLICK_SORT = 4};
    fillRequestedOrder(requested, order);
    EXPECT_EQ(requested.DMO_ORD_NO, "O-77");
    EXPECT_EQ(requested.DMO_ORD_TODAY_ALL_NO, "12");
    EXPECT_EQ(requested.DMO_ORD_STATUS, "3003");
    EXPECT_EQ(requested.DMO_ST_CODE, "S000004");
    EXPECT_EQ(requested.DMO_ST_NAME, "황금치킨");
    EXPECT_EQ(requested.DMO_DVRY_TYPE_CD, "8001");
    EXPECT_EQ(requested.DMO_READY_CHANGE_DATE, "2026-03-02 12:15:00");
    // The view field is cut from the same time as the one above: "2026-03-02 12:15:00" shows as
    // "12:15".
    EXPECT_EQ(requested.DMO_READY_CHANGE_DATE_VIEW, "12:15");
    EXPECT_EQ(requested.DMO_CTH_WK_CODE, "W00002");
    EXPECT_EQ(requested.DMO_ORD_BR_CODE, "B0001");
    EXPECT_EQ(requested.DMO_ORD_DATE, "2026-03-02 12:10:00");
    // The store's position comes from the order's start and the customer's from its destination;
    // the four coordinates differ, so a swap would fail.
    EXPECT_EQ(requested.store().longitude, "127.01");
    EXPECT_EQ(requested.customer().latitude, "37.52");
    EXPECT_EQ(requested.DMO_DVRY_AMT, "3,500");
    EXPECT_EQ(requested.DMO_ORD_AMT, "15,000");
    // The surcharge is kept as a number, while the two amounts above are texts with a comma at the
    // thousands.
    EXPECT_EQ(requested.DMO_EX_CHARGE, 500);
    EXPECT_TRUE(requested.DMO_ORD_CHK) << "The tick is the list's own.";
    EXPECT_EQ(requested.DMO_CLICK_SORT, 4);

    // The second list takes the same order into its own fields, and its tick must survive in the
    // same way.
    WorkOrder held{.CTV_WK_ORD_CHK = true};
    fillWorkOrder(held, order);
    EXPECT_EQ(held.CTV_WK_ORD_ORD_NO, "O-77");
    EXPECT_EQ(held.CTV_WK_ORD_TODAY_ALL_NO, "12");
    EXPECT_EQ(held.CTV_WK_ORD_STATUS_CD, "3003");
    EXPECT_EQ(held.CTV_WK_ORD_ORD_ST_CODE, "S000004");
    EXPECT_EQ(held.CTV_WK_ORD_ORD_ST_NAME, "황금치킨");
    EXPECT_EQ(held.CTV_WK_ORD_DRVY_TYPE_CD, "8001");
    EXPECT_EQ(held.CTV_WK_ORD_READY_CHANGE_DATE, "2026-03-02 12:15:00");
    EXPECT_EQ(held.CTV_WK_ORD_CTH_WK_CODE, "W00002");
    EXPECT_EQ(held.CTV_WK_ORD_TYPE_CD, "1001");
    EXPECT_EQ(held.store.latitude, "37.51");
    EXPECT_EQ(held.customer.longitude, "127.02");
    EXPECT_TRUE(held.CTV_WK_ORD_CHK);
}

TEST(PanelRecordsTest, OnlyDispatchedAndDepartedOrdersAreHeld)
{
    for (const QString status : {"3001", "3003"})
        EXPECT_TRUE(isHeld(status)) << status.toStdString();
    // 3002 and 3005 lie beside the held statuses in number, so the rule is the two exact codes and
    // not a range.
    for (const QString status : {"2001", "3002", "3005", "4001", ""})
        EXPECT_FALSE(isHeld(status)) << status.toStdString();
}

} // namespace
