#pragma once

#include "core/CidLib.h"
#include "core/records/Devices.h"

#include <QString>

#include <optional>

namespace callerid {

/// The device models, as the settings store them.
enum class DeviceModel { Burmi = 0, CallStar = 1, SeeId = 2, SeeId4 = 3, Sunpo = 4 };

/// What a device's text says: the line and the caller. The station is the line as the text gave it.
struct LineCall {
    int line = 0;
    QString station;
    QString number;
};

/// A frame of the "부르미" box as hexadecimal text, two digits a byte.
std::optional<LineCall> parseBurmi(const QString& hexFrame);
/// A frame of the "콜스타" box from STX to ETX.
std::optional<LineCall> parseCallStar(const QString& frame);
/// The message text of the SEE-ID library.
std::optional<LineCall> parseSeeId4(const QString& text);
/// The text of the multi-line control.
std::optional<LineCall> parseMultiLine(const QString& text);

/// The call for the store on the line of the device, or nothing when that store has no phone. A line without a store,
/// or outside the eight of the map, takes the first store of the list.
std::optional<HEADER> callOnLine(const TCOM_CID_INFO& device, const LineCall& call);

// The parsers as the devices call them: each logs the text, builds the record and hands it on. A text that says no
// call is dropped; an exception is logged.
using CallSink = std::function<void(const HEADER&)>;
void proc_Burmi(int deviceIndex, const QString& data, const CallSink& route);
void proc_CallStar(int deviceIndex, const QString& data, const CallSink& route);
void proc_SeeId4(int deviceIndex, const QString& data, const CallSink& route);
void Multicid1CidMsgRx(const QString& text, const CallSink& route);

} // namespace callerid
