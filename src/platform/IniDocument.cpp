#include "platform/IniDocument.h"

#include "platform/Cp949.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";
constexpr quint32 UnknownMark = 0xFFFFFFFF; // a name that must be read to be known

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

bool isAsciiBlank(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

QByteArrayView trimmedAscii(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isAsciiBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isAsciiBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

bool isLongLead(char byte)
{
    return uchar(byte) >= 0xE0;
}

bool isAscii(QByteArrayView bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; });
}

/// Whether a byte of 0xE0 or more is there, which in UTF-8 begins a sequence of three or four bytes.
bool hasLongSequence(QByteArrayView bytes)
{
    constexpr quint64 HighBits = 0x8080808080808080;
    qsizetype index = 0;
    for (; index + 8 <= bytes.size(); index += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + index, sizeof word);
        if ((word & HighBits) != 0 && std::ranges::any_of(bytes.sliced(index, 8), isLongLead))
            return true;
    }
    return std::ranges::any_of(bytes.sliced(index), isLongLead);
}

bool hasBareLineFeed(QByteArrayView bytes)
{
    for (qsizetype feed = bytes.indexOf('\n'); feed >= 0; feed = bytes.indexOf('\n', feed + 1)) {
        if (feed == 0 || bytes[feed - 1] != '\r')
            return true;
    }
    return false;
}

} // namespace

IniDocument::IniDocument(const QByteArray& bytes)
    : m_encoding(encodingOf(bytes))
    , m_lineEnd(bytes.contains('\n') && !bytes.contains("\r\n") ? "\n" : "\r\n")
    , m_bytes(m_encoding == Encoding::Utf8WithMark ? bytes.sliced(ByteOrderMark.size()) : bytes)
{
    // Lines are written back with one kind of line end, so they are read so too.
    if (m_lineEnd == "\r\n" && hasBareLineFeed(m_bytes)) {
        m_bytes.replace("\r\n", "\n").replace("\n", "\r\n");
        m_isAsRead = false;
    }
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n')) {
        m_bytes += m_lineEnd.toLatin1();
        m_isAsRead = false;
    }
    cut();
}

// The marks of a line are ASCII, and no byte of a longer character is ASCII in either encoding. So a header is found
// by its bracket, with nothing but blanks before it on its line.
void IniDocument::cut()
{
    m_blocks.reserve(m_bytes.count('[') + 1);
    m_nameMarks.reserve(m_blocks.capacity());
    addBlock({});
    const QByteArrayView bytes(m_bytes);
    for (qsizetype bracket = m_bytes.indexOf('['); bracket >= 0; bracket = m_bytes.indexOf('[', bracket + 1)) {
        const qsizetype start = bracket == 0 ? 0 : m_bytes.lastIndexOf('\n', bracket - 1) + 1;
        const QByteArrayView before = bytes.sliced(start, bracket - start);
        if (!trimmedAscii(before).isEmpty() && (isAscii(before) || !decodeAs(before).trimmed().isEmpty()))
            continue;

        const qsizetype end = m_bytes.indexOf('\n', bracket) + 1;
        m_blocks.last().end = start;
        Block block{.start = start, .hasHeader = true};
        if (const QByteArrayView content = trimmedAscii(bytes.sliced(bracket, end - bracket)); isAscii(content)) {
            QByteArrayView name = content.sliced(1);
            name = trimmedAscii(name.first(name.contains(']') ? name.indexOf(']') : name.size()));
            block.hasPlainName = isAscii(before);
            block.nameStart = name.data() - m_bytes.constData();
            block.nameSize = name.size();
        }
        addBlock(block);
        bracket = end - 1;
    }
    m_blocks.last().end = m_bytes.size();
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(m_bytes.size());
    bool isFaithful = true;
    for (const Block& block : m_blocks) {
        const auto content = block.isChanged ? encoded(textOf(block)) : std::optional(bytesOf(block).toByteArray());
        isFaithful = isFaithful && content;
        if (!isFaithful)
            break;
        bytes += *content;
    }

    if (m_encoding == Encoding::Utf8WithMark)
        return ByteOrderMark.toByteArray() + bytes;
    // It must be read back as it was written.
    if (isFaithful && (encodingOf(bytes) == m_encoding || isAscii(bytes)))
        return bytes;
    QString text;
    for (const Block& block : m_blocks)
        text += textOf(block);
    return ByteOrderMark.toByteArray() + text.toUtf8();
}

bool IniDocument::isAsRead() const
{
    return m_isAsRead && std::ranges::all_of(m_blocks, [this](const Block& block) {
               return !block.isChanged || encoded(textOf(block)) == bytesOf(block);
           });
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
    const auto found = find(section, key);
    return found ? std::optional(linesOf(m_blocks[found->first])[found->second].value) : std::nullopt;
}

IniEntries IniDocument::entries(const QString& section) const
{
    IniEntries entries;
    for (const qsizetype block : blocksOf(section)) {
        for (const Line& line : linesOf(m_blocks[block])) {
            if (!line.key.isEmpty())
                entries.append({line.key, line.value});
        }
    }
    return entries;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const auto found = find(section, key)) {
        Block& block = m_blocks[found->first];
        Line& line = linesOf(block)[found->second];
        line = parseLine(line.key + '=' + storedForm(value), section);
        block.isChanged = true;
        return;
    }

    // After the last key or header of the section.
    const QList<qsizetype>& blocks = blocksOf(section);
    for (auto index = blocks.crbegin(); index != blocks.crend(); ++index) {
        Block& block = m_blocks[*index];
        QList<Line>& lines = linesOf(block);
        const auto last = std::find_if(lines.crbegin(), lines.crend(), [](const Line& line) {
            return !line.key.isEmpty() || line.text.trimmed().startsWith('[');
        });
        if (last != lines.crend()) {
            lines.insert(lines.crend() - last, parseLine(key + '=' + storedForm(value), section));
            block.isChanged = true;
            return;
        }
    }
    addBlock(Block{
        .start = m_bytes.size(),
        .end = m_bytes.size(),
        .hasHeader = true,
        .isChanged = true,
        .lines = QList<Line>{parseLine('[' + section + ']', {}), parseLine(key + '=' + storedForm(value), section)}});
    m_sections.clear();
}

void IniDocument::removeKey(const QString& section, const QString& key)
{
    if (key.isEmpty())
        return;
    for (const qsizetype index : blocksOf(section)) {
        Block& block = m_blocks[index];
        if (linesOf(block).removeIf([&](const Line& line) { return sameName(line.key, key); }) > 0)
            block.isChanged = true;
    }
}

// The first header stays, unwritten while it has no keys, so that a section written anew keeps its place.
void IniDocument::eraseSection(const QString& section)
{
    const QList<qsizetype> blocks = blocksOf(section);
    const auto first = std::ranges::find_if(blocks, [&](qsizetype index) { return m_blocks[index].hasHeader; });
    for (const qsizetype index : blocks) {
        Block& block = m_blocks[index];
        QList<Line>& lines = linesOf(block);
        lines.erase(lines.begin() + (first != blocks.end() && index == *first ? 1 : 0), lines.end());
        block.isChanged = true;
        block.isErased = true;
    }
}

IniDocument::Encoding IniDocument::encodingOf(const QByteArray& bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        return Encoding::Utf8WithMark;

    // Some words in the code page, "치킨" for one, are valid UTF-8 too, but only as two-byte sequences. Text in the
    // code page is seldom valid UTF-8 for long, so that test comes first.
    return bytes.isValidUtf8() && hasLongSequence(bytes) ? Encoding::Utf8 : Encoding::Cp949;
}

QString IniDocument::decodeAs(QByteArrayView bytes) const
{
    return m_encoding == Encoding::Cp949 ? fromCp949(bytes) : QString::fromUtf8(bytes);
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

void IniDocument::addBlock(Block block)
{
    if (block.hasPlainName)
        m_nameMarks.append(nameMark(QByteArrayView(m_bytes).sliced(block.nameStart, block.nameSize)));
    else
        m_nameMarks.append(block.hasHeader ? UnknownMark : nameMark({}));
    m_blocks.append(std::move(block));
}

/// Its size and its first and last letters, which two ASCII names that differ only in case share.
quint32 IniDocument::nameMark(QByteArrayView name)
{
    if (name.isEmpty())
        return 0;
    const auto lower = [](char letter) { return quint32(uchar(letter | (letter >= 'A' && letter <= 'Z' ? 0x20 : 0))); };
    return quint32(std::min(name.size(), qsizetype(0xFFFF))) << 16 | lower(name.front()) << 8 | lower(name.back());
}

QByteArrayView IniDocument::bytesOf(const Block& block) const
{
    return QByteArrayView(m_bytes).sliced(block.start, block.end - block.start);
}

QString IniDocument::nameOf(const Block& block) const
{
    if (!block.hasHeader)
        return {};
    if (block.hasPlainName)
        return QString::fromLatin1(m_bytes.sliced(block.nameStart, block.nameSize));
    return linesOf(block).first().section;
}

bool IniDocument::isNamed(const Block& block, const QString& section) const
{
    const bool isPlain = std::ranges::all_of(section, [](QChar letter) { return letter.unicode() < 0x80; });
    return isNamed(block, section, isPlain);
}

bool IniDocument::isNamed(const Block& block, const QString& section, bool isPlain) const
{
    if (block.hasPlainName && isPlain) {
        const QByteArrayView name = QByteArrayView(m_bytes).sliced(block.nameStart, block.nameSize);
        return name.size() == section.size() && QLatin1String(name).compare(section, Qt::CaseInsensitive) == 0;
    }
    return sameName(nameOf(block), section);
}

QList<IniDocument::Line>& IniDocument::linesOf(const Block& block) const
{
    if (!block.lines) {
        QStringList texts = decodeAs(bytesOf(block)).replace("\r\n", "\n").split('\n');
        if (!texts.isEmpty() && texts.last().isEmpty())
            texts.removeLast();
        QList<Line>& lines = block.lines.emplace();
        lines.reserve(texts.size());
        for (const QString& text : texts)
            lines.append(parseLine(text, lines.isEmpty() ? QString() : lines.last().section));
    }
    return *block.lines;
}

const QList<qsizetype>& IniDocument::blocksOf(const QString& section) const
{
    const QString name = section.toCaseFolded();
    if (const auto cached = m_sections.constFind(name); cached != m_sections.constEnd())
        return *cached;
    const bool isPlain = std::ranges::all_of(section, [](QChar letter) { return letter.unicode() < 0x80; });
    const quint32 mark = isPlain ? nameMark(section.toLatin1()) : UnknownMark;
    QList<qsizetype> blocks;
    for (qsizetype index = 0; index < m_nameMarks.size(); ++index) {
        const quint32 blockMark = m_nameMarks[index];
        if ((blockMark == mark || blockMark == UnknownMark || mark == UnknownMark)
            && isNamed(m_blocks[index], section, isPlain))
            blocks.append(index);
    }
    return *m_sections.insert(name, blocks);
}

std::optional<std::pair<qsizetype, qsizetype>> IniDocument::find(const QString& section, const QString& key) const
{
    if (key.isEmpty())
        return std::nullopt;
    for (const qsizetype block : blocksOf(section)) {
        const QList<Line>& lines = linesOf(m_blocks[block]);
        const auto line = std::ranges::find_if(lines, [&](const Line& line) { return sameName(line.key, key); });
        if (line != lines.end())
            return std::pair(block, line - lines.begin());
    }
    return std::nullopt;
}

QString IniDocument::textOf(const Block& block) const
{
    if (!block.lines)
        return decodeAs(bytesOf(block));
    if (block.isErased && std::ranges::all_of(*block.lines, [](const Line& line) { return line.key.isEmpty(); }))
        return {};
    QString text;
    for (const Line& line : *block.lines)
        text += line.text + m_lineEnd;
    return text;
}

std::optional<QByteArray> IniDocument::encoded(const QString& text) const
{
    if (m_encoding != Encoding::Cp949)
        return text.toUtf8();
    QByteArray bytes = toCp949(text);
    return fromCp949(bytes) == text ? std::optional(bytes) : std::nullopt;
}

} // namespace platform
