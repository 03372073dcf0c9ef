#include "core/text/Encodings.h"

#include "platform/Cp949.h"

char Base64Char(int value)
{
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    return value >= 0 && value < std::ssize(Alphabet) ? Alphabet[value] : ' ';
}

QByteArray Base64Encode(const QByteArray& bytes)
{
    constexpr qsizetype BytesPerLine = 54;
    QByteArray encoded;
    for (qsizetype start = 0; start < bytes.size(); start += BytesPerLine) {
        const QByteArray line = bytes.mid(start, BytesPerLine);
        encoded += line.toBase64();
        if (line.size() == BytesPerLine || encoded.endsWith('='))
            encoded += "\r\n";
    }
    return encoded;
}

QString EncodeLetters(const QString& text)
{
    QString letters;
    for (const uchar byte : platform::toCp949(text))
        letters.append(QChar(u'A' + (byte & 0x0F))).append(QChar(u'A' + (byte >> 4)));
    return letters;
}

QString DecodeLetters(QStringView letters)
{
    QByteArray bytes(letters.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((letters[2 * i].unicode() - u'A') + (letters[2 * i + 1].unicode() - u'A') * 16);
    return platform::fromCp949(bytes);
}
