#pragma once

#include <QString>

/// The alphabet character of a value from 0 to 63; a space for any other.
char Base64Char(int value);

/// Base64 with CR LF after every 72 characters and after a padded end.
QByteArray Base64Encode(const QByteArray& bytes);

/// The letter form: two capital letters for each code page 949 byte. It hides nothing; the saved login id and the
/// address files are written in it.
QString EncodeLetters(const QString& text);
QString DecodeLetters(QStringView letters);
