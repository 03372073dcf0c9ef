#include "FaultRun.h"

#include "core/SessionState.h"
#include "platform/IniFile.h"

#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The caller-ID server of the stand-in and a "콜스타" box on a pseudo-terminal, whose line 2 is the first store's.
class CallerIdFaults : public FaultRun {
protected:
    CallerIdFaults()
    {
        m_device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        EXPECT_EQ(unlockpt(m_device), 0);
        GB_FIRST_INSTANCE = true;
        platform::IniFile settings(installation.path("HULPLOR_env.ini"));
        const platform::IniFile::Batch batch(settings);
        settings.writeString("CID", "USE", "1");
        settings.writeString("CID", "SERVER_IP", "127.0.0.1");
        settings.writeInt("CID", "Port", server.command("callerIdPort").toInt());
        settings.writeString("COMCID1", "USE", "1");
        settings.writeString("COMCID1", "iType", "1");
        settings.writeString("COMCID1", "COMNAME", ptsname(m_device));
        settings.writeString("COMCID1", "RATE", "19200");
        settings.writeString("COMCID1", "CH1", "S000004");
    }
    ~CallerIdFaults() override { close(m_device); }

    /// Bytes of every kind but digits, which could make a caller's number out of noise, "I", which makes a frame of
    /// the box (a call without a number, as a withheld one comes), and the server's word that ends the polls.
    QByteArray noise(int length)
    {
        QByteArray bytes;
        while (bytes.size() < length) {
            const char byte = char(pick(1, 255));
            if ((byte < '0' || byte > '9') && byte != '@' && byte != 'I')
                bytes += byte;
        }
        return bytes;
    }

    void sendToDevice(const QByteArray& bytes) { ASSERT_EQ(write(m_device, bytes.data(), bytes.size()), bytes.size()); }

    /// Lets a few seconds pass, in which the bytes on the way are read, until so many tabs are open.
    void waitForTabs(qsizetype count)
    {
        for (int second = 0; second < 5 && openTabs().size() < count; ++second) {
            pass(1s);
            QTest::qWait(20);
        }
    }

private:
    int m_device = -1;
};

TEST_F(CallerIdFaults, NoiseOnBothLinesBreaksNoCallThatFollowsIt)
{
    start();
    for (int round = 0; round < 10; ++round) {
        QByteArray serial = noise(pick(1, 300));
        if (pick(0, 2) == 0)
            serial = "\x02" + serial.left(pick(0, 20)) + (pick(0, 1) ? "\x03" : "");
        sendToDevice(serial);
        // Latin-1 text, so that each byte reaches the wire as it stands.
        server.command("answerCallerIdPolls", {{"reply", QString::fromLatin1(noise(pick(1, 200)))}});
        pass(1s);
        ASSERT_TRUE(program && program->window());
    }
    server.command("answerCallerIdPolls", {{"reply", ""}});
    pass(2s);
    EXPECT_THAT(openTabs(), IsEmpty());

    // Whatever part of a frame the noise left behind ends at the next start of a frame.
    sendToDevice("\x02"
                 "2I010-1111-2222\x03");
    waitForTabs(1);
    EXPECT_THAT(openTabs(), ElementsAre("027000004")) << "The call on the serial line";
    server.command("ringPhone", {{"caller", "01090000001"}, {"called", "027000004"}});
    waitForTabs(2);
    EXPECT_THAT(openTabs(), ElementsAre("027000004", "027000004"));
}

} // namespace
