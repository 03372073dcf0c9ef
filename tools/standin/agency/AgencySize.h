#pragma once

namespace standin {

/// How much the agency is seeded with. The defaults are small enough to start afresh for every test.
struct AgencySize {
    int stores = 20; ///< The first three are the branches' own; 20 hold every kind and status.
    int riders = 12;
    int orders = 30;
    int liveOrders = 12; ///< Of the orders, those neither completed nor cancelled.
};

} // namespace standin
