#pragma once

#include "standin/frame/Listener.h"

#include <QStringList>

namespace standin {

/// The calls that ring at the agency's caller-ID server until a client polls them, each "line,called,caller,time".
struct Switchboard {
    QStringList ringing;
    quint16 port = 0;
    /// What a test may make the server answer to every poll instead, such as "@" or "!".
    QString forcedReply;
    Listener* listener = nullptr;
};

class Agency;

/// The caller-ID server of the agency's lines: a "101" frame is acknowledged, a "102" frame answered with the calls
/// that rang since the last poll, up to ETX.
class CallerIdService {
public:
    explicit CallerIdService(Agency& agency);

    Listener listener;
};

} // namespace standin
