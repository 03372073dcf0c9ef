#include "callerid_messages_printing/printing/ReceiptPrinters.h"

#include "callerid_messages_printing/printing/PrintData.h"
#include "callerid_messages_printing/printing/RawDocument.h"
#include "callerid_messages_printing/printing/SystemJobs.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/ugnl.h"
#include "session/StoreDetails.h"

#include <algorithm>

namespace printing {
namespace {

enum Connection { Serial, Network, Usb, Parallel };

constexpr QStringView BaeminPath = u"1004";

void keepGroupGoods(Receipt& receipt, const QString& groupCode)
{
    if (groupCode == u"0" || !GRP_PRINT.find(groupCode))
        return;

    // A group learns its goods from the menu of the store that keeps it, which is loaded on demand. Without that
    // menu the group's goods are unknown, and the whole order is printed rather than none of it.
    bool menusLoaded = true;
    for (const TST_LIST& store : ST_LIST) {
        if (store.GOODS_GRP_LST.find(groupCode))
            menusLoaded = session::proc_Goods2(store.ST_CODE, session::Fetch::IfMissing) && menusLoaded;
    }
    if (!menusLoaded) {
        WriteLog("PRT_GRP[" + groupCode + "] MENU NOT LOADED:" + receipt.listed.number);
        return;
    }
    if (const TGrpPrint* group = GRP_PRINT.find(groupCode))
        receipt.goods.removeIf([&](const GoodsLine& line) { return !group->slGoods.contains(line.code); });
}

bool printsBusinessAddress(int iPrt)
{
    if (iPrt >= 0)
        return PrinterFlag::isOn(PRINT_SET.at(iPrt).PRT_OUT_ST_ADDR);
    return std::ranges::none_of(PRINT_SET, [](const TPRINT_SET& printer) {
        return printer.USE_YN && printer.PRT_OUT_ST_ADDR == PrinterFlag::Off;
    });
}

} // namespace

void ReceiptPrinters::proc_Print(const ListedOrder& order, OrderList list, int iPrt)
{
    const Request request = receiptRequest(order.number, static_cast<int>(list));
    guarded(request.id, [&] {
        const std::optional<Reply> reply = loadPrintData(request);
        if (!reply)
            return;
        const std::optional<Receipt> read = readReceipt(order, *reply);
        if (!read)
            return;
        const Receipt& receipt = *read;
        if (receipt.pathCode == BaeminPath && iPrt >= 0 && PrinterFlag::isOn(PRINT_SET.at(iPrt).BM_NO_PRT)) {
            WriteLog("배민앱 영수증 미출력[" + order.text() + "]");
            return;
        }
        for (int index = 0; index < std::ssize(PRINT_SET); ++index) {
            if (PRINT_SET[index].USE_YN && (iPrt < 0 || iPrt == index))
                printOn(index, receipt, order, iPrt);
        }
    });
}

void ReceiptPrinters::printOn(int index, const Receipt& receipt, const ListedOrder& order, int iPrt)
{
    Printout printout{.receipt = receipt,
                      .printer = PRINT_SET[index],
                      .withBusinessAddress = printsBusinessAddress(iPrt),
                      .withStoreName = USER_INFO.MULTI_TYPE == u"M"};
    const TPRINT_SET& printer = printout.printer;
    keepGroupGoods(printout.receipt, printer.PRT_GRP);

    const QString job = QString("[%1]:%2,PRT_NUM:%3").arg(QString::number(iPrt), order.text(), QString::number(index));
    if (printer.ITYPE == Serial) {
        m_ports[index].sendSerial(printer, rawDocument(printout), job);
    } else if (printer.ITYPE == Network) {
        m_ports[index].sendNetwork(printer, rawDocument(printout), job);
    } else if (printer.ITYPE == Usb || printer.ITYPE == Parallel) {
        logErrorAs("PRT1_USB_ERR : ", [&] {
            for (const SystemJob& copy : systemJobs(printout))
                platform::printLines(printer.PRTNAME, copy);
        });
    }
}

} // namespace printing
