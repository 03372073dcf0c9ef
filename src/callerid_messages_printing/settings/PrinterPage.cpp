/*
 * Builds one settings frame per receipt printer in a scrolling column and, on each load, hands
 * every frame the same freshly read lists of serial ports and system printers.
 */
#include "callerid_messages_printing/settings/PrinterPage.h"

#include "callerid_messages_printing/printing/ReceiptPrinters.h"
#include "callerid_messages_printing/settings/PRINT_SETU.h"
#include "core/Guard.h"
#include "platform/Printer.h"
#include "platform/SerialPort.h"
#include "widgets/Layouts.h"

namespace config {

PrinterPage::PrinterPage(printing::ReceiptPrinters& printers, QWidget* parent)
    : QWidget(parent)
{
    LayoutItems frames;
    // One index picks both the tag and the port, so the two belong to the same printer.
    for (int tag = 0; tag < std::ssize(m_frames); ++tag) {
        m_frames[tag] = new TFRM_PRINT_SET(tag, printers.port(tag));
        frames.append(m_frames[tag]);
    }
    frames.append(Stretch{});
    fill(this, makeScrollArea(makeColumn(frames)));
}

void PrinterPage::proc_Print_Load()
{
    guarded("proc_Print_Load", [this] {
        // Emptied first, or a second load would list the ports twice.
        m_serialPorts.clear();
        // Keeps only the part of a name before its first NUL character.
        for (const QString& name : platform::serialPortNames())
            m_serialPorts.append(name.section(QChar(0), 0, 0));
        const QStringList systemPrinters = platform::printerNames();
        for (TFRM_PRINT_SET* frame : m_frames)
            frame->load(m_serialPorts, systemPrinters);
    });
}

} // namespace config
