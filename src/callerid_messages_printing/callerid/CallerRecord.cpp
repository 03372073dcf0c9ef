#include "callerid_messages_printing/callerid/CallerRecord.h"

#include "core/text/Times.h"

namespace callerid {

HEADER makeCallerRecord(const CallFields& fields)
{
    HEADER record;
    record.sType = PadRightW(fields.type, 3);
    record.sLine = PadRightW(fields.line, 4);
    record.sMainLn = PadRightW(plainNumber(fields.calledNumber), 14);
    record.sStation = PadRightW(fields.station, 4);
    record.sResult = "00";
    record.sTelNum = PadRightW(plainNumber(fields.callerNumber), 14);
    record.sSndTime = PadRightW(fields.time, 8);
    record.sCityStr = PadRightW({}, 4);
    record.sWardStr = PadRightW({}, 20);
    record.sPostStr = PadRightW({}, 20);
    return record;
}

QString plainNumber(const QString& number)
{
    return QString(number).remove(u'-').trimmed();
}

QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            digits += character;
    }
    return digits;
}

QString receptionTime()
{
    return GetNowStr(TimeFormat::Time);
}

} // namespace callerid
