#include "support/Board.h"

#include "support/Client.h"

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

void pollBoard(TFRM_ORD& window)
{
    window.feed().proc_Dvry_List();
    window.proc_Load_Order();
    window.feed().proc_Load_Cash();
    paint();
}

} // namespace bench
