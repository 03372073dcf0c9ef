#include "standin/agency/Agency.h"
#include "standin/frame/ControlChannel.h"
#include "standin/frame/DispatchService.h"
#include "standin/frame/WebService.h"

#include <QCoreApplication>

using namespace standin;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Agency agency;
    DispatchService dispatch(agency, Recording::On);
    WebService web(agency, Recording::On);
    agency.dispatchPort = dispatch.listener.port();
    agency.httpPort = web.listener.port();
    const ControlChannel control(agency, dispatch, web);
    return QCoreApplication::exec();
}
