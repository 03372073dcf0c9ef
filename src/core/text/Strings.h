#pragma once

#include <QStringList>

#include <cstring>
#include <optional>

/// Follows every request parameter and every field of a reply row.
inline constexpr QChar GS_SEP = u'│';

/// The text without the white space around it, as QStringView::trimmed() gives it. Fields mostly have none, which is
/// told from their first and last characters without a call.
inline QStringView trimmedView(QStringView text)
{
    const auto bare = [](QChar c) { return c.unicode() > u' ' && (c.unicode() < 0x7F || !c.isSpace()); };
    return text.isEmpty() || (bare(text.front()) && bare(text.back())) ? text : text.trimmed();
}

/// Whether the texts hold the same characters, told by their bytes: for long texts, such as reply rows, that are mostly
/// the same or the very same.
inline bool sameCharacters(QStringView text, QStringView other)
{
    return text.size() == other.size()
           && (text.data() == other.data()
               || std::memcmp(text.data(), other.data(), static_cast<size_t>(text.size()) * sizeof(QChar)) == 0);
}

/// The pieces between the delimiters. A final delimiter adds no empty piece; an empty text is one empty piece.
QStringList SplitList(QChar delimiter, const QString& text);
void SplitIntoList(QChar delimiter, const QString& text, QStringList& list);

/// SplitList after JsonUnescape.
QStringList SplitRow(QChar delimiter, const QString& text);

/// SplitList after all spaces are removed; a blank text or delimiter gives no piece.
QStringList SplitNoSpace(const QString& text, QChar delimiter);

/// Where the part stands in the text when the spaces of both are removed, counted from 1; 0 when it does not.
qsizetype PosNoSpace(QString part, QString text);

/// Writes double quotes and backslashes as the entities that the server expects.
QString JsonEscape(QString text);
QString JsonUnescape(QString text);
QString XmlEscape(QString text);

QString RemoveDash(QString text);
QString OnlyDigits(QStringView text);

/// Removes the characters that a file name cannot hold, and turns square brackets into round ones.
QString CleanFileName(QString name);

struct FilePath {
    QString folder; // with its final separator
    QString fileName;
};

/// Splits at the last separator that does not end the path; both parts are empty when there is none.
FilePath SplitFilePath(const QString& path);

/// The longest beginning of the text whose UTF-8 form fits.
QString CutUtf8(const QString& text, qsizetype maxBytes);

/// Pads to a width in code page 949 bytes; a longer text is not cut. PadRight trims the text first.
QString PadLeft(const QString& text, QChar pad, qsizetype width);
QString PadRight(const QString& text, qsizetype width, QChar pad = u' ');

/// The number in the text, or the fallback when the text is no number.
int toInt(QStringView text, int fallback = 0);
qint64 toInt64(QStringView text, qint64 fallback = 0);
double toDouble(QStringView text, double fallback = 0);

/// Whether the text holds the part, whatever the case of either: text.contains(part, Qt::CaseInsensitive), quicker
/// for a part whose characters have no case, such as Hangul, digits or blanks.
bool containsIgnoringCase(QStringView text, QStringView part);

/// The characters of texts in 64 bits, as containsIgnoringCase() compares them, so that a search over many texts reads
/// only those that may hold the part. Each digit and each Hangul consonant has a bit of its own; the other characters
/// share the rest.
class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(QStringView text) { add(text); }

    void add(QStringView text);

    /// A part read once, to be sought in many sets.
    class Part {
    public:
        explicit Part(QStringView part = {});

    private:
        friend class CharacterSet;
        quint64 m_bits = 0;
        std::optional<bool> m_whenAllHeld; ///< What a set that holds all its bits can tell.
    };

    /// False when none of the texts holds the part, true when one of them does; none when that must be read in the
    /// texts themselves.
    std::optional<bool> holds(QStringView part) const { return holds(Part(part)); }
    std::optional<bool> holds(const Part& part) const
    {
        return (m_bits & part.m_bits) == part.m_bits ? part.m_whenAllHeld : std::optional(false);
    }

    bool operator==(const CharacterSet&) const = default;

private:
    quint64 m_bits = 0;
};
