#include "platform/Cp949.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace platform {
namespace {

// Under the name "CP949" ICU answers with IBM's table, which lacks most rare syllables and moves control codes.
constexpr auto CodePageName = "windows-949";

std::optional<QByteArray> encodeExactly(QStringView text)
{
    // Making an encoder loads the code page's table, which costs more than encoding a line. One is kept for the next
    // text while it holds nothing of the last: no error, which it would go on telling, and no half of a pair.
    thread_local std::optional<QStringEncoder> kept;
    if (!kept)
        kept.emplace(CodePageName);
    const QByteArray bytes = (*kept)(text);
    const bool failed = kept->hasError();
    if (failed || (!text.isEmpty() && text.back().isSurrogate()))
        kept.reset();
    return failed ? std::nullopt : std::optional(bytes);
}

/// One UTF-16 unit, or both units of a surrogate pair.
QStringView characterAt(QStringView text, qsizetype index)
{
    const bool isPair = text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
    return text.sliced(index, isPair ? 2 : 1);
}

QByteArray encodeCharacter(QStringView character)
{
    return character.front().isSurrogate() ? "?" : encodeExactly(character).value_or("?");
}

qsizetype byteCount(QStringView character)
{
    const char16_t unit = character.front().unicode();
    if (unit < 0x80)
        return 1;
    if (unit >= u'가' && unit <= u'힣')
        return 2;
    return encodeCharacter(character).size();
}

} // namespace

QByteArray toCp949(QStringView text)
{
    if (const auto bytes = encodeExactly(text); bytes && (text.isEmpty() || !text.back().isSurrogate()))
        return *bytes;

    QByteArray bytes;
    for (qsizetype index = 0; index < text.size();) {
        const QStringView character = characterAt(text, index);
        bytes += encodeCharacter(character);
        index += character.size();
    }
    return bytes;
}

QString fromCp949(QByteArrayView bytes)
{
    return QStringDecoder(CodePageName).decode(bytes);
}

qsizetype cp949Length(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype index = 0; index < text.size();) {
        const QStringView character = characterAt(text, index);
        length += byteCount(character);
        index += character.size();
    }
    return length;
}

QString cutToCp949Bytes(const QString& text, qsizetype maxBytes)
{
    if (text.size() * 2 <= maxBytes)
        return text;

    qsizetype length = 0;
    for (qsizetype index = 0; index < text.size();) {
        const QStringView character = characterAt(text, index);
        length += byteCount(character);
        if (length > maxBytes)
            return text.first(index);
        index += character.size();
    }
    return text;
}

} // namespace platform
