#include "support/ClientTest.h"

#include "core/SessionState.h"
#include "core/domain/AreaInfo.h"
#include "core/records/Devices.h"
#include "core/text/Language.h"
#include "core/uTcpClient.h"
#include "core/ugnl.h"
#include "platform/Memory.h"
#include "widgets/Theme.h"

ClientTest::ClientTest(const standin::AgencySize& size, std::chrono::seconds serverAhead)
    : serverAhead(serverAhead)
    , server({.size = size, .time = TestStart.addSecs(serverAhead.count())})
{
    // Each test starts as the program does, whatever the tests before it in this process left, and allocates as it
    // does, so that what a test measures of its memory is what the program would hold.
    platform::returnLargeBlocksWhenFreed();
    USER_INFO = {};
    USER_SET = {};
    PRINT_SET = {};
    CID_INFO = {};
    CID_KT_INFO = {};
    COM_CID_INFO = {};
    COM_CID_INFO_B = {};
    DELIVERY_SET = {};
    SOLBI_INFO = {};
    GS_AREA = {};
    resetSessionState();
    Theme::apply();
    setEdition(EditionIndex::ThisBuild);
    GS_LANGUAGE = "0001";
    SetLanguage();
    setProgramFolder(installation.folder());
    loadDeployment(installation.folder());
    QDir().mkpath(GS_LOG_PATH);
    QDir().mkpath(GS_CID_PATH);
    USER_INFO.GUBUN = RunMode::Production;
}

ClientTest::~ClientTest()
{
    FreeTcpClient(TCP_CLIENT);
}

void ClientTest::connectToServer()
{
    CreateTcpClient(TCP_CLIENT);
    GetServerInfo();
    ASSERT_TRUE(ConnectServer(*TCP_CLIENT, GS_SVR_HOST, GI_SVR_PORT));
}

void ClientTest::advance(std::chrono::milliseconds duration)
{
    server.setTime(platform::systemNow().addMSecs((serverAhead + duration).count()));
    clock.advance(duration);
}
