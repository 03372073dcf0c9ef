#pragma once

#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "intake/customer/Customer.h"

#include <optional>

class RowLayout;
#include <vector>

namespace intake {

/// The fields of a row of the customer's orders.
enum class CustomerOrderField {
    ReceivedAt = 0,
    Status = 1,
    LotAddress = 3,
    Amount = 4,
    RiderName = 5,
    RiderPhone = 6,
    Dong = 7,
    EnteredAddress = 8,
    Latitude = 9,
    Longitude = 10,
    Path = 11,
    RoadAddress = 12,
    OrderNo = 13,
    Service = 14,
};

/// The rows of a look-up: the customer, with a name and a memo, and the customer's orders, with their addresses and the
/// rider's name. The goods rows hold codes and counts only.
const RowLayout& customerLayout();
const RowLayout& customerOrderLayout();

/// The fields of a row of the customer's used addresses: the customer, then the place.
enum class UsedAddressField {
    CustomerCode,
    Dong,
    LotAddress,
    Entered,
    Latitude,
    Longitude,
    RoadAddress,
    Province,
    District,
    LegalDong,
    RoadName,
    Building,
    MainNumber,
    SubNumber,
    Count
};
/// The texts of the place before and after its coordinates.
const RowLayout& usedAddressLayout();

/// What a look-up by phone brings.
struct CustomerRecord {
    Customer customer;
    Rows orders;
    std::vector<PastGoods> goods;
};

/// Empty when the number has no digits or no reply came.
std::optional<CustomerRecord> lookUpCustomer(const QString& storeCode, const QString& phone, const QString& callType);
/// The first three addresses that lie at different coordinates; empty when no readable reply came.
std::optional<std::vector<UsedAddress>> loadUsedAddresses(const QString& storeCode, const QString& customerCode);
Request customerSaveRequest(const QString& storeCode, const QString& phone, const Customer& customer);

/// Whether the order was received on the present business day.
bool isOfToday(const Row& order);
/// Empty for an order that no modify window can open.
std::optional<ListedOrder> orderToOpen(const Row& order);

} // namespace intake
