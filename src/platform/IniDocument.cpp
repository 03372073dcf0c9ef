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
        m_lines.push_back(parseLine(line, m_lines.empty() ? QString() : m_lines.back().section));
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
    const auto line = find(section, key);
    return line ? std::optional((*line)->value) : std::nullopt;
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
    if (const auto line = find(section, key)) {
        **line = parseLine((*line)->key + '=' + storedForm(value), section);
        return;
    }

    index();
    auto& [keys, sectionEnds] = *m_index;
    auto end = sectionEnds.find(nameKey(section));
    if (end == sectionEnds.end()) {
        m_lines.push_back(parseLine('[' + section + ']', {}));
        end = sectionEnds.insert(nameKey(section), std::prev(m_lines.end()));
    }
    *end = m_lines.insert(std::next(*end), parseLine(key + '=' + storedForm(value), section));
    keys.insert(nameKey(section, key), *end);
}

void IniDocument::removeKey(const QString& section, const QString& key)
{
    const auto sameKey = [&](const Line& line) { return sameName(line.key, key) && sameName(line.section, section); };
    if (!key.isEmpty() && m_lines.remove_if(sameKey) > 0)
        m_index.reset();
}

void IniDocument::eraseSection(const QString& section)
{
    if (m_lines.remove_if([&](const Line& line) { return sameName(line.section, section); }) > 0)
        m_index.reset();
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

std::optional<IniDocument::LineIt> IniDocument::find(const QString& section, const QString& key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const auto& keys = index().keys;
    const auto line = keys.constFind(nameKey(section, key));
    return line == keys.constEnd() ? std::nullopt : std::optional(*line);
}

const IniDocument::Index& IniDocument::index() const
{
    if (m_index)
        return *m_index;
    auto& [keys, sectionEnds] = m_index.emplace();
    keys.reserve(qsizetype(m_lines.size()));
    for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
        const bool isHeader = line->key.isEmpty() && line->text.trimmed().startsWith('[');
        if (!line->key.isEmpty() && !keys.contains(nameKey(line->section, line->key)))
            keys.insert(nameKey(line->section, line->key), line);
        if (isHeader || !line->key.isEmpty())
            sectionEnds.insert(nameKey(line->section), line);
    }
    return *m_index;
}

QString IniDocument::nameKey(const QString& name)
{
    return name.toCaseFolded();
}

QString IniDocument::nameKey(const QString& section, const QString& key)
{
    return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

} // namespace platform
