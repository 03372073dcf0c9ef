#include "SettingsTest.h"

#include "core/records/Devices.h"
#include "platform/Cp949.h"
#include "platform/Printer.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class PrinterSetupTest : public SettingsTest {
protected:
    PrinterSetupTest() { start("operator"); }

    /// The frame of the first printer, on its page. The settings window shows the printer as it is now.
    QWidget& openFirstPrinter()
    {
        openSettings();
        auto* pages = child<QTabWidget>(window(), "pgcConfig");
        pages->setCurrentWidget(child<QWidget>(*pages, "tabPrinters"));
        return *child<QWidget>(window(), "FRM_PRINT_SET1");
    }

    /// The first printer in use, typed in as one on the network that listens here.
    QWidget& openNetworkPrinter()
    {
        EXPECT_TRUE(network.listen(QHostAddress::LocalHost));
        printer.USE_YN = true;
        printer.ITYPE = 1;
        QWidget& frame = openFirstPrinter();
        type(frame, "CTE_IP", "127.0.0.1");
        type(frame, "CCE_PORT", QString::number(network.serverPort()));
        return frame;
    }

    static bool isChecked(QWidget& frame, const QString& name)
    {
        return child<QAbstractButton>(frame, name)->isChecked();
    }

    QTcpServer network;
    TPRINT_SET& printer = PRINT_SET[0];
};

TEST_F(PrinterSetupTest, TickingUseByHandStartsWithTheUsualEventsAndEnablesPrinting)
{
    QWidget& frame = openFirstPrinter();
    saveScreenshot(window(), "settings-printers");
    EXPECT_FALSE(child<QWidget>(window(), "btnMainTopPrint")->isEnabled());
    EXPECT_FALSE(child<QWidget>(frame, "CBT_CU_TEL")->isEnabled());
    printer.PRT_ST_4001 = "1";
    click(frame, "CCB_USE");
    EXPECT_TRUE(child<QWidget>(window(), "btnMainTopPrint")->isEnabled());
    EXPECT_TRUE(child<QWidget>(frame, "CBT_CU_TEL")->isEnabled());
    const std::pair<const char*, const char*> events[] = {
        {"PRT_ST_1001", "1"},  {"PRT_ST_2001", "0"},  {"PRT_ST_1002", "0"},  {"PRT_ST_4001", "0"},
        {"TPRT_ST_1001", "0"}, {"TPRT_ST_2001", "1"}, {"TPRT_ST_1002", "0"}, {"TPRT_ST_4001", "0"},
    };
    for (const auto& [key, value] : events)
        EXPECT_EQ(stored("Print1", key), value) << key;
    EXPECT_EQ(stored("Print1", "USE"), "1");
    EXPECT_FALSE(isChecked(frame, "CCB_ST4001"));

    click(frame, "CCB_USE");
    EXPECT_EQ(stored("Print1", "USE"), "0");
    EXPECT_FALSE(child<QWidget>(window(), "btnMainTopPrint")->isEnabled());
}

TEST_F(PrinterSetupTest, ManualPrintingDropsTheAppExclusionAndModifyPrintingOffersItsKinds)
{
    printer.USE_YN = true;
    printer.BM_NO_PRT = "1";
    printer.PRT_ST_1002_1 = "0";
    QWidget& frame = openFirstPrinter();
    EXPECT_TRUE(isChecked(frame, "CCB_BM_NO_PRINT"));

    click(frame, "CRB_MANUAL");
    EXPECT_EQ(stored("Print1", "PRT_TYPE"), "1");
    EXPECT_EQ(stored("Print1", "BM_NO_PRT"), "0");
    EXPECT_FALSE(child<QWidget>(frame, "CCB_BM_NO_PRINT")->isVisible());
    click(frame, "CRB_AUTO");
    EXPECT_EQ(stored("Print1", "PRT_TYPE"), "0");
    EXPECT_TRUE(child<QWidget>(frame, "CCB_BM_NO_PRINT")->isVisible());
    EXPECT_FALSE(isChecked(frame, "CCB_BM_NO_PRINT"));

    EXPECT_FALSE(child<QWidget>(frame, "CRB_MOD_ALL")->isVisible());
    click(frame, "CCB_ST1005");
    EXPECT_EQ(stored("Print1", "PRT_ST_1002"), "1");
    EXPECT_FALSE(isChecked(frame, "CRB_MOD_ALL") || isChecked(frame, "CRB_MOD_GOODS"));
    click(frame, "CRB_MOD_GOODS");
    EXPECT_EQ(stored("Print1", "PRT_ST_1002_1"), "2");

    click(frame, "CCB_CUST");
    EXPECT_EQ(stored("Print1", "PRT_OUT"), "1110");
    click(frame, "CCB_KITCHEN");
    EXPECT_EQ(stored("Print1", "PRT_OUT"), "1100");
}

TEST_F(PrinterSetupTest, LoadingShowsStoredValuesAndFillsAnEmptyChoiceOfCopies)
{
    printer.PRT_OUT = "";
    printer.RATE = "12345";
    printer.PRT_TYPE = "1";
    QWidget& frame = openFirstPrinter();
    EXPECT_EQ(stored("Print1", "PRT_OUT"), "0110");
    EXPECT_EQ(QList({isChecked(frame, "CCB_CUST"), isChecked(frame, "CCB_STORE"), isChecked(frame, "CCB_KITCHEN"),
                     isChecked(frame, "CCB_KITCHEN_GOOD")}),
              QList({false, true, true, false}));
    EXPECT_EQ(child<QComboBox>(frame, "CCB_COM_RATE")->currentText(), "4800");
    EXPECT_TRUE(isChecked(frame, "CRB_MANUAL"));
    EXPECT_EQ(printer.RATE, "12345") << "Loading stores nothing it only shows.";
}

TEST_F(PrinterSetupTest, TestOnANetworkPrinterSendsTheTestReceiptASecondLater)
{
    QWidget& frame = openNetworkPrinter();
    click(frame, "CBT_CU_TEL");
    EXPECT_EQ(stored("Print1", "NAME"), "127.0.0.1");
    EXPECT_EQ(stored("Print1", "RAGE"), QString::number(network.serverPort()));
    EXPECT_EQ(stored("Print1", "PRT_OUT"), "0110");
    ASSERT_TRUE(network.waitForNewConnection(1000));
    QTcpSocket* socket = network.nextPendingConnection();

    const QString time = platform::now().addSecs(1).toString("yyyy-MM-dd HH:mm:ss");
    pass(1s);
    while (socket->waitForReadyRead(200)) {
    }
    const QByteArray bytes = socket->readAll();
    // No line break between "TEST" and the time: a network printer puts both on one line.
    EXPECT_EQ(bytes, QByteArray("\x1B@\x1D!") + '\0' + "TEST" + platform::toCp949(QString("인쇄일시 : ") + time)
                         + "\x1B"
                           "d\x05\x1Bi\x01");
}

TEST_F(PrinterSetupTest, ATestWhoseSettingsCannotBeSavedShowsTheFailureAndPrintsNothing)
{
    QWidget& frame = openNetworkPrinter();
    // Leaving the fields stores them, before the file is taken away.
    child<QWidget>(frame, "CBT_CU_TEL")->setFocus();
    boxes.take();
    const BlockedSettingsFile blocked;
    click(frame, "CBT_CU_TEL");
    EXPECT_THAT(boxes.take(), ElementsAre(HasText("저장에 실패하였습니다.")));
    pass(1s);
    // The port is opened whatever the save does; the test receipt is not sent.
    ASSERT_TRUE(network.hasPendingConnections() || network.waitForNewConnection(1000));
    QTcpSocket* socket = network.nextPendingConnection();
    EXPECT_FALSE(socket->waitForReadyRead(200));
    EXPECT_EQ(socket->readAll(), QByteArray());
}

TEST_F(PrinterSetupTest, TestOnASerialPrinterWritesAndClosesItsPort)
{
    const int device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(device), 0);
    const QString port = ptsname(device);
    printer.USE_YN = true;
    printer.ITYPE = 0;
    printer.PRTNAME = port;
    QWidget& frame = openFirstPrinter();
    auto* ports = child<QComboBox>(frame, "CCB_COM_PORT");
    if (ports->findText(port) < 0)
        ports->addItem(port);
    choose(ports, port);
    EXPECT_EQ(stored("Print1", "NAME"), port);
    choose(frame, "CCB_COM_RATE", "19200");
    EXPECT_EQ(stored("Print1", "RAGE"), "19200");
    click(frame, "CBT_CU_TEL");
    const QString time = platform::now().addSecs(1).toString("yyyy-MM-dd HH:mm:ss");
    pass(1s);
    QByteArray bytes(512, 0);
    bytes.truncate(std::max<ssize_t>(read(device, bytes.data(), bytes.size()), 0));
    close(device);
    EXPECT_EQ(bytes, QByteArray("\x1B@\x1D!") + '\0' + "TEST\n" + platform::toCp949(QString("인쇄일시 : ") + time)
                         + "\r\n\x1B"
                           "d\x05\x1Bi\x01");
}

TEST_F(PrinterSetupTest, APrinterSetUpHerePrintsTheNextNewOrderByItself)
{
    const int device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(device), 0);
    const QString port = ptsname(device);
    QWidget& frame = openFirstPrinter();
    click(frame, "CCB_USE");
    click(frame, "CCB_ST2001");
    auto* ports = child<QComboBox>(frame, "CCB_COM_PORT");
    if (ports->findText(port) < 0)
        ports->addItem(port);
    choose(ports, port);
    pass(6s);
    server.command("addOrder", {{"status", 2001}});
    pass(3s);
    QByteArray bytes(8192, 0);
    bytes.truncate(std::max<ssize_t>(read(device, bytes.data(), bytes.size()), 0));
    close(device);
    // The store and kitchen copies that a printer starts with.
    EXPECT_TRUE(bytes.startsWith("a!" + platform::toCp949(u"VesTo 배달용 (")));
    EXPECT_TRUE(bytes.contains(platform::toCp949(u"VesTo 주방용 (")));
    EXPECT_FALSE(bytes.contains(platform::toCp949(u"VesTo 고객용 (")));
}

TEST_F(PrinterSetupTest, TestOnAPortThatCannotOpenIsLoggedAndPrintsNothing)
{
    printer.USE_YN = true;
    printer.ITYPE = 1;
    QWidget& frame = openFirstPrinter();
    click(frame, "CRB_SERIAL");
    auto* ports = child<QComboBox>(frame, "CCB_COM_PORT");
    ports->addItem("/dev/nonexistent-printer");
    choose(ports, "/dev/nonexistent-printer");
    click(frame, "CBT_CU_TEL");
    pass(1s);
    EXPECT_THAT(installation.log(), Contains(HasText("PRT1_COM_ERR : ")));
    EXPECT_EQ(stored("Print1", "NAME"), "/dev/nonexistent-printer");
    EXPECT_EQ(stored("Print1", "RAGE"), "9600") << "The rate that the list shows before a serial printer is loaded.";
}

TEST_F(PrinterSetupTest, TestOnASystemPrinterGoesToTheChosenPrinterWithoutCodes)
{
    const platform::PdfPrinters system({"Office", "Counter"}, installation.folder());
    printer.USE_YN = true;
    printer.ITYPE = 2;
    QWidget& frame = openFirstPrinter();
    choose(frame, "CCB_USB", "Counter");
    EXPECT_EQ(stored("Print1", "NAME"), "Counter");
    click(frame, "CBT_CU_TEL");
    pass(1s);
    ASSERT_EQ(system.jobs().size(), 1);
    EXPECT_EQ(system.jobs().front().printerName, "Counter");
}

} // namespace
