#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSerialPort;

namespace platform {

/// The names of this machine's serial ports, sorted.
QStringList serialPortNames();

/// A serial line with 8 data bits, no parity, one stop bit, no flow control, and DTR and RTS off. Failures throw
/// IoError. A port whose device is unplugged closes itself.
class SerialPort : public QObject {
    Q_OBJECT

public:
    explicit SerialPort(QObject* parent = nullptr);

    /// Closes the present port first. The name is one of serialPortNames() or the path of a device.
    void open(const QString& name, int baudRate);
    void close();
    bool isOpen() const;

    /// Blocks, without handling events, until the last byte has left; the port may then be closed at once.
    void write(QByteArrayView bytes);

signals:
    void received(const QByteArray& block);

private:
    void awaitEmptyLine();

    QSerialPort* m_port;
};

} // namespace platform
