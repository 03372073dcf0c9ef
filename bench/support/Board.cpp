/*
 * Sets up the order board on a test server and splits one poll into the processor time of its
 * steps. The login happens while the members are built, so the constructor's body already works
 * with a logged-in window.
 */
#include "support/Board.h"

#include "support/Client.h"
#include "support/Measure.h"

namespace bench {

BoardOnStandIn::LogIn::LogIn(const ScratchInstallation& installation)
{
    logIn(installation);
}

BoardOnStandIn::BoardOnStandIn(const standin::AgencySize& size)
    : server({.size = size})
    , installation(server)
{
    window.applyUser();
    window.feed().referenceDataLoaded();
    window.resize(1850, 990);
    window.show();
    paint();
}

PollSteps pollBoard(TFRM_ORD& window)
{
    PollSteps steps;
    double start = threadCpuMilliseconds();
    // Charges the time since the previous step and moves the start on, so the four figures join
    // without gaps: marks at 10, 14 and 21 ms give 4 and 7.
    const auto step = [&start](double& time) {
        const double end = threadCpuMilliseconds();
        time = end - start;
        start = end;
    };
    window.feed().proc_Dvry_List();
    step(steps.riders);
    window.proc_Load_Order();
    step(steps.orders);
    window.feed().proc_Load_Cash();
    step(steps.cash);
    paint();
    step(steps.paint);
    return steps;
}

} // namespace bench
