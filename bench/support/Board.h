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

/// What the polling loop does every third second: the riders, the orders and the cash, and then the painting.
void pollBoard(TFRM_ORD& window);

} // namespace bench
