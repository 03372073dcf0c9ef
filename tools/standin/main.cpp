#include "standin/Options.h"
#include "standin/agency/Agency.h"
#include "standin/agency/CommonCodes.h"
#include "standin/agency/Seed.h"
#include "standin/frame/Area.h"
#include "standin/frame/CallerIdService.h"
#include "standin/frame/ControlChannel.h"
#include "standin/frame/DispatchService.h"
#include "standin/frame/WebService.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <optional>

using namespace standin;
using namespace std::chrono_literals;

namespace {

/// One "name value" line for each fact, for scripts to read; "ready" comes last.
void announce(Agency& agency)
{
    QTextStream out(stdout);
    out << "dispatch_port " << agency.dispatchPort << "\nhttp_host 127.0.0.1:" << agency.httpPort << '\n';
    out << "cid_port " << agency.state<Switchboard>().port << '\n';
    for (const User& user : agency.users)
        out << "login " << user.code << ' ' << user.password << ' ' << codeName("UT", user.typeCode()) << '\n';
    out << "ready\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Without TZ, the C library looks at the zone file again for every local time, and the stand-in turns thousands
    // of times into text for a single reply. Naming the same file once spares those lookups.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    const QCoreApplication application(argc, argv);
    const Options options = parseOptions(QCoreApplication::arguments());

    Agency agency;
    agency.size = options.size;
    seed(agency, options.time);

    const Recording recording = options.controlled ? Recording::On : Recording::Off;
    DispatchService dispatch(agency, recording);
    WebService web(agency, recording);
    agency.dispatchPort = dispatch.listener.port();
    agency.httpPort = web.listener.port();
    const CallerIdService callerId(agency);

    QTimer heartbeat;
    heartbeat.callOnTimeout([&] { passSecond(agency); });
    if (options.demo)
        heartbeat.start(1s);

    std::optional<ControlChannel> control;
    if (options.controlled)
        control.emplace(agency, dispatch, web);
    else
        announce(agency);
    return QCoreApplication::exec();
}
