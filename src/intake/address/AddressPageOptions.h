#pragma once

namespace intake {

/// How a found place gets into the order.
enum class PlaceChoice {
    /// Picking a row makes it the destination. Every new list chooses by itself: its first row, or no address.
    ByRow,
    /// Each row has a start and a destination button, and nothing is chosen without them.
    BySideButtons,
};

enum class SearchArea { AroundStore, Anywhere };

/// Where the zero stands among the land-number keys: after the nine for an order begun by hand, first for a call.
enum class LandNumberOrder { ZeroLast, ZeroFirst };

/// The defaults are those of the delivery window.
struct AddressPageOptions {
    PlaceChoice choice = PlaceChoice::ByRow;
    SearchArea area = SearchArea::AroundStore;
    /// Switching between legal and administrative dongs refills the dong list and is kept with the store.
    bool keepsDongKind = true;
    /// Buttons beside the frequent places that scroll them a row at a time, for a touch screen.
    bool scrollButtons = false;
};

} // namespace intake
