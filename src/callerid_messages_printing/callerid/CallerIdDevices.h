#pragma once

#include "callerid_messages_printing/callerid/SerialFrames.h"
#include "core/CidLib.h"
#include "platform/CallerIdDevices.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>

namespace platform {
class SerialPort;
}

namespace callerid {

/// The caller-ID devices of this PC, as the sections "COMCID1" and "COMCID2" configure them: serial boxes, boxes of
/// the vendor library, and the multi-line control.
class CallerIdDevices : public QObject {
    Q_OBJECT

public:
    CallerIdDevices(std::unique_ptr<platform::CallerIdLibrary> library,
                    std::unique_ptr<platform::MultiLineControl> multiLine);
    ~CallerIdDevices() override;

    /// The devices of the running program, for the settings frames; null when there are none.
    static CallerIdDevices* running();

    /// At the start, after the login: opens every device in use.
    void openDevices();
    void closeDevices();

    /// Opens a serial device again with its present settings; the error text when that fails.
    std::optional<QString> reopenSerial(int deviceIndex);

    platform::CallerIdLibrary& library() const { return *m_library; }
    platform::MultiLineControl& multiLine() const { return *m_multiLine; }

signals:
    void callArrived(const HEADER& call);
    /// For the caller-ID panel of the status bar.
    void statusChanged(const QString& text, bool failed);

private:
    void CP_CID1RxBuf(int deviceIndex, const QByteArray& block);
    void proc_SeeId4_Message(int port, const QString& text);
    void openSerial(int deviceIndex);
    void openLibraryBox(int deviceIndex);

    std::unique_ptr<platform::CallerIdLibrary> m_library;
    std::unique_ptr<platform::MultiLineControl> m_multiLine;
    std::array<platform::SerialPort*, 2> m_ports{};
    std::array<FrameAssembler, 2> m_frames;
};

/// The port of a library box: the digits of its port name, 1 when it has none.
int libraryPortOf(const TCOM_CID_INFO& device);

/// The rate at which a serial box is opened: its own when it is one of the list, else 9600.
int serialRateOf(const TCOM_CID_INFO& device);

inline const QStringList SerialRates{"4800", "9600", "19200", "38400", "57600", "115200"};

/// Loads the library and opens the box of the device, with the log lines of the start. A failure turns the device
/// off in the settings. True when the box is open.
bool openLibraryDevice(platform::CallerIdLibrary& library, int deviceIndex);

} // namespace callerid
