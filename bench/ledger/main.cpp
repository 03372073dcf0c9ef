// The real cash ledger with a busy week's movements, from the reply's bytes to the painted grid.

#include "backoffice/settlement/ledger/CashGroupList.h"
#include "backoffice/settlement/ledger/LedgerTab.h"
#include "core/uTcpClient.h"
#include "session/Progress.h"
#include "support/Client.h"
#include "support/Measure.h"
#include "support/StandIn.h"
#include "widgets/Theme.h"

#include <QApplication>

namespace {

constexpr int RowCount = 100'000;
constexpr int Runs = 9;

// Builds one row whose fields depend only on the number and the cash types, which must not be
// empty because of the modulo. Rows lie six seconds apart, so 100,000 of them span just under
// seven days. The store's name and code both use number % 2000 and therefore agree.
QStringList movement(int number, const QStringList& cashTypes)
{
    const QDateTime time = QDate(2026, 3, 1).startOfDay().addSecs(6 * number);
    const QString store = QString("한결치킨 %1호점").arg(number % 2000);
    return {QString::number(7'000'000 + number),
            time.toString("yyyy-MM-dd HH:mm:ss"),
            "배달대행료",
            store + " 배달대행료 정산",
            QString::number(number % 90 * 100 - 3000),
            QString::number(5'000'000 + 37 * number),
            QString::number(number % 15'000),
            QString::number(26'030'000'000 + number),
            cashTypes[number % cashTypes.size()],
            QString::number(1 + number % 4),
            QString::asprintf("S%06d", number % 2000),
            store};
}

// Spreads the rows over packets in order. RowCount must be a multiple of rowsPerPacket, since the
// number of packets is rounded down: 1,000 rows each would make 100 packets, with row 1,999 in
// packet 1.
QList<ScriptedReply> ledgerPackets(int rowsPerPacket, const QStringList& cashTypes)
{
    QList<ScriptedReply> packets(RowCount / rowsPerPacket);
    for (int number = 0; number < RowCount; ++number)
        packets[number / rowsPerPacket].rows1 << movement(number, cashTypes);
    return packets;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Theme::apply();
    StandIn server;
    const ScratchInstallation installation(server);
    bench::logIn(installation);

    settlement::LedgerTab ledger;
    ledger.resize(1850, 990);
    ledger.show();
    bench::paint();

    const Request request = settlement::ledgerRequest({}, 0, {});
    // The rows carry only cash types that are ticked in the tab, so it has to exist before the
    // reply is scripted.
    const QStringList cashTypes = ledger.findChild<settlement::CashGroupList*>()->tickedTypes();
    server.scriptPackets(request.id, ledgerPackets(request.pageCount, cashTypes));
    // Fetched once, so all three timings work on the same bytes and none of them includes the
    // transfer.
    const QByteArrayList bodies = bench::fetchBodies(request);
    bench::reportReplySize("ledger", bodies);

    const double json = bench::medianMilliseconds(Runs, [&] { bench::parseJson(bodies); });
    const double parse = bench::medianMilliseconds(Runs, [&] { bench::parseAndSplit(bodies); });
    // Covers the client's whole path for each run: the progress window, parsing the replies,
    // filling the tab and painting.
    const double load = bench::medianMilliseconds(Runs, [&] {
        session::ShowProgressForm("캐쉬내역검색", 1);
        ledger.showReply(request.id, bench::parseReplies(bodies));
        session::CloseProgressForm();
        bench::paint();
    });
    bench::report("ledger_shown_rows", ledger.findChild<GridView*>("CTV_CASH_VIEW")->shownRecords().size());
    bench::report("ledger_json_parse_ms", json);
    bench::report("ledger_parse_ms", parse);
    bench::report("ledger_load_ms", load);
    // Ratios depend less on the machine's speed than the times do: a load of 500 ms against 200 ms
    // of JSON parsing gives 2.5.
    bench::report("ledger_load_vs_json", load / json);
    bench::report("ledger_load_vs_parse", load / parse);
    // Releases the connection that bench::logIn created, while the server still exists.
    FreeTcpClient(TCP_CLIENT);
}
