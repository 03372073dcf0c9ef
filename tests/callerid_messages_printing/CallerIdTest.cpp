#include "callerid_messages_printing/callerid/CID_SETU.h"
#include "callerid_messages_printing/callerid/CallRouter.h"
#include "callerid_messages_printing/callerid/CallerIdDevices.h"
#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "callerid_messages_printing/callerid/CidHistory.h"
#include "callerid_messages_printing/callerid/CidParsers.h"
#include "callerid_messages_printing/callerid/CidServer.h"
#include "callerid_messages_printing/callerid/SerialFrames.h"
#include "callerid_messages_printing/callerid/TelecomCallerId.h"
#include "callerid_messages_printing/callerid/WK_CALL_POPU.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/ugnl.h"
#include "support/FloodPeer.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <iostream>
#include <thread>

#include <fcntl.h>

using namespace callerid;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ParserCase {
    std::optional<LineCall> (*parse)(const QString&);
    QString text;
    int line; ///< 0 for no call
    QString number;
};

TEST(CallerIdParsers, ReadTheLineAndTheCallerOfEachModel)
{
    const ParserCase cases[] = {
        {parseBurmi, "13101211191F", 1, "0219"},
        {parseBurmi, "53101211195F", 2, "0219"},
        {parseBurmi, "A3101211191F", 0, "0219"}, // an unknown lead digit is no line
        {parseBurmi, "131F", 0, {}},
        {parseCallStar,
         "\x02"
         "2I12-34\x03",
         2, "1234"},
        {parseCallStar,
         "\x02"
         "xI5678\x03",
         1, "5678"},
        {parseCallStar,
         "\x02"
         "2X1234\x03",
         0,
         {}},
        {parseSeeId4,
         "3C\x02"
         "010-1234-5678",
         3, "01012345678"},
        {parseSeeId4,
         "C\x02"
         "0101",
         0,
         {}},
        {parseMultiLine,
         "0\x02"
         "0212345678",
         1, "0212345678"},
        {parseMultiLine,
         "\x02"
         "0212345678",
         0,
         {}},
    };
    for (const ParserCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<LineCall> call = c.parse(c.text);
        if (c.number.isEmpty()) {
            EXPECT_FALSE(call);
            continue;
        }
        ASSERT_TRUE(call);
        EXPECT_EQ(call->line, c.line);
        EXPECT_EQ(call->number, c.number);
    }
}

TEST(CallerIdParsers, FramesAreCutFromTheStreamWhateverTheBlocks)
{
    FrameAssembler burmi(DeviceModel::Burmi);
    EXPECT_THAT(burmi.feed("\x13\x10\x12"), IsEmpty());
    EXPECT_THAT(burmi.feed("\x11\x19\x20"), IsEmpty()); // 0x20 ends nothing
    EXPECT_THAT(burmi.feed("\x1F\x53\x10\x5F"), ElementsAre("131012111920"
                                                            "1F",
                                                            "53105F"));

    FrameAssembler callStar(DeviceModel::CallStar);
    EXPECT_THAT(callStar.feed("\x02"
                              "1I01"),
                IsEmpty());
    EXPECT_THAT(callStar.feed("0\x03\x02"
                              "2I0212\x03"),
                ElementsAre("\x02"
                            "1I010\x03",
                            "\x02"
                            "2I0212\x03"));
}

TEST(CallerIdServerReplies, EachRecordIsACallAndShortOnesArePassedOver)
{
    CID_INFO.NaeSun = "123456";
    const QList<HEADER> calls = proc_Parse_CidReply("1,0212345678,01011112222,12:30:01\x01"
                                                    "2,0299998888,01033334444,12:30:05\x01",
                                                    CidExchange::Etx);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].sType, "117");
    EXPECT_EQ(calls[1].sLine.trimmed(), "2");
    EXPECT_EQ(calls[1].sMainLn.trimmed(), "0299998888");
    EXPECT_EQ(calls[1].sTelNum.trimmed(), "01033334444");
    EXPECT_EQ(calls[1].sStation.trimmed(), "1234");
    EXPECT_EQ(calls[1].sSndTime, "12:30:05");

    EXPECT_THAT(proc_Parse_CidReply("   ", CidExchange::Etx), IsEmpty());
    EXPECT_THAT(proc_Parse_CidReply("1,0212345678,01011112222,12:30:01!", CidExchange::Etx), IsEmpty());
    EXPECT_THAT(proc_Parse_CidReply("1,0212345678", CidExchange::Etx), IsEmpty());
    // A record whose numbers are not numbers is noise, not a call; a withheld caller still is one.
    const QList<HEADER> amid = proc_Parse_CidReply("<Z,x\xed,\xfa`&&,?\x01"
                                                   "3,02-1234-5678,,12:31:00\x01",
                                                   CidExchange::Etx);
    ASSERT_EQ(amid.size(), 1);
    EXPECT_EQ(amid[0].sMainLn.trimmed(), "0212345678");

    const QString frame = MakeCidReq101("1").replace(7, 14, "0212345678    ").replace(27, 14, "01011112222   ");
    ASSERT_EQ(proc_Parse_CidReply(frame, CidExchange::FixedFrames).size(), 1);
    EXPECT_THAT(proc_Parse_CidReply(MakeCidReq101("1"), CidExchange::FixedFrames), IsEmpty());
}

class FakeTelecom : public platform::TelecomControl {
public:
    int login(int, const QString& key, const QString& id, const QString&) override
    {
        logins << id + "/" + key;
        return code;
    }
    void logout() override { ++logouts; }

    int code = 200;
    QStringList logins;
    int logouts = 0;
};

class TelecomTest : public ClientTest {
protected:
    TelecomTest()
    {
        auto fake = std::make_unique<FakeTelecom>();
        control = fake.get();
        telecom = std::make_unique<TelecomCallerId>(std::move(fake));
        CID_KT_INFO = {.Use_yn = "1", .ID = "agency", .PW = "secret", .LOGIN = "0"};
        DEPLOYMENT.telecomAuthKey = "0123456789abcdef0123456789abcdef01234567";
    }

    FakeTelecom* control;
    std::unique_ptr<TelecomCallerId> telecom;
};

TEST_F(TelecomTest, LogsInShowsRefusalsAndTriesAgainEachMinute)
{
    EXPECT_TRUE(telecom->func_Kt_Login());
    EXPECT_THAT(boxes.take(), IsEmpty());
    EXPECT_THAT(control->logins, ElementsAre("agency/0123456789abcdef0123456789abcdef01234567"));

    control->code = 405;
    EXPECT_FALSE(telecom->func_Kt_Login());
    EXPECT_THAT(boxes.take(), ElementsAre("비밀번호 오류."));

    emit control->connectionChanged(0);
    EXPECT_TRUE(telecom->isReLoginRunning());
    advance(59s);
    EXPECT_EQ(control->logins.size(), 2);
    advance(1s);
    EXPECT_EQ(control->logins.size(), 3);
    boxes.take();

    emit control->connectionChanged(1);
    EXPECT_FALSE(telecom->isReLoginRunning());
    EXPECT_EQ(CID_KT_INFO.LOGIN, "1");
    // Connected, a login would only be refused as a second one.
    EXPECT_TRUE(telecom->func_Kt_Login());
    EXPECT_EQ(control->logins.size(), 3);
    telecom->logout();
    EXPECT_EQ(control->logouts, 1);
}

TEST_F(TelecomTest, OnlyARingingCallWithACalledNumberIsACall)
{
    QSignalSpy calls(telecom.get(), &TelecomCallerId::callArrived);
    emit control->callEvent("010-1111-2222", "", "201", "1", "2");
    emit control->callEvent("010-1111-2222", "0212345678", "200", "1", "2");
    emit control->callEvent("010-1111-2222", "02-1234-5678", "201", "1", "2");
    ASSERT_EQ(calls.size(), 1);
    const auto call = calls[0][0].value<HEADER>();
    EXPECT_EQ(call.sType, "917");
    EXPECT_EQ(call.sMainLn.trimmed(), "0212345678");
    EXPECT_EQ(call.sTelNum.trimmed(), "01011112222");
    EXPECT_EQ(call.sLine.trimmed(), "1");
}

TEST(CallerIdHistory, TheHiddenTriggerRingsWithItsNumber)
{
    CidHistoryPanel panel;
    QSignalSpy calls(&panel, &CidHistoryPanel::callReplayed);
    auto* ring = child<QPushButton>(panel, "Button1");
    EXPECT_EQ(ring->text(), "전화걸려옴");
    EXPECT_TRUE(ring->isHidden());
    ring->click();
    EXPECT_THAT(calls, IsEmpty());
    child<QLineEdit>(panel, "Edit2")->setText(" 010-1234-5678 ");
    ring->click();
    ASSERT_EQ(calls.size(), 1);
    const auto call = calls[0][0].value<HEADER>();
    EXPECT_EQ(call.sTelNum.trimmed(), "01012345678");
    EXPECT_EQ(call.sMainLn.trimmed(), "");
}

/// A logged-in session with the stand-in's stores and riders.
class RoutingTest : public SessionTest {
protected:
    RoutingTest()
    {
        logIn();
        QObject::connect(&router, &CallRouter::entryWanted, [this](const CallOpening& call) { openings << call; });
        QObject::connect(&router, &CallRouter::riderSearchWanted, [this](const QString& phone) { riders << phone; });
    }

    void call(const QString& caller, const QString& called)
    {
        router.proc_New_Cid(
            makeCallerRecord({.type = DeviceCall, .line = "1", .calledNumber = called, .callerNumber = caller}));
    }

    CallRouter router;
    QList<CallOpening> openings;
    QStringList riders;
};

TEST_F(RoutingTest, TheStoreIsFoundByTheCallerThenByTheCalledNumber)
{
    call("02-700-0019", "");
    call("01090000001", "027000004");
    call("01012345678", "");
    ASSERT_EQ(openings.size(), 3);

    EXPECT_EQ(openings[0].storeCode, "S000019");
    EXPECT_EQ(openings[0].tabCaption, "027000019");
    EXPECT_EQ(openings[0].customerPhone, "");
    EXPECT_TRUE(openings[0].storeIsKnown);

    EXPECT_EQ(openings[1].storeCode, "S000004");
    EXPECT_EQ(openings[1].tabCaption, "027000004");
    EXPECT_EQ(openings[1].customerPhone, "010-9000-0001");

    EXPECT_EQ(openings[2].storeCode, ST_LIST[0].ST_CODE);
    EXPECT_EQ(openings[2].tabCaption, "01012345678");
    EXPECT_FALSE(openings[2].storeIsKnown);

    QFile history(cidHistoryFile());
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll().count('\n'), 3);
}

TEST_F(RoutingTest, ARiderOpensThePopupUnlessTheLineIsAStoresOwn)
{
    call("010-7000-0001", "");
    EXPECT_THAT(riders, ElementsAre("01070000001"));
    EXPECT_THAT(openings, IsEmpty());
    ASSERT_TRUE(router.riderPopup());
    EXPECT_TRUE(router.riderPopup()->isVisible());
    EXPECT_THAT(child<QLineEdit>(*router.riderPopup(), "edtWkStatusCnt")->text(), HasText("배차:"));
    EXPECT_FALSE(child<QLineEdit>(*router.riderPopup(), "edtWkName")->text().isEmpty());
    saveScreenshot(*router.riderPopup(), "rider-popup");

    // Every serial box reports the store's line as the called number.
    call("01070000001", "027000004");
    EXPECT_EQ(riders.size(), 1);
    ASSERT_EQ(openings.size(), 1);
    EXPECT_EQ(openings[0].customerPhone, "010-7000-0001");
}

TEST_F(RoutingTest, AHistoryThatCannotBeWrittenLosesNoCallAndNoStoresOpenNothing)
{
    GS_CID_PATH = installation.path("missing/folder/");
    call("027000019", "");
    EXPECT_EQ(openings.size(), 1);

    ST_LIST.clear();
    ST_TEL_LIST.clear();
    call("01012345678", "");
    EXPECT_EQ(openings.size(), 1);

    USER_INFO.UserAuthGrade = 4;
    call("027000019", "");
    EXPECT_EQ(openings.size(), 1);
}

TEST_F(RoutingTest, ALineOfTheDeviceMapsToItsStore)
{
    TCOM_CID_INFO device;
    device.CH[1] = "S000004";
    const std::optional<HEADER> onLine = callOnLine(device, {.line = 2, .number = "01011112222"});
    ASSERT_TRUE(onLine);
    EXPECT_EQ(onLine->sMainLn.trimmed(), "027000004");
    EXPECT_EQ(onLine->sLine.trimmed(), "2");
    for (const int unmapped : {0, 9, 10}) {
        const std::optional<HEADER> first = callOnLine(device, {.line = unmapped, .number = "01011112222"});
        ASSERT_TRUE(first);
        EXPECT_EQ(first->sMainLn.trimmed(), QString(ST_LIST[0].ST_TEL).remove(u'-').trimmed());
    }
}

/// The device's end of a pseudo-terminal, and the boxes of this PC on the other.
class SerialDeviceTest : public RoutingTest {
protected:
    SerialDeviceTest()
    {
        const int handle = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_TRUE(terminal.open(handle, QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::AutoCloseHandle));
        EXPECT_EQ(unlockpt(handle), 0);
        COM_CID_INFO[0] = {.Use_yn = "1", .iType = int(DeviceModel::CallStar), .COMNAME = ptsname(handle)};
        COM_CID_INFO[0].Rate = "19200";
        COM_CID_INFO[0].CH[1] = "S000004";
        COM_CID_INFO[1].Use_yn = "0";
    }

    QFile terminal;
    CallerIdDevices devices{platform::makeCallerIdLibrary(), platform::makeMultiLineControl()};
};

TEST_F(SerialDeviceTest, TwoFramesInOneReadAreTwoCalls)
{
    QSignalSpy calls(&devices, &CallerIdDevices::callArrived);
    QSignalSpy status(&devices, &CallerIdDevices::statusChanged);
    devices.openDevices();
    ASSERT_EQ(status.size(), 1);
    EXPECT_FALSE(status[0][1].toBool());

    terminal.write("\x02"
                   "2I010-1111-2222\x03\x02"
                   "2I01033334444\x03");
    while (calls.size() < 2)
        ASSERT_TRUE(calls.wait(2000));
    EXPECT_EQ(calls[0][0].value<HEADER>().sTelNum.trimmed(), "01011112222");
    EXPECT_EQ(calls[1][0].value<HEADER>().sTelNum.trimmed(), "01033334444");
    EXPECT_EQ(calls[1][0].value<HEADER>().sMainLn.trimmed(), "027000004");
}

TEST_F(SerialDeviceTest, ABurmiFrameOnThePortIsACallOnItsLine)
{
    COM_CID_INFO[0].iType = int(DeviceModel::Burmi);
    COM_CID_INFO[0].CH[0] = "S000004";
    QSignalSpy calls(&devices, &CallerIdDevices::callArrived);
    devices.openDevices();
    terminal.write("\x13\x10\x12");
    terminal.write("\x11\x19\x1F");
    ASSERT_TRUE(calls.wait(2000));
    const auto call = calls[0][0].value<HEADER>();
    EXPECT_EQ(call.sTelNum.trimmed(), "0219");
    EXPECT_EQ(call.sLine.trimmed(), "1");
    EXPECT_EQ(call.sMainLn.trimmed(), "027000004");
    EXPECT_EQ(call.sType, "917");
}

TEST_F(SerialDeviceTest, ABoxOfTheLibraryThatIsNotThereIsTurnedOff)
{
    COM_CID_INFO[0].iType = int(DeviceModel::SeeId4);
    QSignalSpy status(&devices, &CallerIdDevices::statusChanged);
    devices.openDevices();
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), "CID:실패");
    EXPECT_EQ(COM_CID_INFO[0].Use_yn, "0");
    EXPECT_EQ(ENV_INI->readString("COMCID1", "USE"), "0");
}

class FakeLibrary : public platform::CallerIdLibrary {
public:
    bool load() override { return true; }
    bool open(int) override { return true; }
};

TEST_F(RoutingTest, ALibraryMessageGoesToTheFirstDeviceOfItsPort)
{
    auto fake = std::make_unique<FakeLibrary>();
    FakeLibrary* library = fake.get();
    CallerIdDevices devices(std::move(fake), platform::makeMultiLineControl());
    QSignalSpy calls(&devices, &CallerIdDevices::callArrived);
    COM_CID_INFO[0] = {.Use_yn = "0", .iType = int(DeviceModel::SeeId4), .COMNAME = "COM5"};
    COM_CID_INFO[0].CH[0] = "S000004";
    COM_CID_INFO[1] = {.Use_yn = "1", .iType = int(DeviceModel::SeeId4), .COMNAME = "COM5"};
    COM_CID_INFO[1].CH[0] = "S000019";

    emit library->messageArrived(5, "1C\x02"
                                    "01011112222");
    emit library->messageArrived(6, "1C\x02"
                                    "01033334444");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][0].value<HEADER>().sMainLn.trimmed(), "027000004");

    // The multi-line control serves the lines of the first device while either is in use.
    emit devices.multiLine().callReceived("0\x02"
                                          "010-5555-6666",
                                          1);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1][0].value<HEADER>().sTelNum.trimmed(), "01055556666");
    EXPECT_EQ(calls[1][0].value<HEADER>().sMainLn.trimmed(), "027000004");
    COM_CID_INFO[1].Use_yn = "0";
    emit devices.multiLine().callReceived("0\x02"
                                          "01055556666",
                                          1);
    EXPECT_EQ(calls.size(), 2);
    COM_CID_INFO[1].Use_yn = "1";
    calls.clear();

    // A store that is not loaded is the first of the list.
    COM_CID_INFO[0].CH[0] = "S999999";
    emit library->messageArrived(5, "1C\x02"
                                    "01011112222");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][0].value<HEADER>().sMainLn.trimmed(), QString(ST_LIST[0].ST_TEL).remove(u'-').trimmed());
}

/// The client's poller against the stand-in's caller-ID server.
class CidServerTest : public RoutingTest {
protected:
    CidServerTest()
    {
        GB_FIRST_INSTANCE = true;
        CID_INFO.Use_yn = "1";
        CID_INFO.IGubun = 1;
        CID_INFO.SERVER_IP = "127.0.0.1";
        CID_INFO.Port = server.command("callerIdPort").toInt();
        CID_INFO.NaeSun = "201";
    }

    void ring(const QString& caller, const QString& called)
    {
        server.command("ringPhone", {{"caller", caller}, {"called", called}});
    }

    CidServerPoller poller;
};

TEST_F(CidServerTest, PollsHandOnEachCallAndStopAtTheServersWord)
{
    QSignalSpy calls(&poller, &CidServerPoller::callArrived);
    ASSERT_TRUE(poller.fnc_cid_conf());
    EXPECT_TRUE(poller.isPolling());
    ring("01011112222", "027000004");
    ring("01033334444", "027000004");
    advance(1s);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0][0].value<HEADER>().sTelNum.trimmed(), "01011112222");
    EXPECT_EQ(calls[1][0].value<HEADER>().sStation.trimmed(), "201");
    advance(700ms);
    EXPECT_EQ(calls.size(), 2);

    server.command("answerCallerIdPolls", {{"reply", "1,027000004,01055556666,12:31:00\x01@"}});
    advance(700ms);
    EXPECT_EQ(calls.size(), 3);
    EXPECT_FALSE(poller.isPolling());
    EXPECT_TRUE(poller.isConnected());
}

TEST_F(CidServerTest, ALostServerIsTriedThreeTimesAndAnUnusableAddressOpensTheSettings)
{
    QSignalSpy links(&poller, &CidServerPoller::linkChanged);
    ASSERT_TRUE(poller.fnc_cid_conf());
    server.command("setCallerIdServerDown", {{"down", true}});
    for (int second = 0; second < 12; ++second)
        advance(1s);
    EXPECT_FALSE(poller.isPolling());
    EXPECT_EQ(installation.read("LOG/CIDLOG.log").count("INDY_CID_ERR"), 3);
    EXPECT_FALSE(links.last()[0].toBool());

    EXPECT_FALSE(poller.fnc_cid_conf());
    server.command("setCallerIdServerDown", {{"down", false}});
    ASSERT_TRUE(poller.fnc_cid_conf());
    EXPECT_TRUE(poller.isPolling());

    QSignalSpy settings(&poller, &CidServerPoller::settingsWanted);
    CID_INFO.SERVER_IP = "1.2.3";
    EXPECT_FALSE(poller.fnc_cid_conf());
    EXPECT_THAT(boxes.take(), ElementsAre("발신번호(CID) 서버IP 가 부정확 합니다. CID서버 IP를 확인해주세요!"));
    EXPECT_EQ(settings.size(), 1);
}

TEST_F(CidServerTest, WhatADamagedReplyLeavesBehindDoesNotDelayTheNextCall)
{
    QSignalSpy calls(&poller, &CidServerPoller::callArrived);
    ASSERT_TRUE(poller.fnc_cid_conf());
    server.command("answerCallerIdPolls", {{"reply", "x\x03y\x03z\x03w\x03q"}});
    advance(1s);
    EXPECT_THAT(installation.log(), Contains("CID READ : x"));
    server.command("answerCallerIdPolls", {{"reply", ""}});
    ring("01011112222", "027000004");
    advance(700ms);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][0].value<HEADER>().sTelNum.trimmed(), "01011112222");
    // The frame after the damaged reply finds the rest of it waiting, and says what it dropped.
    EXPECT_THAT(installation.log(), Contains("CID Stray Dropped 8 bytes").Times(1));
}

TEST_F(CidServerTest, AReplyWithoutEndIsNoReplyAndTheConnectionOpensAnew)
{
    struct Case {
        std::string name;
        FloodPeer::Flood flood; ///< What the first connection answers.
        int floodedPoll;
    };
    const Case cases[] = {
        {"records without the end byte",
         {.filler = "1,027000004,01011112222,12:31:00\x01", .length = 256 * 1024 * 1024, .before = {"\x03"}},
         1},
        // They pile up on the line until the next poll finds them.
        {"bytes without end after a reply",
         {.head = "\x03", .filler = "x", .length = 1024 * 1024 * 1024, .before = {"\x03"}},
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const FloodPeer peer([](const QByteArray& received) { return received.endsWith('\x03'); },
                             {test.flood, {.before = {"\x03", "1,027000004,01033334444,12:32:00\x03"}}});
        CID_INFO.Port = peer.port();
        CidServerPoller poller;
        QSignalSpy calls(&poller, &CidServerPoller::callArrived);
        ASSERT_TRUE(poller.fnc_cid_conf());
        const qsizetype refusals = installation.log().filter("CID READ TOO LONG").size();

        const PeakMemory memory;
        advance(1s);
        for (int poll = 1; poll < test.floodedPoll; ++poll) {
            std::this_thread::sleep_for(200ms);
            advance(700ms);
        }
        std::cout << "caller-ID " << test.name << ": peak rose " << memory.riseMiB() << " MiB\n";
        EXPECT_LT(memory.riseMiB(), 32);
        EXPECT_THAT(calls, IsEmpty());
        const QStringList refused = installation.log().filter("CID READ TOO LONG").mid(refusals);
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused[0], "CID READ TOO LONG : 1020000" + QString(14, u' ') + "201 00" + QString(23, u' ')
                                  + "No end within 65536 bytes (65537 came).");
        EXPECT_EQ(peer.connections(), 2);

        advance(700ms);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0][0].value<HEADER>().sTelNum.trimmed(), "01033334444");
        EXPECT_TRUE(poller.isPolling());
        poller.stop();
    }
}

TEST_F(CidServerTest, ASecondInstanceMakesTheFirstExchangeButNeverPolls)
{
    GB_FIRST_INSTANCE = false;
    QSignalSpy calls(&poller, &CidServerPoller::callArrived);
    ASSERT_TRUE(poller.fnc_cid_conf());
    ring("01011112222", "027000004");
    advance(3s);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(poller.isPolling());
}

} // namespace

namespace {

using DeviceFrameTest = RoutingTest;

TEST_F(DeviceFrameTest, AModelPresetsItsRateAndTheSaveStoresTheLines)
{
    COM_CID_INFO[1] = {.Use_yn = "0", .iType = 0, .COMNAME = "/dev/ttyS9"};
    COM_CID_INFO[1].Rate = "9600";
    TFRM_CID_SET frame(1);
    frame.resize(760, 520);
    EXPECT_TRUE(child<QRadioButton>(frame, "CRB_SUNPO")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(frame, "CRB_BURMI")->isChecked());

    click(frame, "CRB_CALLSTAR");
    EXPECT_EQ(child<QComboBox>(frame, "CCB_COM_RATE")->currentText(), "19200");
    EXPECT_EQ(ENV_INI->readString("COMCID2", "iType"), "1");
    EXPECT_NE(ENV_INI->readString("COMCID2", "RATE"), "19200");

    GridDriver lines(frame, "CTV_CID_SET");
    ASSERT_EQ(lines.rowCount(), 8);
    EXPECT_EQ(lines.text(7, "CTV_CID_SET_CH"), "채널8");
    frame.findChild<Grid<TFRM_CID_SET::Channel>*>("CTV_CID_SET")->modify(2, [](TFRM_CID_SET::Channel& line) {
        line.storeCode = "S000004";
        line.description = "본점 대표번호";
    });
    saveScreenshot(frame, "device-frame");
    click(frame, "CBT_SAVE");
    EXPECT_THAT(boxes.take(), ElementsAre("저장했습니다."));
    EXPECT_EQ(ENV_INI->readString("COMCID2", "CH2"), "S000004");
    EXPECT_EQ(ENV_INI->readString("COMCID2", "MSG2"), "본점 대표번호");
    EXPECT_EQ(ENV_INI->readString("COMCID2", "RATE"), "19200");
}

} // namespace
