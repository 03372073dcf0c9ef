#pragma once

#include "core/records/FixedText.h"

/// One caller-ID event, from whatever source. The caller-ID server's frames hold these fields at their full widths.
struct HEADER {
    FixedText<3> sType;
    FixedText<4> sLine;
    FixedText<14> sMainLn; // the number that was called
    FixedText<4> sStation;
    FixedText<2> sResult;
    FixedText<14> sTelNum; // the caller's number
    FixedText<8> sSndTime;
    FixedText<4> sCityStr;
    FixedText<20> sWardStr;
    FixedText<20> sPostStr;
};

/// The 93-character request for the calls of one extension, or of several separated by commas.
QString MakeCidReq101(QString extensions);

/// The 49-character request for the calls of one extension.
QString MakeCidReq102(QString extension);

/// The trimmed fields of a frame; those beyond the end of a short frame are empty.
HEADER ParseCidFrame(const QString& frame);

/// Trims the text and pads it to a number of characters; a longer text is not cut.
QString PadRightW(const QString& text, qsizetype length, QChar pad = u' ');

/// Two lower-case hexadecimal digits; "00" for a value above 255.
QString ByteToHex2(uint value);
