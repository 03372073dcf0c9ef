#pragma once

#include "core/request/Request.h"
#include "intake/address/OrderAddress.h"

#include <optional>

namespace intake {

struct FeeQuery {
    QString storeCode;
    QString group;
    Position start;
    OrderAddress destination;
    QString countClass;
    bool sameDay = false;
};

struct Fee {
    int amount = 0;
    int surcharge = 0;
    std::optional<double> metres;
    QString breakdown;
};

/// Whether both coordinates read as numbers other than -1, as a fee needs them.
bool hasCoordinates(const Position& position);

/// As "11.404Km"; "0.000km" while there is none.
QString distanceText(std::optional<double> metres);

/// Asks the server for delivery fees, but not again for the one that it has just given.
class FeeAsker {
public:
    enum class Outcome { NotAsked, Answered, Failed };

    /// A query without a group or without the destination's coordinates is not asked.
    Outcome ask(const FeeQuery& query);
    /// The last answer; empty after a failure, since the fee before it was that of another delivery.
    const Fee& fee() const { return m_fee; }

private:
    QString GS_DELIVERY_CHARGE;
    Fee m_fee;
};

} // namespace intake
