#pragma once

#include <QString>

/// The initial consonant of the first character, or that character itself when it is no Hangul syllable.
QString GetChosung(QStringView text);

/// The trimmed text with every Hangul syllable replaced by its initial consonant, for name filters.
QString DivHan2(QStringView text);
