#pragma once

// For the benchmarks that run the real order board on the stand-in.

#include "orderboard/ORDU.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"

namespace bench {

/// A stand-in of the size, the head office logged in with the reference data loaded, and its board made ready as the
/// shell does and shown at the size of a large screen.
struct BoardOnStandIn {
    explicit BoardOnStandIn(const standin::AgencySize& size);

    StandIn server;
    ScratchInstallation installation;

private:
    /// Logs in when made, before the board is made, as the shell does.
    struct LogIn {
        explicit LogIn(const ScratchInstallation& installation);
    } m_logIn{installation};

public:
    TFRM_ORD window;
};

/// The board's own processor time of each step of a poll, in milliseconds; waiting for the stand-in takes none.
struct PollSteps {
    double riders = 0;
    double orders = 0;
    double cash = 0;
    double paint = 0;

    double total() const { return riders + orders + cash + paint; }
};

/// What the polling loop does every third second: the riders, the orders and the cash, and then the painting.
PollSteps pollBoard(TFRM_ORD& window);

} // namespace bench
