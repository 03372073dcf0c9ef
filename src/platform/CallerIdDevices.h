#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {

/// The vendor library of the SEE-ID boxes. Once loaded it reports each call as a message of the box's port.
class CallerIdLibrary : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// True when the library is ready; from then on calls arrive as messageArrived().
    virtual bool load() = 0;
    /// True when the box on that port is open.
    virtual bool open(int port) = 0;

signals:
    /// The library's text of a call on the port.
    void messageArrived(int port, const QString& text);
};

/// The multi-line caller-ID control. It needs no call to deliver its events.
class MultiLineControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /// A line index digit, the byte 0x02 and the caller's number.
    void callReceived(const QString& text, int block);
    void debugMessage(const QString& text);
};

/// The telecom operator's PC caller-ID service.
class TelecomControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Blocks until the service answers; returns its result code, 200 for success.
    virtual int login(int serverKind, const QString& key, const QString& id, const QString& password) = 0;
    virtual void logout() = 0;

signals:
    /// 1 when connected, any other value when not.
    void connectionChanged(int result);
    /// A ringing call has the result "201".
    void callEvent(const QString& caller, const QString& callee, const QString& result, const QString& callSequence,
                   const QString& lineSequence);
};

/// The devices of this machine. Where the operating system has none of them, the library loads nothing and the
/// telecom login reports that the service's environment is missing.
std::unique_ptr<CallerIdLibrary> makeCallerIdLibrary();
std::unique_ptr<MultiLineControl> makeMultiLineControl();
std::unique_ptr<TelecomControl> makeTelecomControl();

} // namespace platform
