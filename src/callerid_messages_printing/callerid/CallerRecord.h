#pragma once

#include "core/CidLib.h"

#include <QString>

namespace callerid {

/// The caller record types: the devices on this PC, and the caller-ID server or a call routed again.
inline const QString DeviceCall = "917";
inline const QString ServerCall = "117";

/// The fields of a caller record before they are padded into it.
struct CallFields {
    QString type = DeviceCall;
    QString line;
    QString calledNumber;
    QString station;
    QString callerNumber;
    QString time;
};

/// Each text trimmed, padded to its field's width and cut there; "-" removed from the two numbers. The result is "00".
HEADER makeCallerRecord(const CallFields& fields);

/// A caller's or a called number as calls are matched: trimmed and without "-".
QString plainNumber(const QString& number);

/// The digits of the text, in order.
QString digitsOf(QStringView text);

/// The local time of reception, "hh:nn:ss".
QString receptionTime();

} // namespace callerid
