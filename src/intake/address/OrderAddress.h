#pragma once

#include "core/records/Store.h"

#include <QString>

namespace intake {

/// Which address of an order is meant. A delivery order has only a destination.
enum class AddressSide { Start, Destination };

/// Coordinates as the servers write them.
struct Position {
    QString longitude;
    QString latitude;

    bool isKnown() const { return !longitude.isEmpty() && !latitude.isEmpty(); }
};

/// An address as an order holds it.
struct OrderAddress {
    TMSG_ADDR place;          ///< The parts and the coordinates.
    QString name;             ///< The building name on display; clearChoice() empties it but not the place's.
    QString shown;            ///< The land-number and road-name addresses on display.
    QString detail;           ///< Floor, unit and the like.
    QString outsideAddress;   ///< The whole address as an ordering app sent it.
    QString rememberedDetail; ///< The outside address of a loaded order, when that stands in for the detail.

    Position position() const { return {place.ADDR_LAT_X, place.ADDR_LAT_Y}; }
    /// Takes the place with its name and its shown text; the detail stays.
    void setPlace(const TMSG_ADDR& chosen);
    /// Empties the name, the two addresses, the dong, the coordinates and the detail, as a take-out does too.
    /// The shown text and the other parts stay.
    void clearChoice();
};

/// The land-number address with the road-name address in brackets.
QString joinedAddress(const TMSG_ADDR& place);

} // namespace intake
