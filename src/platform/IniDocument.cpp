#include "platform/IniDocument.h"

#include "platform/Cp949.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform {
namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

bool sameName(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isQuoted(const QString& value)
{
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

/// The value on one line, in quotes where reading would otherwise strip something from it.
QString storedForm(QString value)
{
    static const QRegularExpression lineBreak("\r\n?|\n");
    value.replace(lineBreak, " ");
    return isQuoted(value) || value != value.trimmed() ? '"' + value + '"' : value;
}

} // namespace

IniDocument::IniDocument(const QByteArray& bytes)
    : m_encoding(encodingOf(bytes))
    , m_lineEnd(bytes.contains('\n') && !bytes.contains("\r\n") ? "\n" : "\r\n")
{
    QStringList lines = decode(bytes).replace("\r\n", "\n").split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        m_lines.append(parseLine(line, m_lines.isEmpty() ? QString() : m_lines.last().section));
}

QByteArray IniDocument::toBytes() const
{
    QString text;
    for (const Line& line : m_lines)
        text += line.text + m_lineEnd;

    if (m_encoding != Encoding::Utf8WithMark) {
        const QByteArray bytes = m_encoding == Encoding::Cp949 ? toCp949(text) : text.toUtf8();
        if (decode(bytes) == text)
            return bytes;
    }
    return ByteOrderMark.toByteArray() + text.toUtf8();
}

bool IniDocument::canHold(const QString& section, const QString& key)
{
    static const QRegularExpression sectionName(R"(\A[^\]\r\n]+\z)");
    static const QRegularExpression keyName(R"(\A[^\[;=\r\n][^=\r\n]*\z)");
    return section == section.trimmed() && key == key.trimmed() && section.contains(sectionName)
           && key.contains(keyName);
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype index = indexOf(section, key);
    return index < 0 ? std::nullopt : std::optional(m_lines[index].value);
}

IniEntries IniDocument::entries(const QString& section) const
{
    IniEntries entries;
    for (const Line& line : m_lines) {
        if (!line.key.isEmpty() && sameName(line.section, section))
            entries.append({line.key, line.value});
    }
    return entries;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const qsizetype index = indexOf(section, key); index >= 0) {
        m_lines[index] = parseLine(m_lines[index].key + '=' + storedForm(value), section);
        return;
    }

    const auto last = std::find_if(m_lines.crbegin(), m_lines.crend(), [&](const Line& line) {
        return sameName(line.section, section) && (!line.key.isEmpty() || line.text.trimmed().startsWith('['));
    });
    qsizetype position = m_lines.crend() - last;
    if (position == 0) {
        m_lines.append(parseLine('[' + section + ']', {}));
        position = m_lines.size();
    }
    m_lines.insert(position, parseLine(key + '=' + storedForm(value), section));
}

void IniDocument::removeKey(const QString& section, const QString& key)
{
    for (qsizetype index = indexOf(section, key); index >= 0; index = indexOf(section, key))
        m_lines.removeAt(index);
}

void IniDocument::eraseSection(const QString& section)
{
    m_lines.removeIf([&](const Line& line) { return sameName(line.section, section); });
}

IniDocument::Encoding IniDocument::encodingOf(const QByteArray& bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        return Encoding::Utf8WithMark;

    // Some words in the code page, "치킨" for one, are valid UTF-8 too, but only as two-byte sequences.
    const bool hasLongSequence = std::ranges::any_of(bytes, [](char byte) { return uchar(byte) >= 0xE0; });
    return hasLongSequence && bytes.isValidUtf8() ? Encoding::Utf8 : Encoding::Cp949;
}

QString IniDocument::decode(const QByteArray& bytes)
{
    const Encoding encoding = encodingOf(bytes);
    if (encoding == Encoding::Cp949)
        return fromCp949(bytes);
    return QString::fromUtf8(QByteArrayView(bytes).sliced(encoding == Encoding::Utf8 ? 0 : ByteOrderMark.size()));
}

IniDocument::Line IniDocument::parseLine(const QString& text, const QString& currentSection)
{
    const QString content = text.trimmed();
    if (content.startsWith('['))
        return {.text = text, .section = content.sliced(1).section(']', 0, 0).trimmed()};

    const qsizetype equals = content.indexOf('=');
    if (content.startsWith(';') || equals < 0)
        return {.text = text, .section = currentSection};

    const QString value = content.sliced(equals + 1).trimmed();
    return {.text = text,
            .section = currentSection,
            .key = content.first(equals).trimmed(),
            .value = isQuoted(value) ? value.sliced(1, value.size() - 2) : value};
}

qsizetype IniDocument::indexOf(const QString& section, const QString& key) const
{
    const auto found = std::ranges::find_if(
        m_lines, [&](const Line& line) { return sameName(line.key, key) && sameName(line.section, section); });
    return found == m_lines.end() || key.isEmpty() ? -1 : found - m_lines.begin();
}

} // namespace platform
