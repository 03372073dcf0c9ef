/*
 * Prints receipts and labels and compares what reaches the printer. Print requests are raised on
 * the board's feed with scripted order data, or come from a new order or the print button. A local
 * TCP server plays the network printer, a pseudo terminal the serial one, and PDF files the system
 * printers. Waits are measured on the program's own clock, which lets the retry tests demand exact
 * durations. The printers' log lines show the attempts that put nothing on paper.
 */
#include "core/ugnl.h"
#include "intake/pool/EntryPool.h"
#include "orderboard/ORDU.h"
#include "platform/Cp949.h"
#include "platform/Printer.h"
#include "platform/SerialPort.h"
#include "support/ProgramTest.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <fcntl.h>
#include <unistd.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// One order with one dish and one option, read by position; tests overwrite single fields. Fields
// 7 and 8 are the takeout mark and the pickup time, 17 the business name, 36 the ordering app. The
// dish costs 14,000 plus 1,000, twice, and the option 500 twice: 31,000, less 1,000 makes 30,000.
// The 5 that ends the dish's row and begins the option's joins the two.
ScriptedReply receiptReply()
{
    // The memo carries an ESC and a GS character, with which printer commands begin, to see
    // whether data can issue commands.
    QStringList order =
        QString("1|17||2|2026-03-02 12:05:00||4001|N||31000|1000|2||30000||0|120-81-1|맛집|김대표|서울|"
                "0212345678|||01012345678||777|1234-5678-9012|국민|30,000|||00||빨리\x1B\x1D요||쌀|1001")
            .split(u'|');
    return {.rows1 = {order},
            .rows2 = {{"G1", "가나다라마바사아자차카타", "2", "9", "14000", "2", "", "", "1000", "", "", "5"}},
            .rows3 = {{"5", "A1", "무", "500", "2"}}};
}

/// The printer, the order text and the printer's number in the printers' log lines.
const QString Job = "[0]:1|역삼동 1|3|황금치킨 도곡점,PRT_NUM:0,TCP:127.0.0.1";

class PrintingTest : public ProgramTest {
protected:
    // The set is filled in after start, with the program already running. For a network printer
    // PRTNAME is the address and RATE the port, which the system picks when the server begins to
    // listen.
    PrintingTest()
    {
        start();
        network.listen(QHostAddress::LocalHost);
        printer.USE_YN = true;
        printer.ITYPE = 1;
        printer.PRTNAME = "127.0.0.1";
        printer.RATE = QString::number(network.serverPort());
    }

    QString newOrder()
    {
        const QString order = server.command("addOrder", {{"status", 2001}}).toString();
        pass(3s);
        return order;
    }

    // The four digits of copies switch on the customer, store, kitchen and ticket copy in that
    // order, so 0011 prints the last two. The reply is scripted before the signal is emitted,
    // because handling the signal fetches the order.
    void printScripted(const QString& copies, const ScriptedReply& reply = receiptReply())
    {
        printer.PRT_OUT = copies;
        server.script("CS01_25_V02", reply);
        emit child<TFRM_ORD>(window(), "FRM_ORD")
            ->feed()
            .printRequested({0, "1", "역삼동 1", "3", ST_LIST.find("S000004")->ST_NAME});
    }

    /// What the network printer has received, with its control bytes made legible: ESC is "^", GS "~", others digits.
    QString received()
    {
        // The connection is kept for later calls, since the program goes on using it for the next
        // receipt.
        if (!socket && (network.hasPendingConnections() || network.waitForNewConnection(200)))
            socket = network.nextPendingConnection();
        // Ends after 200 ms without new data, so a receipt that arrives in pieces is read whole.
        // The socket collects the bytes itself, hence the empty body.
        while (socket && socket->waitForReadyRead(200)) {
        }
        // Without a connection the text is empty, which is how the tests see that nothing was
        // printed.
        QString text = platform::fromCp949(socket ? socket->readAll() : QByteArray());
        // Line ends are shortened first. After that GS ! 0x11 reads ~!11 and ESC d 5 reads ^d5.
        text.replace("\r\n", "\n").replace(u'\x1B', u'^').replace(u'\x1D', u'~');
        for (const int code : {0x00, 0x01, 0x05, 0x10, 0x11})
            text.replace(QChar(code), QString::number(code, 16));
        return text;
    }

    /// The printers' log lines from the log's line `from` on, with each refused connect's or open's text as "<error>"
    /// and the order text's separators as "|".
    QStringList printerLog(qsizetype from = 0) const
    {
        // The port and the system's own error text differ between runs and machines, so both are
        // cut out, up to the blank before the bracket of the job.
        static const QRegularExpression error(
            R"(^(PRT_ERR\[CNT:\d\]:)Cannot (connect to 127\.0\.0\.1:\d+|open [^:]+): [^[]+ )");
        QStringList lines = installation.log().mid(from).filter("PRT");
        for (QString& line : lines)
            line.replace(error, "\\1<error> ").replace(u'\x02', u'|');
        return lines;
    }

    /// Also leaves the page among the screenshots.
    QString textOf(const platform::PdfPrinters::Job& job, const QString& name)
    {
        // The picture stays in the installation folder under the given name; the label test reads
        // its QR code from there.
        outputOf("pdftoppm", {"-png", "-singlefile", "-r", "150", job.pdfPath, installation.path(name)});
        QLabel picture;
        picture.setPixmap(QPixmap(installation.path(name + ".png")));
        picture.setFixedSize(picture.pixmap().size());
        saveScreenshot(picture, name);
        // Blanks are dropped because their number depends on the page layout, so expected texts
        // are written without them.
        return outputOf("pdftotext", {"-raw", job.pdfPath, "-"}).remove(u' ');
    }

    static QString outputOf(const QString& tool, const QStringList& arguments)
    {
        // A tool that is not installed gives empty output, which then fails the caller's
        // comparison.
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished();
        return process.readAllStandardOutput().trimmed();
    }

    // A reference into the program's own settings: what a test changes here counts from the next
    // print on.
    TPRINT_SET& printer = PRINT_SET[0];
    QTcpServer network;
    // Owned by the server that accepted it; null until the first connection.
    QTcpSocket* socket = nullptr;
};

// Compares the whole receipt on narrow paper, 42 columns wide. A Hangul letter takes two columns,
// so the name column of 20 holds ten letters and the dish's last two go to a line of their own.
// The memo must come out as 빨리요: an ESC or GS let through would show as ^ or ~. Card digits after
// the sixth are masked.
TEST_F(PrintingTest, CustomerCopyIsExactAndCarriesNoCommandsFromTheData)
{
    printScripted("1000");
    const QString rule(42, u'-');
    const QStringList expected{"^@^a1~!11VesTo 고객용 (17-2)",
                               "^a0~!0" + QString(42, u'='),
                               "주문시간: 03-02 12:05",
                               "주문유형: 배달 (전화)",
                               "주문메모: 빨리요",
                               "~!1배달주소: 역삼동 1~!0",
                               rule,
                               "상품명                   단가 수량    금액",
                               "~!0" + rule + "~!0",
                               "가나다라마바사아자차   15,000    2  30,000",
                               "카타",
                               "+무                       500    2   1,000",
                               rule + "~!10",
                               "판매금액: 31,000원",
                               "할인금액: 1,000원",
                               "봉 사 료: 0원",
                               "받을금액: 30,000원",
                               "~!0" + rule,
                               "~!10결제방법: 선결제~!0",
                               rule,
                               "사업자명  : 맛집",
                               "대표자명  : 김대표",
                               "사업자번호: 120-81-1",
                               "전화번호  : 02-1234-5678",
                               "사업자주소: 서울",
                               rule,
                               "[카 드 번 호] 1234-56**-****-****",
                               "[할 부 개 월] 0",
                               "[카 드 사 명] 국민",
                               "[승 인 번 호] 777",
                               "[결 재 금 액] 30,000",
                               rule,
                               "원산지: 쌀",
                               rule,
                               "^d5^i1",
                               ""};
    EXPECT_EQ(received(), expected.join(u'\n'));
}

TEST_F(PrintingTest, KitchenCopyAndTicketOnWidePaper)
{
    // Selects the wide paper of 48 columns.
    printer.IGUBUN = 1;
    printScripted("0011");
    const QString rule(48, u'-');
    const QString bar(48, u'=');
    const QString title = "^a1~!11VesTo 주방용 (17-2)";
    // The name's 24 columns, 21 blanks and the 3 of the quantity make 48, so the name is not
    // broken here. Both copies come in one go, each ended by its own ^d5^i1.
    const QStringList expected{title,
                               "^a0~!0" + bar,
                               "완료횟수: 3 회",
                               "주문내용: 수정",
                               "주문시간: 03-02 12:05",
                               "주문주소: 역삼동 1",
                               "^a0~!0" + bar,
                               "주문메모: 빨리요",
                               rule + "~!1",
                               "상품명" + QString(38, u' ') + "수량",
                               "~!0" + rule + "~!1",
                               "가나다라마바사아자차카타" + QString(21, u' ') + "2개",
                               "+무" + QString(42, u' ') + "2개",
                               "~!0" + rule + "^d5^i1",
                               title,
                               "^a0~!0",
                               bar + "~!1",
                               "가나다라마바사아자차카타" + QString(23, u' ') + "2",
                               "+무" + QString(44, u' ') + "2",
                               "~!0" + bar + "^d5^i1",
                               ""};
    EXPECT_EQ(received(), expected.join(u'\n'));
}

TEST_F(PrintingTest, StoreCopyOfATakeoutOrderInLargeTypeOnWidePaper)
{
    printer.IGUBUN = 1;
    // These two put the memo and the goods lines into the taller type, seen as ~!1 around them.
    printer.MEMO_BIG = "1";
    printer.GOODS_BIG = "1";
    ScriptedReply takeout = receiptReply();
    takeout.rows1[0][7] = "Y";
    takeout.rows1[0][8] = "2026-03-02 13:00:00";
    printScripted("0100", takeout);
    const QString rule(48, u'-');
    const QStringList expected{"^a1~!11VesTo 배달용 (17-2)",
                               "^a0~!0" + QString(48, u'='),
                               "주문시간: 03-02 12:05",
                               "주문유형: 테이크아웃 (전화)",
                               "완료횟수: 3 회",
                               "~!1주문메모: 빨리요~!0",
                               "~!1고객번호: ~!11010-1234-5678",
                               "~!0" + rule,
                               "~!1픽업시간: 03-02 13:00~!0",
                               rule,
                               "~!1상품명" + QString(22, u' ') + "   단가 수량    금액",
                               "~!0" + rule + "~!1",
                               "가나다라마바사아자차카타     15,000    2  30,000",
                               "+무" + QString(25, u' ') + "    500    2   1,000",
                               rule + "~!10"};
    // The head down to the totals and the end are compared; the lines between are left to the test
    // of the customer copy. The last element is empty because the text ends with a line break.
    const QStringList lines = received().split(u'\n');
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"^d5^i1", ""}));
}

TEST_F(PrintingTest, NewOrderPrintsByItselfAndAgainByTheTopButton)
{
    // Turns on automatic printing for orders of status 2001, the status that newOrder gives.
    printer.PRT_ST_2001 = "1";
    pass(6s); // The first, full load prints nothing.
    const QString order = newOrder();
    EXPECT_THAT(server.lastRequest("CS01_25_V02").params, ElementsAre(order, "head", "1"));
    const QString automatic = received();
    EXPECT_THAT(automatic,
                AllOf(HasText("VesTo 배달용 ("), HasText("~!1고객번호: ~!11010-"), HasText("VesTo 주방용 (")));

    // The button's state is refreshed by hand, since the settings were changed behind the window's
    // back.
    window().topBar().updatePrintButton();
    window().showBoard();
    GridDriver orders(*child(window(), "FRM_ORD"), "CTV_MAIN");
    orders.click(orders.rowOf("CTV_MAIN_ORD_NO", order), "CTV_MAIN_STATUS_CD");
    click(window(), "btnMainTopPrint");
    // The first receipt has been read from the socket, so this is the second one alone, and it
    // must match to the letter.
    EXPECT_EQ(received(), automatic);
}

TEST_F(PrintingTest, NetworkPrinterThatRefusesIsTriedAgainHalfASecondLater)
{
    // Noted before closing, because a closed server no longer knows its port.
    const quint16 port = network.serverPort();
    network.close();
    int waits = 0;
    // The printer takes the line while the second refused attempt waits.
    clock.onSleep([&](std::chrono::milliseconds duration) {
        // The count goes up only for waits of 500 ms. The first attempt is refused and waits, the
        // second is refused and finds the server listening during its wait, so the third connects.
        if (duration == 500ms && ++waits == 2) {
            // Inside the lambda a failed assertion leaves only the lambda, not the test.
            ASSERT_TRUE(network.listen(QHostAddress::LocalHost, port));
        }
    });
    const QDateTime before = platform::now();
    printScripted("1000");
    EXPECT_EQ(before.msecsTo(platform::now()), 1100) << "Two waits of 500 ms and 100 ms after the connect";
    EXPECT_THAT(received(), HasText("VesTo 고객용 (17-2)"));
    EXPECT_THAT(printerLog(),
                ElementsAre("PRT_ERR[CNT:0]:<error> " + Job, "PRT_ERR[CNT:1]:<error> " + Job, "PRT" + Job));

    const QDateTime connected = platform::now();
    printScripted("1000");
    EXPECT_THAT(received(), HasText("VesTo 고객용 (17-2)"));
    // The time spent reading the socket is real time and does not move the program's clock, so
    // zero means that the program did not sleep at all.
    EXPECT_EQ(connected.msecsTo(platform::now()), 0) << "A printer that is connected is written at once.";
}

TEST_F(PrintingTest, NetworkPrinterThatStaysOffIsTriedFiveTimesAndPrintsWhenItIsBack)
{
    const quint16 port = network.serverPort();
    network.close();
    const QDateTime before = platform::now();
    printScripted("1000");
    // Five refused attempts with 500 ms each.
    EXPECT_EQ(before.msecsTo(platform::now()), 2500);
    EXPECT_THAT(printerLog(), ElementsAre("PRT_ERR[CNT:0]:<error> " + Job, "PRT_ERR[CNT:1]:<error> " + Job,
                                          "PRT_ERR[CNT:2]:<error> " + Job, "PRT_ERR[CNT:3]:<error> " + Job,
                                          "PRT_ERR[CNT:4]:<error> " + Job));

    ASSERT_TRUE(network.listen(QHostAddress::LocalHost, port));
    const QDateTime back = platform::now();
    printScripted("1000");
    EXPECT_THAT(received(), HasText("VesTo 고객용 (17-2)"));
    EXPECT_EQ(back.msecsTo(platform::now()), 100) << "A new connection is given a moment before it is written.";
}

TEST_F(PrintingTest, SerialPrinterGetsTheDocument)
{
    // The test holds the controlling end of a pseudo terminal and the program opens the other end
    // as its serial port. Without O_NONBLOCK the read below would hang if nothing had been
    // written.
    const int device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The other end cannot be opened before it is unlocked.
    ASSERT_EQ(unlockpt(device), 0);
    printer.ITYPE = 0;
    printer.PRTNAME = ptsname(device);
    // For a serial printer RATE is the baud rate, not a port number.
    printer.RATE = "9600";
    printScripted("1000");
    QByteArray bytes(4096, 0);
    bytes.truncate(read(device, bytes.data(), bytes.size()));
    close(device);
    // Compares the raw bytes, so the control codes and the CP949 encoding are checked without the
    // rewriting that received does.
    EXPECT_TRUE(bytes.startsWith("\033@\033a\x01\x1D!\x11VesTo \xB0\xED\xB0\xB4\xBF\xEB (17-2)\r\n"));
    EXPECT_TRUE(bytes.endsWith("\033d\x05\033i\x01\r\n"));
    EXPECT_THAT(installation.log(), Contains(HasText("PRT_SUCC[0]:1")));
}

TEST_F(PrintingTest, SerialPrinterThatCannotBeOpenedIsTriedFiveTimesAndGetsNothing)
{
    const int device = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_EQ(unlockpt(device), 0);
    platform::SerialPort holder; // holds the port, which is busy for the printer
    holder.open(ptsname(device), 9600);
    // Copied into a string, because ptsname may reuse its buffer at the next call.
    const QString busy = ptsname(device);
    const QString missing = installation.path("no-such-port");
    printer.ITYPE = 0;
    printer.RATE = "9600";
    for (const QString& port : {busy, missing}) {
        printer.PRTNAME = port;
        // Marks the end of the log, so each port is judged by its own lines.
        const qsizetype before = installation.log().size();
        QList<qsizetype> loggedBeforeEachWait;
        // Notes at each wait how many lines have been logged so far. The sequence 0 to 4 shows
        // that an attempt first waits and then logs; logging first would give 1 to 5.
        clock.onSleep([&](std::chrono::milliseconds) { loggedBeforeEachWait.append(printerLog(before).size()); });
        const QDateTime start = platform::now();
        printScripted("1000");
        // The hook refers to variables of this turn of the loop and must be gone before they are.
        clock.onSleep({});

        const QString job = "[0]:1|역삼동 1|3|황금치킨 도곡점,PRT_NUM:0,COM:" + port;
        EXPECT_THAT(printerLog(before), ElementsAre("PRT_ERR[CNT:0]:<error> " + job, "PRT_ERR[CNT:1]:<error> " + job,
                                                    "PRT_ERR[CNT:2]:<error> " + job, "PRT_ERR[CNT:3]:<error> " + job,
                                                    "PRT_ERR[CNT:4]:<error> " + job))
            << port.toStdString();
        EXPECT_EQ(start.msecsTo(platform::now()), 2500) << port.toStdString();
        EXPECT_THAT(loggedBeforeEachWait, ElementsAre(0, 1, 2, 3, 4)) << "Each attempt waits before its line";
    }
    holder.close();
    close(device);
}

// Three ways to get no receipt: an answer without an order row leaves a log line, a refusal shows
// the one message box, and an order from an app excluded by BM_NO_PRT is only logged.
TEST_F(PrintingTest, NothingPrintsWithoutAnOrderRowOnRefusalOrForAnExcludedApp)
{
    printScripted("1000", {});
    printScripted("1000", {.code = "0", .message = "없음"});
    ScriptedReply fromApp = receiptReply();
    fromApp.rows1[0][36] = "1004";
    printer.BM_NO_PRT = "1";
    printScripted("1000", fromApp);
    EXPECT_EQ(received(), "");
    EXPECT_THAT(boxes.take(), ElementsAre(AllOf(HasText("실패했습니다."), HasText("없음"))));
    EXPECT_THAT(installation.log(),
                AllOf(Contains("CS01_25_V02 ERR[NO ORDER]"), Contains(HasText("배민앱 영수증 미출력[1"))));
}

TEST_F(PrintingTest, ARowWithTheSeparatorInATextPrintsWholeOrNotAtAll)
{
    // The goods name "김밥│세트" holds the separator; the quantity and the prices after it place the surplus.
    ScriptedReply reply = receiptReply();
    // The name fills two fields, which pushes the rest along by one. Read correctly, 2 is the
    // quantity and 9,000 the price, and the amount is 18,000; read by plain position, 세트 would
    // stand where the quantity belongs.
    reply.rows2 = {{"G1", "김밥", "세트", "2", "9000", "9000", "1", "", "", "0", "", "0", "5", "", "0", "", "0"}};
    reply.rows3 = {{"5", "A1", "단", "무지", "500", "2", "", ""}};
    printScripted("1000", reply);
    const QString printed = received();
    EXPECT_THAT(printed, HasText("김밥│세트              9,000    2  18,000"));
    EXPECT_THAT(printed, HasText("+단│무지                 500    2   1,000"));

    // The business name "맛│집" stands among texts and fields of any text: no single reading fits.
    reply = receiptReply();
    // The row grows from 37 fields to 38. The insertion comes first, so that 김대표 moves along and
    // only 맛집 is replaced.
    reply.rows1[0].insert(18, "집");
    reply.rows1[0][17] = "맛";
    printScripted("1000", reply);
    EXPECT_EQ(received(), "");
    EXPECT_THAT(installation.log(), Contains("CS01_25_V02 ERR[ROW NOT READ]:1"));
}

TEST_F(PrintingTest, GroupPrinterLoadsTheMenuAndPrintsItsOwnGoodsOnly)
{
    GRP_PRINT.add("P1", {.sCode = "P1", .slGoods = {"G2"}});
    // The group belongs to S000005 while the order is from S000004, which lets the last check tell
    // the two stores apart.
    ST_LIST.find("S000005")->GOODS_GRP_LST.add("P1", {.ST_CODE = "S000005", .GRP_NO = "P1"});
    printer.PRT_GRP = "P1";
    ScriptedReply reply = receiptReply();
    reply.rows2 << QStringList{"G2", "콜라", "1"};
    printScripted("0010", reply);
    // The option belongs to the dish G1 and has to vanish together with it.
    EXPECT_THAT(received(), AllOf(HasText("콜라"), Not(HasText("가나다")), Not(HasText("+무"))));
    // The group's own store, not the ordering one.
    EXPECT_EQ(server.lastRequest("CS00_06_V04").text(0), "S000005");
}

TEST_F(PrintingTest, GroupPrinterPrintsAllGoodsWhenTheMenuDoesNotArrive)
{
    GRP_PRINT.add("P1", {.sCode = "P1", .slGoods = {"G2"}});
    ST_LIST.find("S000005")->GOODS_GRP_LST.add("P1", {.ST_CODE = "S000005", .GRP_NO = "P1"});
    printer.PRT_GRP = "P1";
    // Repeated for each request, so that asking again cannot bring the menu after all.
    server.script("CS00_06_V04", {.code = "0", .message = "메뉴 없음"}, Repeat::Always);
    printScripted("0010");
    // Without the menu the filter is dropped: the dish is printed although the group lists only
    // G2.
    EXPECT_THAT(received(), AllOf(HasText("가나다"), HasText("+무")));
    EXPECT_THAT(installation.log(), Contains(HasText("PRT_GRP[P1] MENU NOT LOADED:1")));
}

TEST_F(PrintingTest, SystemPrinterGetsOneJobToACopy)
{
    const platform::PdfPrinters system({"Office", "Counter"}, installation.folder());
    printer.ITYPE = 2;
    printer.PRTNAME = "Counter";
    ScriptedReply takeout = receiptReply();
    takeout.rows1[0][7] = "Y";
    takeout.rows1[0][8] = "2026-03-02 13:00:00";
    printScripted("1111", takeout);
    // One job for each digit of 1111. The test must end here on fewer, as the second job is
    // indexed next; it is the store copy.
    ASSERT_EQ(system.jobs().size(), 4);
    EXPECT_EQ(system.jobs()[1].printerName, "Counter");
    EXPECT_THAT(textOf(system.jobs()[1], "receipt-store"),
                AllOf(HasText("픽업시간:03-0213:00"), HasText("\n결제방법:선결제\n")));
}

TEST_F(PrintingTest, LabelNeedsItsPrinterAndCarriesTheOrderNumberAsQrCode)
{
    const QString order = newOrder();
    auto* entries = window().findChild<intake::EntryPool*>();
    // With no label printer installed the message comes before anything is fetched, so the server
    // sees no request.
    emit entries->sameDayLabelRequested(order);
    EXPECT_THAT(boxes.take(), ElementsAre("라벨 프린터기가 없습니다."));
    EXPECT_THAT(server.requests("CS01_37_V01"), IsEmpty());

    // From here on the printers exist, for as long as this object lives; the label goes to the one
    // with LABEL in its name.
    const platform::PdfPrinters system({"Office", "Xprinter XP-DT108B LABEL"}, installation.folder());
    emit entries->sameDayLabelRequested(order);
    EXPECT_THAT(server.lastRequest("CS01_37_V01").params, ElementsAre(order, "head", "1"));
    ASSERT_EQ(system.jobs().size(), 1);
    EXPECT_THAT(textOf(system.jobs()[0], "label"),
                AllOf(HasText("[1차간선-2차간선]:1"), HasText("[지선]:2"), HasText("메모:")));
    // Reads the picture that textOf has just made, so it cannot be moved ahead of that call.
    EXPECT_EQ(outputOf("zbarimg", {"--quiet", "--raw", installation.path("label.png")}), order);
}

} // namespace
