/*
 * Turns HEADER records into fixed-width text frames and back, with forEachField as the one place
 * that sets the order of the fields for both directions.
 */
#include "core/CidLib.h"

namespace {

// The first seven fields: 3 + 4 + 14 + 4 + 2 + 14 + 8.
constexpr qsizetype Request102Length = 49;

template <class Header, class Visitor>
void forEachField(Header& header, Visitor visit)
{
    [&](auto&... fields) { (visit(fields), ...); }(header.sType, header.sLine, header.sMainLn, header.sStation,
                                                   header.sResult, header.sTelNum, header.sSndTime, header.sCityStr,
                                                   header.sWardStr, header.sPostStr);
}

QString frameOf(const HEADER& header)
{
    QString frame;
    forEachField(header, [&]<qsizetype Width>(const FixedText<Width>& field) { frame += PadRightW(field, Width); });
    return frame;
}

} // namespace

// Spaces go first, since they would shift a list across the fields. The station, result and caller
// number fields take 4, 2 and 14 characters, so "201,202,203" is laid out as "201,", "20" and
// "2,203".
QString MakeCidReq101(QString extensions)
{
    extensions.remove(u' ');
    if (!extensions.contains(u','))
        return frameOf({.sType = "101", .sLine = "0000", .sStation = extensions, .sResult = "00"});

    // A list runs on from the station field through the next two.
    return frameOf({.sType = "101",
                    .sLine = "9999",
                    .sStation = extensions,
                    .sResult = extensions.mid(4),
                    .sTelNum = extensions.mid(6)});
}

QString MakeCidReq102(QString extension)
{
    extension.remove(u' ');
    return frameOf({.sType = "102", .sLine = "0000", .sStation = extension, .sResult = "00"}).left(Request102Length);
}

HEADER ParseCidFrame(const QString& frame)
{
    HEADER header;
    qsizetype column = 0;
    forEachField(header, [&]<qsizetype Width>(FixedText<Width>& field) {
        field = frame.mid(column, Width).trimmed();
        column += Width;
    });
    return header;
}

QString PadRightW(const QString& text, qsizetype length, QChar pad)
{
    return text.trimmed().leftJustified(length, pad);
}

QString ByteToHex2(uint value)
{
    // 10 gives "0a", 255 gives "ff" and 256 gives "00".
    return QString::asprintf("%02x", value > 0xFF ? 0 : value);
}
