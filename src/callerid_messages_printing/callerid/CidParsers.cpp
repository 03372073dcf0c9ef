#include "callerid_messages_printing/callerid/CidParsers.h"

#include "callerid_messages_printing/callerid/CallerRecord.h"
#include "core/Guard.h"
#include "core/Log.h"
#include "core/records/SettingFlag.h"
#include "core/records/Store.h"

namespace callerid {
namespace {

constexpr QChar Stx = u'\x02';
constexpr qsizetype ShortestFrame = 5;

int lineDigit(QChar character, int fallback)
{
    return character.isDigit() ? character.digitValue() : fallback;
}

using Parser = std::optional<LineCall> (*)(const QString&);

void parseAndRoute(const QString& name, const QString& tag, int deviceIndex, const QString& data, Parser parse,
                   const CallSink& route)
{
    logErrorAs(name + " Err : ", [&] {
        WriteLog(tag + "[" + QString::number(deviceIndex) + "]:" + data);
        const std::optional<LineCall> call = parse(data);
        if (!call)
            return;
        WriteLog("Station : [" + call->station + "] PriNum : [" + QString::number(call->line) + "] CustTel : ["
                 + call->number + "]");
        if (const std::optional<HEADER> record = callOnLine(COM_CID_INFO.at(deviceIndex), *call))
            route(*record);
    });
}

} // namespace

std::optional<LineCall> parseBurmi(const QString& hexFrame)
{
    if (hexFrame.size() < ShortestFrame)
        return std::nullopt;
    static const QString LineDigits = "159D";
    const int line = static_cast<int>(LineDigits.indexOf(hexFrame.front().toUpper())) + 1;
    const QStringView inner = QStringView(hexFrame).mid(2, hexFrame.size() - 4);
    QString lowHalves;
    for (qsizetype position = 1; position < inner.size(); position += 2)
        lowHalves += inner[position];
    return LineCall{.line = line, .station = QString::number(line), .number = digitsOf(lowHalves)};
}

std::optional<LineCall> parseCallStar(const QString& frame)
{
    if (frame.size() < ShortestFrame || frame[2] != u'I')
        return std::nullopt;
    const int line = lineDigit(frame[1], 1);
    return LineCall{.line = line,
                    .station = QString::number(line),
                    .number = digitsOf(QStringView(frame).mid(3, frame.size() - 4))};
}

std::optional<LineCall> parseSeeId4(const QString& text)
{
    const qsizetype c = text.indexOf(u'C');
    if (c <= 0)
        return std::nullopt;
    const int line = lineDigit(text[c - 1], 1);
    const qsizetype stx = text.indexOf(Stx);
    return LineCall{.line = line,
                    .station = text[c - 1],
                    .number = digitsOf(stx < 0 ? QStringView(text) : QStringView(text).mid(stx + 1))};
}

std::optional<LineCall> parseMultiLine(const QString& text)
{
    const qsizetype stx = text.indexOf(Stx);
    if (stx <= 0)
        return std::nullopt;
    const int line = lineDigit(text[0], 0) + 1;
    return LineCall{.line = line, .station = QString::number(line), .number = digitsOf(QStringView(text).mid(stx + 1))};
}

std::optional<HEADER> callOnLine(const TCOM_CID_INFO& device, const LineCall& call)
{
    const bool mapped = call.line >= 1 && call.line <= TCOM_CID_INFO::LineCount;
    const QString storeCode = mapped ? device.CH.at(call.line - 1).trimmed() : QString();
    const TST_LIST* store = storeCode.isEmpty() ? nullptr : ST_LIST.find(storeCode);
    if (!store && !ST_LIST.empty())
        store = &ST_LIST[0];
    if (!store || store->ST_TEL.trimmed().isEmpty())
        return std::nullopt;
    return makeCallerRecord({.type = DeviceCall,
                             .line = QString::number(call.line),
                             .calledNumber = store->ST_TEL,
                             .station = QString::number(call.line),
                             .callerNumber = call.number,
                             .time = receptionTime()});
}

void proc_Burmi(int deviceIndex, const QString& data, const CallSink& route)
{
    parseAndRoute("proc_Burmi", "CID_BURMI", deviceIndex, data, parseBurmi, route);
}

void proc_CallStar(int deviceIndex, const QString& data, const CallSink& route)
{
    parseAndRoute("proc_CallStar", "CID_CALLSTAR", deviceIndex, data, parseCallStar, route);
}

void proc_SeeId4(int deviceIndex, const QString& data, const CallSink& route)
{
    parseAndRoute("proc_SeeId4", "CID_SEEID4", deviceIndex, data, parseSeeId4, route);
}

void Multicid1CidMsgRx(const QString& text, const CallSink& route)
{
    if (!SettingFlag::isOn(COM_CID_INFO[0].Use_yn) && !SettingFlag::isOn(COM_CID_INFO[1].Use_yn))
        return;
    // The control serves the lines of the first device.
    parseAndRoute("Multicid1CidMsgRx", "CID_SUNPO", 0, text, parseMultiLine, route);
}

} // namespace callerid
