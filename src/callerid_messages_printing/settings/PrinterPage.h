#pragma once

#include <QWidget>

#include <array>

class TFRM_PRINT_SET;

namespace printing {
class ReceiptPrinters;
}

namespace config {

/// The page "프린터기설정": the four receipt printers, one above the other.
class PrinterPage : public QWidget {
public:
    explicit PrinterPage(printing::ReceiptPrinters& printers, QWidget* parent = nullptr);

    void proc_Print_Load();

    /// The machine's serial ports as the first printer lists them.
    const QStringList& serialPorts() const { return m_serialPorts; }

private:
    std::array<TFRM_PRINT_SET*, 4> m_frames;
    QStringList m_serialPorts;
};

} // namespace config
