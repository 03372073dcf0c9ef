#include "core/text/Hangul.h"

namespace {

QChar initialConsonant(QChar character)
{
    constexpr char16_t FirstSyllable = u'가';
    constexpr char16_t LastSyllable = u'힣';
    constexpr int SyllablesPerInitial = 588;
    constexpr QStringView Initials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";

    const char16_t code = character.unicode();
    if (code < FirstSyllable || code > LastSyllable)
        return character;
    return Initials[(code - FirstSyllable) / SyllablesPerInitial];
}

} // namespace

QString GetChosung(QStringView text)
{
    return text.isEmpty() ? QString() : QString(initialConsonant(text.front()));
}

QString DivHan2(QStringView text)
{
    QString initials = text.trimmed().toString();
    for (QChar& character : initials)
        character = initialConsonant(character);
    return initials;
}
