// The rider control map on the stand-in, on the real clock: what a poll of the riders costs while it is open.

#include "core/records/Worker.h"
#include "core/uTcpClient.h"
#include "dispatchmap/WORK_CONTROLU.h"
#include "dispatchmap/common/Riders.h"
#include "orderboard/sync/BoardFeed.h"
#include "support/Client.h"
#include "support/Measure.h"
#include "support/ScratchInstallation.h"
#include "support/StandIn.h"
#include "widgets/BrowserView.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

/// Of these, the head office has 500 riders.
constexpr standin::AgencySize Size{.stores = 2126, .riders = 600, .orders = 4000, .liveOrders = 600};
constexpr int MovedPerPoll = 100;
constexpr int Runs = 9;

void awaitLoad(BrowserView* page)
{
    QEventLoop loop;
    QObject::connect(page, &BrowserView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The rider poll with all that follows from it on the UI thread: the lists, the calls to both pages and the paint.
double measurePoll(board::BoardFeed& feed, StandIn& server, const QStringList& riders)
{
    int step = 0;
    const auto moveRiders = [&] {
        ++step;
        for (int index = 0; index < MovedPerPoll; ++index) {
            const TMyWorker* rider = MY_WORKER.find(riders.at(index));
            server.command("moveRider", {{"rider", rider->WkCode},
                                         {"latitude", rider->WkLatY.toDouble() + 0.0004 * (step % 2 ? 1 : -1)},
                                         {"longitude", rider->WkLanX.toDouble() + 0.0003}});
        }
    };
    const auto poll = [&] {
        feed.proc_Dvry_List();
        QCoreApplication::processEvents(); // hands the page calls to the browser
        bench::paint();
    };
    poll();
    return bench::medianMilliseconds(Runs, poll, moveRiders);
}

} // namespace

int main(int argc, char** argv)
{
    BrowserView::prepareEngine();
    const QApplication application(argc, argv);
    Theme::apply();
    StandIn server({.size = Size});
    const ScratchInstallation installation(server);
    bench::logIn(installation);

    board::BoardFeed feed;
    feed.referenceDataLoaded();
    feed.proc_Load_Order();

    QStringList shown;
    for (const TMyWorker& rider : MY_WORKER) {
        if (dispatchmap::isOnAllRidersMap(rider))
            shown << rider.WkCode;
    }
    bench::report("map_riders", MY_WORKER.size());
    bench::report("map_riders_shown", shown.size());
    if (shown.size() < MovedPerPoll) {
        bench::report("map_riders_too_few", 1);
        return 1;
    }
    const double bare = measurePoll(feed, server, shown);

    auto window = std::make_unique<TFRM_WORK_CONTROL>(feed);
    window->SetWorkControlFirstReadyData();
    window->proc_AllWorkFirstRead();
    window->resize(1850, 990);
    window->show();
    window->branchesChanged();
    awaitLoad(window->findChild<BrowserView*>("Chromium1"));
    bench::paint();

    const double withMap = measurePoll(feed, server, shown);
    bench::report("map_poll_without_window_ms", bare);
    bench::report("map_poll_ms", withMap);
    bench::report("map_poll_window_share_ms", withMap - bare);
    window.reset();
    FreeTcpClient(TCP_CLIENT);
}
