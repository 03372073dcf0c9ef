#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The text in the Korean code page 949. A character that the code page lacks becomes "?".
QByteArray toCp949(QStringView text);
QString fromCp949(QByteArrayView bytes);

/// The size of toCp949(text), which is also the text's width in the columns of a receipt.
qsizetype cp949Length(QStringView text);

/// The longest start of the text that takes at most maxBytes in the code page; never half a character.
QString cutToCp949Bytes(const QString& text, qsizetype maxBytes);

} // namespace platform
