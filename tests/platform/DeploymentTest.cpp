/*
 * Writes a deployment.ini into the test's folder, loads that folder and checks the typed values,
 * the list of missing keys and the refusal. A last test covers how a host setting and a fixed port
 * combine into an endpoint or an HTTP address.
 */
#include "platform/Deployment.h"

#include "Fixtures.h"

using namespace platform;
using DeploymentTest = FolderTest;

TEST_F(DeploymentTest, ReadsTypedValuesAndNamesWhatIsMissing)
{
    write("deployment.ini", "[Server]\nConnectInfoHost=127.0.0.1:81\nUpdateBaseUrl=http://u/x\n"
                            "[System]\nSetClock=Y\nTraceFolder=1T\nRemoteDebuggingPort=9000\n");

    const Deployment deployment = Deployment::load(folder());

    EXPECT_EQ(deployment.connectInfoHost, "127.0.0.1:81");
    // The address gains a closing slash, and the relative trace folder below is resolved against
    // the loaded folder.
    EXPECT_EQ(deployment.updateBaseUrl, "http://u/x/");
    EXPECT_TRUE(deployment.setClock);
    EXPECT_EQ(deployment.traceFolder, path("1T"));
    EXPECT_EQ(deployment.remoteDebuggingPort, 9000);
    EXPECT_TRUE(deployment.missingKeys.contains("[Server] ConnectInfoFallback1"));
    EXPECT_FALSE(deployment.missingKeys.contains("[Server] ConnectInfoHost"));
}

TEST_F(DeploymentTest, WithoutAFileEverythingIsOff)
{
    const Deployment deployment = Deployment::load(folder());

    EXPECT_FALSE(deployment.setClock);
    EXPECT_EQ(deployment.traceFolder, "");
    EXPECT_EQ(deployment.updateBaseUrl, "");
    EXPECT_EQ(deployment.remoteDebuggingPort, 0);
}

TEST_F(DeploymentTest, AFileOfMoreThanOneMebibyteIsRefusedAsAWhole)
{
    // The limit itself, 1024 * 1024 = 1,048,576 bytes, is still read; one byte more is not.
    for (const auto& [size, isRead] : {std::pair{1'048'576, true}, {1'048'577, false}}) {
        // The closing semicolon opens a comment line, so the blanks that pad the file to its exact
        // size belong to no value.
        QByteArray content = "[Server]\nUpdateBaseUrl=http://u/x\n;";
        write("deployment.ini", content.append(size - content.size(), ' '));

        const Deployment deployment = Deployment::load(folder());

        EXPECT_EQ(deployment.updateBaseUrl, isRead ? "http://u/x/" : "") << size;
        EXPECT_EQ(deployment.refusal.isEmpty(), isRead) << size;
        // A refused file reports no missing keys, only the refusal.
        EXPECT_EQ(deployment.missingKeys.contains("[Server] DispatchHost"), isRead) << size;
    }
}

// Ties the sample to the loader: a key that the loader reports as missing from the sample fails
// this test.
TEST_F(DeploymentTest, TheSampleHoldsEveryKeyAndLeavesTheClockAlone)
{
    ASSERT_TRUE(QFile::copy(":/resources/deployment.sample.ini", path("deployment.ini")));

    const Deployment deployment = Deployment::load(folder());
    EXPECT_THAT(deployment.missingKeys, testing::IsEmpty());
    EXPECT_FALSE(deployment.setClock);
}

TEST(HostSetting, ItsOwnPortHoldsOverTheFixedOne)
{
    EXPECT_EQ(endpointOf("host", 7996), (Endpoint{"host", 7996}));
    EXPECT_EQ(endpointOf("host:81", 7996), (Endpoint{"host", 81}));
    // Port 80 is the default of HTTP and is left out of the address.
    EXPECT_EQ(httpAddress("host", 80, "/a"), "http://host/a");
    EXPECT_EQ(httpAddress("host", 8091, "/a"), "http://host:8091/a");
    EXPECT_EQ(httpAddress("host:81", 8091, "/a"), "http://host:81/a");
}
