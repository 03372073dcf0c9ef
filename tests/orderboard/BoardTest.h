#pragma once

#include "core/ugnl.h"
#include "orderboard/ORDU.h"
#include "orderboard/grid/OrderGrid.h"
#include "support/GridDriver.h"
#include "support/Screenshot.h"
#include "support/SessionTest.h"

#include <map>
#include <memory>

using namespace std::chrono_literals;

inline const QString OrdersId = "CS01_01_V05";

using Fields = std::map<int, QString>;

/// The row of a received cash delivery of the Gangnam branch, taken at 12:15, with some fields replaced.
QStringList orderRow(int number, const Fields& fields = {});

/// The stamp of a change so many seconds after 12:20.
QString later(int seconds);

/// The real board on the stand-in.
class BoardTest : public SessionTest {
protected:
    using SessionTest::SessionTest;

    /// Logs in and opens the board as the shell does, before its first load of orders.
    void open(const QString& user = "head");
    /// Closes the board and opens a new one on the same settings file.
    void reopen();

    /// Lets three seconds pass.
    void poll() { advance(3s); }
    /// Loads these rows in place of the stand-in's own.
    void receive(const QList<QStringList>& rows, const QString& message = {});

    /// Switches on every sound, and automatic printing of everything on that printer.
    void announceEverything(int printer);
    /// "printer:order number" for each receipt since the last call.
    QStringList takeReceipts();

    GridDriver live() const { return {*board, "CTV_MAIN"}; }
    GridDriver completed() const { return {*board, "CTV_MAIN_COMP"}; }
    QStringList liveNumbers() const { return live().texts("CTV_MAIN_ORD_NO"); }
    QStringList completedNumbers() const { return completed().texts("CTV_MAIN_COMP_ORD_NO"); }

    /// The nine counters, from the total on, with blanks between them.
    QString counters() const;

    /// Opens the branch list, clicks these items and closes it.
    void toggleBranches(const QList<int>& items);

    std::unique_ptr<TFRM_ORD> board;
    std::vector<board::PrintJob> receipts;
};
