/*
 * Runs the device classes against substitutes: a pseudo-terminal for the serial port, printers
 * that write PDF files into the test's folder, and a recorder for sounds. The printers and the
 * recorder are set up before the calls they are to catch, which do not mention them. Printed pages
 * are judged from outside, by command-line tools that read the PDF.
 */
#include "platform/Printer.h"
#include "platform/QrCode.h"
#include "platform/SerialPort.h"
#include "platform/Sound.h"

#include "Fixtures.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <termios.h>

using namespace platform;

namespace {

/// The test holds the device's end of a pseudo-terminal.
class SerialPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test process. The
        // other end can be opened only after unlockpt(), so the port comes last.
        const int handle = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_TRUE(device.open(handle, QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::AutoCloseHandle));
        ASSERT_EQ(unlockpt(handle), 0);
        port.open(ptsname(handle), 19200);
    }

    // Declared before the port and so destroyed after it.
    QFile device;
    SerialPort port;
};

using PrinterTest = FolderTest;

} // namespace

TEST_F(SerialPortTest, CarriesRawBytesBothWays)
{
    termios settings{};
    tcgetattr(device.handle(), &settings);
    EXPECT_EQ(cfgetospeed(&settings), speed_t(B19200));

    QSignalSpy blocks(&port, &SerialPort::received);
    // A terminal in its usual mode would turn the carriage return into a line feed and hold input
    // back until a line ends; the bytes must arrive unchanged.
    device.write("\x02I010\r\x03");
    ASSERT_TRUE(blocks.wait());
    EXPECT_EQ(blocks[0][0].toByteArray(), "\x02I010\r\x03");

    port.write("\x1b@\xB0\xA1\r\n");
    // What was written just before closing must still arrive. The block has six bytes, and output
    // processing would show as an extra carriage return before the line feed.
    port.close();
    EXPECT_EQ(device.read(6), "\x1b@\xB0\xA1\r\n");
}

TEST_F(SerialPortTest, ABusyMissingOrLostDeviceFails)
{
    SerialPort second;
    // The port from SetUp() still holds this device, so a second opening must fail.
    EXPECT_THAT([&] { second.open(ptsname(device.handle()), 9600); }, failsWith("Cannot open"));
    EXPECT_THAT([&] { second.open("COM3", 9600); }, failsWith("Cannot open COM3"));
    EXPECT_THAT([&] { second.write("x"); }, failsWith("not open"));

    device.close();
    EXPECT_THAT([&] { port.write("x"); }, failsWith("Cannot write"));
    // The loss is noticed through the event loop, so the test waits for the port to close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !port.isOpen(); }));
}

TEST_F(PrinterTest, TextGoesToTheNamedPrinterAndRunsOverPages)
{
    const PdfPrinters printers({"Office", "Kitchen"}, folder());
    QList<PrintedLine> lines{{.text = "주방용", .pointSize = 16, .weight = QFont::Bold, .alignment = Qt::AlignHCenter},
                             {.text = QString(38, '=')}};
    for (int number = 1; number <= 80; ++number)
        lines.append({.text = QString("치킨%1").arg(number)});

    printLines("Kitchen", lines);
    // An unknown name falls back to a printer that exists, here "Office", the first of the two.
    printLines("Unplugged", {{.text = "x"}});

    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_EQ(printers.jobs()[0].printerName, "Kitchen");
    EXPECT_EQ(printers.jobs()[1].printerName, "Office");
    const QString text = outputOf("pdftotext", {"-layout", printers.jobs()[0].pdfPath, "-"});
    EXPECT_TRUE(text.startsWith("주방용\n" + QString(38, '=') + "\n")) << qPrintable(text);
    EXPECT_EQ(text.count("치킨"), 80);
    // pdftotext marks the end of a page with a form feed, which is how the page change shows.
    EXPECT_EQ(text.count('\f'), 1);
}

TEST_F(PrinterTest, APaintedLabelHasItsSizeAndAReadableQrCode)
{
    const PdfPrinters printers({"Label"}, folder());
    const QPageLayout label(QPageSize(QSizeF(104, 152), QPageSize::Millimeter), QPageLayout::Landscape, {2, 2, 2, 2},
                            QPageLayout::Millimeter);

    printPage("Label", label, [](QPainter& painter, double dots) {
        painter.drawImage(QRectF(110.8 * dots, 0, 35 * dots, 35 * dots), qrCode("260302-a0017"));
    });

    const QString pdf = printers.jobs().at(0).pdfPath;
    // In landscape the label is 152 mm wide and 104 mm high: 152 / 25.4 * 72 gives 431 points and
    // 104 / 25.4 * 72 gives 295.
    EXPECT_THAT(outputOf("pdfinfo", {pdf}).toStdString(), testing::HasSubstr("431 x 295 pts"));
    outputOf("pdftoppm", {"-png", "-singlefile", pdf, path("label")});
    EXPECT_EQ(outputOf("zbarimg", {"--quiet", "--raw", path("label.png")}), "260302-a0017");
}

TEST_F(PrinterTest, WithoutAnyPrinterAJobFails)
{
    const PdfPrinters printers({}, folder());

    EXPECT_THAT([] { printLines("Kitchen", {}); }, failsWith("No such printer: Kitchen"));
}

TEST(QrCode, HasOnePixelToAModuleAndAQuietZone)
{
    // The smallest QR code has 21 modules a side; a quiet zone of 4 on both sides makes 29.
    // Without the zone, pixel (0, 0) is the dark corner of a finder pattern.
    EXPECT_EQ(qrCode("1").size(), QSize(29, 29));
    EXPECT_EQ(qrCode("1", 0).pixelColor(0, 0), Qt::black);
    EXPECT_TRUE(qrCode("").isNull());
}

TEST(Sound, IsRecordedInTestsAndHarmlessOtherwise)
{
    SoundPlayer player;
    player.play("/missing.wav");

    SoundRecorder recorder;
    player.play(":/sounds/a.wav");
    player.play(":/sounds/b.wav");
    EXPECT_THAT(recorder.takePlayed(), testing::ElementsAre(":/sounds/a.wav", ":/sounds/b.wav"));
    // Taking the list also empties it.
    EXPECT_THAT(recorder.takePlayed(), testing::IsEmpty());
}
