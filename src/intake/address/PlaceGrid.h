#pragma once

#include "intake/address/AddressPageOptions.h"
#include "intake/address/AddressSearch.h"
#include "widgets/grid/Grid.h"

namespace intake {

constexpr int PlaceRowHeight = 45;

/// A list of places: each one's name over its address, and the start and destination buttons where those choose.
class PlaceGrid : public Grid<FoundPlace> {
    Q_OBJECT

public:
    PlaceGrid(const QString& caption, PlaceChoice choice, QWidget* parent = nullptr);

signals:
    void sideClicked(int record, AddressSide side);
};

} // namespace intake
