/*
 * Builds the real order board for the board tests and turns what it shows or prints into short
 * texts that are easy to compare. A test calls open() first, as the other helpers that touch the
 * board use the one it creates; receive() then scripts an answer and loads it at once. Printing
 * requests collect in receipts until takeReceipts() empties it.
 */
#include "BoardTest.h"

#include "support/Rows.h"
#include "widgets/CheckCombo.h"

#include <QLabel>
#include <QTest>

QStringList orderRow(int number, const Fields& fields)
{
    Fields values{{0, QString::number(number)},
                  {2, "0"},
                  {3, QString::number(number)},
                  {4, "1001"},
                  {5, "1001"},
                  {6, "2026-03-02 12:15:00"},
                  {12, "7"},
                  {13, "서울 강남구 역삼동 601-1"},
                  {19, "1"},
                  {20, "1001"},
                  {21, "15000"},
                  {32, "N"},
                  {33, "S000004"},
                  {34, "황금치킨"},
                  {35, "8001"},
                  {43, "B0001"},
                  {54, "8001"},
                  {65, "H0001"},
                  {68, "N"},
                  {79, "Y"},
                  {87, "2026-03-02 12:15:00.100"}};
    return rowWith(100, {values, fields});
}

QString later(int seconds)
{
    // The quoted part of the format is literal, so the date never moves: later(90) ends in
    // 12:21:30, and a time past midnight wraps within the same day.
    return QTime(12, 20).addSecs(seconds).toString("'2026-03-02' HH:mm:ss");
}

void BoardTest::open(const QString& user)
{
    logIn(user);
    reopen();
}

void BoardTest::reopen()
{
    // The old board is destroyed before the new one is built, so the two never use the settings
    // file at the same time.
    board.reset();
    board = std::make_unique<TFRM_ORD>();
    QObject::connect(&board->feed(), &board::BoardFeed::printRequested,
                     [this](const board::PrintJob& job) { receipts.push_back(job); });
    board->applyUser();
    board->feed().referenceDataLoaded();
    board->offerTabs();
    board->polling().start();
    board->resize(1130, 680);
    board->show();
    board->activateWindow();
    // A failed ASSERT leaves reopen() alone; the test that called it runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
    server.clearRequests();
}

void BoardTest::receive(const QList<QStringList>& rows, const QString& message)
{
    server.script(OrdersId, {.message = message, .value = "2026-03-02 13:00:00.000", .rows1 = rows});
    board->proc_Load_Order();
}

void BoardTest::announceEverything(int printer)
{
    USER_SET.Alam_1001 = USER_SET.Alam_3001 = USER_SET.Alam_3003 = USER_SET.Alam_4001 = "1";
    TPRINT_SET& set = PRINT_SET.at(printer);
    set.USE_YN = true;
    set.PRT_TYPE = "0";
    set.PRT_ST_1001 = set.PRT_ST_2001 = set.PRT_ST_4001 = set.PRT_ST_1002 = set.PRT_ST_1002_1 = "1";
    set.TPRT_ST_1001 = set.TPRT_ST_2001 = set.TPRT_ST_4001 = set.TPRT_ST_1002 = set.TPRT_ST_1002_1 = "1";
}

QStringList BoardTest::takeReceipts()
{
    QStringList texts;
    // Swapping in an empty list while reading the old one means each receipt is reported once.
    for (const board::PrintJob& job : std::exchange(receipts, {}))
        texts << QString("%1:%2").arg(job.printer).arg(job.orderNumber);
    return texts;
}

QString BoardTest::counters() const
{
    QStringList texts;
    for (const char* name : {"TOTAL", "ORD", "READY", "PICKUP", "START", "FINISH", "WAIT", "CANCEL", "ETC"})
        texts << child<QLabel>(*board, QString("CLB_%1_CNT").arg(name))->text();
    return texts.join(u' ');
}

void BoardTest::toggleBranches(const QList<int>& items)
{
    auto* combo = child<CheckCombo>(*board, "cccbBrName");
    combo->showPopup();
    for (const int item : items)
        combo->toggle(item);
    combo->hidePopup();
}
