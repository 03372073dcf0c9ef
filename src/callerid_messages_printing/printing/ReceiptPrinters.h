#pragma once

#include "callerid_messages_printing/printing/PrinterPort.h"
#include "callerid_messages_printing/printing/Receipt.h"

#include <array>

namespace printing {

/// Where the order is listed.
enum class OrderList { Board = 1, PastOrders };

inline constexpr int EveryPrinter = -1;

/// The receipt printers of PRINT_SET.
class ReceiptPrinters {
public:
    /// Loads the order and prints it on the printer of that index, or on every one in use. Failures end in the log.
    void proc_Print(const ListedOrder& order, OrderList list, int iPrt);

    /// The line to the printer of that index, which the setup's test opens anew.
    PrinterPort& port(int index) { return m_ports.at(index); }

private:
    void printOn(int index, const Receipt& receipt, const ListedOrder& order, int iPrt);

    std::array<PrinterPort, std::tuple_size_v<decltype(PRINT_SET)>> m_ports;
};

} // namespace printing
