/*
 * Runs the settlement page against a server that keeps balances, and covers the cash ledger,
 * withdrawals, transfers, the pay request page, sums by item and debts. A test opens the page as a
 * user whose grade decides what is offered, scripts any unusual replies, clicks, and then compares
 * requests, boxes and grids. For money it matters most that one order sends one request, also when
 * the reply is lost or the page disappears meanwhile. Most wrong entries are expected to end in a
 * box and no request.
 */
#include "backoffice/settlement/CALCULATEU.h"
#include "backoffice/settlement/Payments.h"
#include "core/ugnl.h"
#include "platform/Xlsx.h"
#include "widgets/BrowserView.h"

#include "support/Figures.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <QDateEdit>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace testing;

namespace {

const QString NetFail = "인터넷 연결이 원활하지 정보 요청에 실패했습니다.";

// Builds one ledger row. The category name and the holder's name are derived from their codes, so
// S1 becomes 이름S1 and type 2001 becomes 분류2001; the filters are tested by these texts.
QStringList movement(const QString& memo, const QString& amount, const QString& cashType, const QString& kind,
                     const QString& code)
{
    return {"1",  "2026-03-01 10:00:00", "분류" + cashType, memo, amount, "1000", "", "", cashType, kind,
            code, "이름" + code};
}

class Settlement : public SessionTest {
protected:
    void open(const QString& user, const QString& tab = "CTS_CALCULATE0")
    {
        logIn(user);
        page = std::make_unique<TFRM_CALCULATE>();
        page->resize(1130, 680);
        page->show();
        tabs()->setCurrentWidget(child(*page, tab));
    }

    QTabWidget* tabs() const { return child<QTabWidget>(*page, "CPC_CALCULATE"); }
    bool offers(const QString& tab) const { return tabs()->isTabVisible(tabs()->indexOf(child(*page, tab))); }
    void setDate(const QString& edit, QDate date) const { child<QDateEdit>(*page, edit)->setDate(date); }
    // Asks the server itself, so a test can compare the money really held with what the page
    // shows.
    qint64 balanceOf(const QString& account) { return server.command("balance", {{"account", account}}).toInteger(); }

    // The withdrawal panel must have been opened with CBT_WITHDRAWAL before.
    void withdraw(const QString& pin, const QString& amount) const
    {
        type(*page, "CTE_WITHDRAWAL_PINNO", pin);
        type(*page, "CTE_WITHDRAWAL_AMT", amount);
        click(*page, "CBT_PAY_WITHDRAWAL");
    }

    // `kind` is 1 to 4 and picks the radio button for the sort of recipient. The returned dialog
    // is a child of the page and dies with it.
    QWidget& openTransfer(int kind, int row) const
    {
        click(*page, QString("radPaySendTarget%1").arg(kind));
        GridDriver(*page, "cxGridPaySendTarget").click(row, "GPS_TARGET_NM");
        click(*page, "btnPaySend");
        return *child(*page, "FRM_CALC_PAYSEND");
    }

    // The dialog's button has the same name as the page's button that opens it, so the search has
    // to start at the dialog.
    static void transfer(QWidget& dialog, const QString& pin, const QString& amount)
    {
        type(dialog, "edtPaySendPinNo", pin);
        type(dialog, "edtPaySendSendAmt", amount);
        click(dialog, "btnPaySend");
    }

    std::unique_ptr<TFRM_CALCULATE> page;
};

} // namespace

TEST_F(Settlement, ALedgerOfSeveralPacketsIsFilteredAndExportedWhole)
{
    open("head");
    // The rows come in two packets and must end up in one list. The first amount is beyond 32
    // bits, and 12.5 shows as 0 because it is no whole number, so the footer is 4,000,000,000 -
    // 300 - 700 = 3,999,999,000.
    server.scriptPackets("CS04_01_V04", {{.rows1 = {movement("치킨 대행", "4000000000", "2001", "3", "S1"),
                                                    movement("피자 대행", "12.5", "2001", "4", "W1")}},
                                         {.rows1 = {movement("사용료", "-300", "1005", "2", "B0002"),
                                                    movement("출금", "-700", "1002", "", "")}}});
    click(*page, "CBT_SEARCH0");

    GridDriver ledger(*page, "CTV_CASH_VIEW");
    EXPECT_EQ(server.lastRequest("CS04_05_V02").val, "CH│1│");
    EXPECT_EQ(server.lastRequest("CS04_01_V04").val, "20260224│20260302│7000│H0001│");
    EXPECT_THAT(ledger.texts("CTV_CASH_VIEWColumn4"), ElementsAre("4,000,000,000", "0", "-300", "-700"));
    EXPECT_EQ(ledger.footer("CTV_CASH_VIEWColumn4"), "3,999,999,000");

    // Switching off these four leaves only the store's row, which has kind 3.
    for (const char* box : {"chkCalcCashConHD", "chkCalcCashConBR", "chkCalcCashConWK", "chkCalcCashConEmpty"})
        click(*page, box);
    EXPECT_THAT(ledger.texts("CAV_LOG_MEMO"), ElementsAre("치킨 대행"));
    // With the last box switched off as well, the filter no longer applies and all four rows are
    // back.
    click(*page, "chkCalcCashConST");
    EXPECT_EQ(ledger.rowCount(), 4);

    // The word is looked for in the holder's name: only W1 is called 이름W1.
    type(*page, "edtCalcCashConSearchWord", "이름W");
    press(*page, "edtCalcCashConSearchWord", Qt::Key_Return);
    EXPECT_THAT(ledger.texts("CAV_LOG_MEMO"), ElementsAre("피자 대행"));
    click(*page, "btnCalcCashCon0");
    EXPECT_THAT(ledger.texts("CAV_LOG_MEMO"), ElementsAre("사용료"));
    click(*page, "btnCalcCashCon1");

    // The first category is 분류2001; without it the two rows of the other categories remain. The
    // box for all categories then first ticks everything and, on its second click, clears
    // everything.
    GridDriver(*page, "cxGridCalcCashGrpList").click(0, "CCG_GRP_CHK");
    EXPECT_THAT(ledger.texts("CAV_LOG_MEMO"), ElementsAre("사용료", "출금"));
    click(*page, "chkCalcCachGrp");
    EXPECT_EQ(ledger.rowCount(), 4);
    click(*page, "chkCalcCachGrp");
    EXPECT_EQ(ledger.rowCount(), 0);

    // The grid shows no row at this point, yet the sheet has six: a heading, the four movements
    // and the totals. The export ignores the filters, and square brackets in the chosen file name
    // become round ones.
    dialogs.answer(installation.path("내역[1].xlsx"));
    click(*page, "CBT_EXCEL0");
    EXPECT_THAT(dialogs.takeProposedNames(), ElementsAre("캐쉬내역.xlsx"));
    EXPECT_THAT(documents.take(), ElementsAre(installation.path("내역(1).xlsx")));
    const QList<QStringList> sheet = platform::readXlsx(installation.path("내역(1).xlsx"));
    EXPECT_EQ(sheet.size(), 6);
    EXPECT_EQ(sheet.at(3).at(4), "-300");
}

TEST_F(Settlement, OnlyASuccessfulSearchOfAnEndedPeriodIsNotRepeated)
{
    open("branch");
    // From 22 February to the preset 2 March are eight days, one too many. The period up to 1
    // March, searched below, is exactly seven days long and passes.
    setDate("CDE_FROM0", {2026, 2, 22});
    click(*page, "CBT_SEARCH0");
    setDate("CDE_TO0", {2026, 2, 21});
    click(*page, "CBT_SEARCH0");
    EXPECT_THAT(boxes.take(), ElementsAre("검색기간은 시작일로부터 최대 7일입니다.", "시작일이 클 수 없습니다."));

    setDate("CDE_TO0", {2026, 3, 1});
    server.script("CS04_01_V04", {.code = "2", .message = "점검"});
    // The first search is refused, the second succeeds and the third is skipped, so two requests
    // are sent. A failed search must not count as done.
    for (int search = 0; search < 3; ++search)
        click(*page, "CBT_SEARCH0");
    EXPECT_THAT(boxes.take(), ElementsAre("Code2: 점검"));
    EXPECT_EQ(server.requests("CS04_01_V04").size(), 2);

    // This period reaches to the current day, where movements can still be added, so both clicks
    // send a request.
    setDate("CDE_FROM0", {2026, 2, 26});
    setDate("CDE_TO0", {2026, 3, 2});
    click(*page, "CBT_SEARCH0");
    click(*page, "CBT_SEARCH0");
    EXPECT_EQ(server.requests("CS04_01_V04").size(), 4);
    saveScreenshot(*page, "settlement-ledger");
}

TEST_F(Settlement, RightsFollowTheGrade)
{
    // The columns are the user, the right to pay and the right to export. Each grade drops one
    // right, and tabs follow the right to export.
    const std::tuple<QString, bool, bool> cases[]{
        {"head1", true, true}, {"head2", false, true}, {"head3", false, false}};
    for (const auto& [user, mayPay, mayExport] : cases) {
        open(user);
        EXPECT_EQ(child(*page, "CBT_WITHDRAWAL")->isEnabled(), mayPay);
        EXPECT_EQ(child(*page, "btnPaySend")->isEnabled(), mayPay);
        EXPECT_EQ(child<GridView>(*page, "CTV_CASH_VIEW")->column("CTV_CASH_VIEW_CASH").isShown(), mayPay);
        EXPECT_EQ(child(*page, "CBT_EXCEL0")->isEnabled(), mayExport);
        EXPECT_EQ(offers("tsCashDetail"), mayExport);
        EXPECT_EQ(offers("tsPaySend"), mayExport);
    }
}

TEST_F(Settlement, CashIsWithdrawnOnceAfterItsChecks)
{
    open("branch");
    const qint64 before = balanceOf("B0001");
    click(*page, "CBT_WITHDRAWAL");
    EXPECT_EQ(server.lastRequest("CS04_02_V01").val, "5000│B0001│");
    saveScreenshot(*page, "settlement-withdrawal");

    // The PIN is checked before the amount, so the first try reports only the PIN. An amount with
    // a comma or a fraction counts as not entered, unlike in the transfer dialog, which accepts
    // 10,000.
    withdraw("", "0");
    withdraw("1234", "10,000");
    withdraw("1234", "5000.5");
    withdraw("1234", "99000000");
    EXPECT_THAT(boxes.take(), ElementsAre("PIN NO를 입력해주세요", "출금액을 입력하여 주세요!",
                                          "출금액을 입력하여 주세요!", "출금금액이 출금가능금액보다 큽니다."));

    // Clicks the button again while the success box is open, when the entries could still be
    // there. The single request and the balance below prove that nothing is paid twice.
    boxes.duringNext([&](QDialog&) { child<QAbstractButton>(*page, "CBT_PAY_WITHDRAWAL")->click(); });
    withdraw("12a34", "10000");

    EXPECT_THAT(boxes.take(), ElementsAre("성공했습니다."));
    ASSERT_EQ(server.requests("CS04_03_V01").size(), 1);
    // The PIN typed as 12a34 arrives as 1234, since the letter is dropped.
    EXPECT_THAT(server.lastRequest("CS04_03_V01").params,
                ElementsAre("1234", "10000", "088", "110123456789", USER_INFO.GRP_NAME, "2", "B0001", "0"));
    EXPECT_EQ(balanceOf("B0001"), before - 10000);
    EXPECT_FALSE(child(*page, "CGB_WITHDRAWAL")->isVisible());
}

TEST_F(Settlement, ABalanceThatNoWholeNumberHoldsShowsAsNoneAndNeverAWrappedOne)
{
    // The user's cash keeps ten characters: only a figure with an exponent goes past the ends.
    const ShownFigure cashes[] = {{"1e30", "0"}, {"-1e19", "0"}, {"9999999999", "9,999,999,999"}, {"4999.5", "5,000"}};
    open("head", "tsPaySend");
    // 1e30 and -1e19 lie outside the range of a 64-bit integer and show as 0, and 4999.5 is
    // rounded to 5,000.
    for (const auto& [given, shown] : cashes) {
        SCOPED_TRACE(given.toStdString());
        // The dialog fills its fields on opening, so the figures are set before. With a deposit of
        // 0 the sum that can be sent equals the cash, and both fields show the same.
        USER_INFO.GRP_CASH = given;
        USER_INFO.CASH_DEPOSIT = "0";
        QWidget& dialog = openTransfer(1, 0);
        EXPECT_EQ(child<QLineEdit>(dialog, "edtPaySendCash")->text(), shown);
        EXPECT_EQ(child<QLineEdit>(dialog, "edtPaySendCashAble")->text(), shown);
        dialog.hide();
    }

    tabs()->setCurrentWidget(child(*page, "CTS_CALCULATE0"));
    // The withdrawal panel takes its balance from the reply and not from USER_INFO, so its limits
    // are tested separately.
    for (const auto& [given, shown] : figuresAtTheEnds({{"4999.5", "5,000"}})) {
        SCOPED_TRACE(given.toStdString());
        server.script("CS04_02_V01", {.rows1 = {{given, "", "", "900", "088", "1101", "홍길동"}}});
        click(*page, "CBT_WITHDRAWAL");
        EXPECT_EQ(child<QLineEdit>(*page, "CTE_NOW_CASH1")->text(), shown);
    }
}

TEST_F(Settlement, AnIncompleteAccountIsNotUsed)
{
    open("head");
    // The three replies are a success without a row, a refusal, and an account with a blank
    // holder. The first opens nothing and says nothing, the second shows its message, and the
    // third opens the panel but stops the withdrawal.
    server.script("CS04_02_V01", {});
    server.script("CS04_02_V01", {.code = "3", .message = "계좌 없음"});
    server.script("CS04_02_V01", {.rows1 = {{"900", "", "", "900", "088", "1101", " "}}});

    click(*page, "CBT_WITHDRAWAL");
    click(*page, "CBT_WITHDRAWAL");
    EXPECT_FALSE(child(*page, "CGB_WITHDRAWAL")->isVisible());
    click(*page, "CBT_WITHDRAWAL");
    withdraw("1234", "900");

    EXPECT_THAT(boxes.take(), ElementsAre("3:계좌 없음", "출금계좌의 예금주정보가 없습니다."));
}

TEST_F(Settlement, PayGoesToAStoreARiderAndTheHeadOffice)
{
    open("branch", "tsPaySend");
    EXPECT_EQ(server.lastRequest("CS06_02_V01").val, "H0001│B0001│1│");
    // Without a selected recipient, the button must not even create the dialog.
    click(*page, "btnPaySend");
    EXPECT_EQ(page->findChild<QWidget*>("FRM_CALC_PAYSEND"), nullptr);

    // Each case holds the radio button, the holder type sent and the first recipient's code. Kinds
    // 2 and 3 both lead to a store and therefore share type 3.
    const std::tuple<int, QString, QString> cases[]{
        {1, "1", "H0001"}, {2, "3", "S000001"}, {3, "3", "S000001"}, {4, "4", "W00001"}};
    for (const auto& [kind, holder, code] : cases) {
        const qint64 before = balanceOf(code);
        QWidget& dialog = openTransfer(kind, 0);
        saveScreenshot(dialog, "settlement-transfer");
        transfer(dialog, "1234", "10,000");

        EXPECT_THAT(boxes.take(), ElementsAre("처리되었습니다"));
        EXPECT_THAT(server.lastRequest("CS01_21_V01").params,
                    ElementsAre("1234", "2", "B0001", holder, code, "1005", "10000", "0"));
        // After the transfer the list must show the recipient's new balance, so it is compared
        // with the server's figure from before plus the 10,000 sent.
        EXPECT_EQ(GridDriver(*page, "cxGridPaySendTarget").text(0, "GPS_TARGET_CASH").remove(',').toLongLong(),
                  before + 10000);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(server.lastRequest("CS06_01_V01").val, "B0001│");
    saveScreenshot(*page, "settlement-pay");
}

TEST_F(Settlement, MoneyWhosePageGoesUnderItsSuccessIsSentOnce)
{
    open("branch", "tsPaySend");
    QWidget& dialog = openTransfer(2, 0);
    // Destroys the page while its success box is still open, so the code behind the box returns to
    // a page that is gone. `dialog` is dead from then on, and only the server's record and the
    // boxes are checked.
    boxes.duringNext([&](QDialog&) { page.reset(); });
    transfer(dialog, "1234", "10,000");
    EXPECT_EQ(server.requests("CS01_21_V01").size(), 1);

    open("branch");
    click(*page, "CBT_WITHDRAWAL");
    boxes.duringNext([&](QDialog&) { page.reset(); });
    withdraw("1234", "10000");
    EXPECT_EQ(server.requests("CS04_03_V01").size(), 1);
    EXPECT_THAT(boxes.take(), ElementsAre("처리되었습니다", "성공했습니다."));
}

TEST_F(Settlement, ATransferKeepsItsTargetAndItsEntriesUntilItSucceeds)
{
    open("head", "tsPaySend");
    // 5000 less the deposit of 2000 leaves 3000 that can be sent.
    USER_INFO.GRP_CASH = "5000";
    USER_INFO.CASH_DEPOSIT = "2000";
    QWidget& dialog = openTransfer(1, 0);
    // Selecting another row after the dialog is open must not redirect the money; the request
    // still names B0001 from row 0.
    GridDriver(*page, "cxGridPaySendTarget").click(1, "GPS_TARGET_NM");

    // Here the amount is checked before the PIN: 3001 and 3000.5 exceed the limit, 0 is no amount,
    // and 3000 passes and only then lacks a PIN. The last try reaches the server, with 2999.5 sent
    // unrounded.
    transfer(dialog, "", "3001");
    transfer(dialog, "1234", "3000.5");
    transfer(dialog, "1234", "0");
    transfer(dialog, "", "3000");
    server.script("CS01_21_V01", {.code = "4", .message = "PIN 오류"});
    transfer(dialog, "1", "2999.5");

    EXPECT_THAT(boxes.take(), ElementsAre("송금금액이 송금가능금액보다 큽니다.", "송금금액이 송금가능금액보다 큽니다.",
                                          "송금금액이 없습니다.", "PIN번호를 입력하세요.", "4:PIN 오류"));
    EXPECT_EQ(server.lastRequest("CS01_21_V01").val, "1│1│H0001│2│B0001│1005│2999.5│0│");
    EXPECT_THAT(installation.log(), Contains("btnPaySendClick Result Fail - 4:PIN 오류"));
    // A refused transfer leaves the dialog open, so the user can correct the PIN.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Settlement, APaymentWithoutAReplyIsReportedNeverRepeatedAndLeavesNoPin)
{
    // Creates the folder in which the trace file read at the end is expected.
    QDir().mkpath(installation.path("trace"));
    open("head");
    // The reply is cut before its first byte, so the program cannot know whether the payment was
    // made. Sending it again by itself could pay twice.
    server.fault("CS04_03_V01", {.cutAfter = 0});
    server.fault("CS01_21_V01", {.cutAfter = 0});

    click(*page, "CBT_WITHDRAWAL");
    withdraw("86427531", "500");
    tabs()->setCurrentIndex(3);
    transfer(openTransfer(1, 0), "86427531", "500");
    // This second transfer is the user's own, which explains two requests for CS01_21_V01. The
    // server answers it and refuses the PIN.
    transfer(openTransfer(1, 0), "86427531", "500");

    EXPECT_THAT(boxes.take(), ElementsAre(NetFail, NetFail, HasText("PIN번호가 일치하지 않습니다")));
    EXPECT_EQ(server.requests("CS04_03_V01").size(), 1);
    EXPECT_EQ(server.requests("CS01_21_V01").size(), 2);
    // The file must not be empty, or a missing log would pass as one without the PIN.
    for (const char* file : {"LOG/20260302.log", "trace/CS01_21_V01.log"})
        EXPECT_THAT(installation.read(file), AllOf(Ne(""), Not(HasText("86427531"))));
}

TEST_F(Settlement, ThePayRequestPageGetsTheUsersIdentity)
{
    open("head", "tsPaySend");
    // The password mixes characters that are escaped with others that are not: a space becomes +,
    // & and ~ become %26 and %7E, and the emoji becomes %3F, a question mark. The %E2%94%82
    // between the fields is the separator │ in UTF-8.
    USER_INFO.PW = "a b&@!~$'()*-._😀";
    EXPECT_TRUE(settlement::payRequestPage().endsWith("?sData=COMMON%E2%94%82head%E2%94%82a+b%26@!%7E$'()*-._%3F"
                                                      "%E2%94%82000023%E2%94%82"));
    click(*page, "btnReqPay");
    // The spy can be created after the click, because the page loads only while events are
    // processed.
    QSignalSpy loaded(child<BrowserView>(*page, "Chromium1"), &BrowserView::loadFinished);

    ASSERT_TRUE(loaded.wait(30'000));
    // The browser engine escapes a ' in the query of an http address itself, as the URL standard has it, and goes on
    // doing so for an address that a request interceptor hands back; every other byte reaches the server as built.
    EXPECT_THAT(server.httpRequests(),
                Contains(Field(&standin::HttpRequest::query,
                               "sData=COMMON%E2%94%82head%E2%94%82a+b%26@!%7E$%27()*-._%3F%E2%94%82000023%E2%94%82")));
    EXPECT_EQ(loaded.size(), 1);

    // With the old window gone, the next click builds a new browser, which must request nothing
    // while the address is empty.
    delete child(*page, "frmReqPay");
    GS_URL_PAY_SEND.clear();
    click(*page, "btnReqPay");
    EXPECT_TRUE(child<BrowserView>(*page, "Chromium1")->requestedUrl().isEmpty());
}

TEST_F(Settlement, ThePayRequestPageKeepsNoHistoryAndWritesNothingToDisk)
{
    open("head", "tsPaySend");
    click(*page, "btnReqPay");
    auto* browser = child<BrowserView>(*page, "Chromium1");
    ASSERT_TRUE(QSignalSpy(browser, &BrowserView::loadFinished).wait(30'000));

    const QWebEngineProfile* profile = browser->findChild<QWebEngineView*>()->page()->profile();
    EXPECT_TRUE(profile->isOffTheRecord());
    EXPECT_EQ(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
    EXPECT_EQ(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
    // Hidden files have to be asked for, since Qt keeps its data and caches in dot folders on
    // Linux. The search by name goes beyond the profile's settings and shows what really reached
    // the disk.
    QStringList written;
    for (QDirIterator file(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        written << file.next();
    EXPECT_THAT(written.filter("QtWebEngine"), IsEmpty());
}

TEST_F(Settlement, ThePayRequestPageCanAskAndTell)
{
    open("head", "tsPaySend");
    // The page's script reports the answer it got: the alert says 요청했습니다 only if the yes from the
    // box came back to confirm().
    server.scriptHttp("/popup/pay_request.html",
                      {.body = "<script>alert(confirm('요청할까요?') ? '요청했습니다' : '취소했습니다')</script>"});
    boxes.answer("예");
    click(*page, "btnReqPay");
    QSignalSpy told(child<BrowserView>(*page, "Chromium1"), &BrowserView::alertReceived);

    ASSERT_TRUE(told.wait(30'000));
    EXPECT_THAT(boxes.take(), ElementsAre("요청할까요?", "요청했습니다"));
}

TEST_F(Settlement, ItemSumsCoverAMonthAndAreExportedAsShown)
{
    open("head", "tsCashDetail");
    click(*page, "cxButton2");
    saveScreenshot(*page, "settlement-items");

    // One month from 30 April ends on 30 May, so 31 May is a day too late. Starting on 1 May makes
    // the same end valid.
    setDate("dtCashDTFrom", {2024, 4, 30});
    setDate("dtCashDTTo", {2024, 5, 31});
    click(*page, "cxButton2");
    EXPECT_THAT(boxes.take(), ElementsAre("검색기간은 시작일로부터 최대 1개월입니다."));

    setDate("dtCashDTFrom", {2024, 5, 1});
    child<QComboBox>(*page, "cbCashDTGrpTarget")->setCurrentIndex(1);
    // The second date has only seven digits and shows as 3000-12-31. A missing sum stays blank
    // instead of turning into 0, and the footer adds 1500 - 4000 = -2,500.
    server.script("CS04_04_V02", {.rows1 = {{"20240501", "1500", ""}, {"2024050", "-4000", "7"}}});
    click(*page, "cxButton2");

    const GridDriver sums(*page, "cxGridBandCashDetail");
    EXPECT_EQ(server.lastRequest("CS04_04_V02").val, "2│B0001│20240501│20240531│");
    EXPECT_THAT(sums.texts("GC_dtl_date"), ElementsAre("2024-05-01", "3000-12-31"));
    EXPECT_THAT(sums.texts("GC_dtl_sum02"), ElementsAre("", "7"));
    EXPECT_EQ(sums.footer("GC_dtl_sum01"), "-2,500");

    dialogs.answer(installation.path("항목.xlsx"));
    click(*page, "btnCashDTExcelSave");
    // The sheet gets the text with its thousands separator, as the grid shows it.
    EXPECT_EQ(platform::readXlsx(installation.path("항목.xlsx")).at(1).at(1), "1,500");
}

TEST_F(Settlement, ADebtsTargetFiltersTheListAlsoAfterTheNextSearch)
{
    open("branch", "tsCashOstd");
    click(*page, "btnMiSuSearch");
    saveScreenshot(*page, "settlement-debts");

    // Builds a row whose memo contains the code, so the tests can tell from the memos which
    // target's debts are listed.
    const auto debt = [](const QString& code, const QString& name) {
        return QStringList{"1", "2026-03-01", "3", code, "12000", "사유" + code, "0", "", "관리비", name};
    };
    // The reply repeats because the test searches more than once and must meet the same debts each
    // time.
    server.script("CS06_04_V01", {.rows1 = {debt("S1", "치킨집"), debt("S2", "피자집"), debt("S1", "치킨집")}},
                  Repeat::Always);
    click(*page, "cxRadioButton1");
    click(*page, "btnMiSuSearch");
    GridDriver list(*page, "cxGridMiSu");
    GridDriver targets(*page, "cxGridMiSuTarget");
    EXPECT_EQ(server.lastRequest("CS06_04_V01").val, "3│B0001│20260224│20260302│9││");
    // S1 has two debts but is listed once, and an entry for all targets is put on top.
    EXPECT_THAT(targets.texts("MST_GRP_NAME"), ElementsAre("전체", "치킨집", "피자집"));

    // Selects 피자집. The second search loads all three debts again, and the selection must still
    // narrow them to one.
    targets.click(2, "MST_GRP_NAME");
    click(*page, "btnMiSuSearch");
    EXPECT_THAT(list.texts("GMS_MEMO"), ElementsAre("사유S2"));
    targets.click(0, "MST_GRP_NAME");
    EXPECT_THAT(list.texts("GMS_YA_CASH"), ElementsAre("12,000", "12,000", "12,000"));
    // The spaces around the word are ignored, and the entry for all targets is filtered out along
    // with the others.
    type(*page, "edtMiSuTargetSearch", " 치킨 ");
    press(*page, "edtMiSuTargetSearch", Qt::Key_Return);
    EXPECT_THAT(targets.texts("MST_GRP_NAME"), ElementsAre("치킨집"));

    child<QTabWidget>(*page, "pcCashOstd")->setCurrentIndex(1);
    server.script("CS06_03_V01", {.rows1 = {{"1", "2026-03-01", "4", "W1", "500", "", "1", "", "김기사"}}});
    // This choice is sent as the 1 in the last field, and 배송원 as the 4 in the first.
    click(*page, "radMiJiYesCalc");
    choose(*page, "cbMiJiTargetType", "배송원");
    click(*page, "btnMiJiSearch");
    EXPECT_EQ(server.lastRequest("CS06_03_V01").val, "4│B0001│20260224│20260302│1│");
    EXPECT_THAT(GridDriver(*page, "cxGridMiJi").texts("GMJ_GRP_TYPE"), ElementsAre("배송원"));
    EXPECT_THAT(GridDriver(*page, "cxGridMiJiTarget").texts("MJT_GRP_NAME"), ElementsAre("전체", "김기사"));
}
