#include "platform/IniDocument.h"

#include "platform/Cp949.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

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

} // namespace

IniDocument::IniDocument(const QByteArray& bytes)
    : m_encoding(bytes.startsWith(ByteOrderMark) ? std::optional(Encoding::Utf8WithMark) : std::nullopt)
    , m_lineEnd("\r\n")
    , m_bytes(m_encoding ? bytes.sliced(ByteOrderMark.size()) : bytes)
{
}

const IniHeaders& IniDocument::headers() const
{
    if (m_headers)
        return *m_headers;
    // A file of bare line feeds whose last line is ended here keeps them, even when its last byte is a carriage return,
    // which that line feed follows.
    bool endedWithBareLineFeed = false;
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n')) {
        m_lineEnd = m_bytes.contains('\n') && !m_bytes.contains("\r\n") ? "\n" : "\r\n";
        m_bytes += m_lineEnd.toLatin1();
        m_isAsRead = false;
        endedWithBareLineFeed = m_lineEnd == "\n";
    }
    // Lines are written back with one kind of line end, so they are read so too.
    if (!findHeaders() && !endedWithBareLineFeed) {
        m_bytes.replace("\r\n", "\n").replace("\n", "\r\n");
        m_isAsRead = false;
        findHeaders();
    }
    if (endedWithBareLineFeed)
        m_lineEnd = "\n";
    return *m_headers;
}

// The same look tells the kinds of line end; false when there are both.
bool IniDocument::findHeaders() const
{
    const IniHeaders& headers =
        m_headers.emplace(findIniHeaders(m_bytes, [this](qsizetype bracket) { return headerAt(bracket); }));
    m_lineEnd = headers.hasBareLineFeed && !headers.hasCrLineFeed ? "\n" : "\r\n";
    return !headers.hasBareLineFeed || !headers.hasCrLineFeed;
}

std::optional<qsizetype> IniDocument::headerAt(qsizetype bracket) const
{
    qsizetype start = bracket;
    const QByteArray& bytes = m_bytes; // read only: a shared buffer is not copied
    while (start > 0 && bytes[start - 1] != '\n') {
        const char byte = bytes[start - 1];
        if (uchar(byte) >= 0x80) {
            // A blank outside ASCII, such as an ideographic space, is read to be known.
            start = m_bytes.lastIndexOf('\n', start - 1) + 1;
            const QByteArrayView before = QByteArrayView(m_bytes).sliced(start, bracket - start);
            return decodeAs(before).trimmed().isEmpty() ? std::optional(start) : std::nullopt;
        }
        if (!isAsciiBlank(byte))
            return std::nullopt;
        --start;
    }
    return start;
}

IniDocument::Block IniDocument::describe(qsizetype index) const
{
    const IniHeaders& all = headers();
    const qsizetype count = all.count();
    Block block{.start = index == 0 ? 0 : all.startOf(index - 1),
                .end = index < count ? all.startOf(index) : m_bytes.size(),
                .hasHeader = index > 0};
    if (index == 0)
        return block;
    const QByteArrayView bytes(m_bytes);
    const qsizetype bracket = m_bytes.indexOf('[', block.start);
    const qsizetype end = m_bytes.indexOf('\n', bracket) + 1;
    if (const QByteArrayView content = trimmedAscii(bytes.sliced(bracket, end - bracket)); isAscii(content)) {
        QByteArrayView name = content.sliced(1);
        name = trimmedAscii(name.first(name.contains(']') ? name.indexOf(']') : name.size()));
        block.hasPlainName = isAscii(bytes.sliced(block.start, bracket - block.start));
        block.nameStart = name.data() - m_bytes.constData();
        block.nameSize = name.size();
    }
    return block;
}

IniDocument::Block& IniDocument::block(qsizetype index) const
{
    if (const auto known = m_blocks.find(index); known != m_blocks.end())
        return known->second;
    return m_blocks.emplace(index, describe(index)).first->second;
}

QByteArray IniDocument::toBytes() const
{
    headers();
    // The bytes between two changed blocks are copied as they are.
    QByteArray bytes;
    bytes.reserve(m_bytes.size());
    bool isFaithful = true;
    qsizetype copied = 0;
    for (const auto& [index, block] : m_blocks) {
        if (!block.isChanged)
            continue;
        const auto content = encoded(textOf(block));
        isFaithful = content.has_value();
        if (!isFaithful)
            break;
        bytes += QByteArrayView(m_bytes).sliced(copied, block.start - copied);
        bytes += *content;
        copied = block.end;
    }
    if (isFaithful)
        bytes += QByteArrayView(m_bytes).sliced(copied);

    if (encoding() == Encoding::Utf8WithMark)
        return ByteOrderMark.toByteArray() + bytes;
    // It must be read back as it was written.
    if (isFaithful && (isAscii(bytes) || encodingOf(bytes) == encoding()))
        return bytes;
    QString text;
    copied = 0;
    for (const auto& [index, block] : m_blocks) {
        if (!block.isChanged)
            continue;
        text += decodeAs(QByteArrayView(m_bytes).sliced(copied, block.start - copied));
        text += textOf(block);
        copied = block.end;
    }
    text += decodeAs(QByteArrayView(m_bytes).sliced(copied));
    return ByteOrderMark.toByteArray() + text.toUtf8();
}

void IniDocument::index() const
{
    headers();
}

bool IniDocument::isAsRead() const
{
    headers();
    return m_isAsRead && std::ranges::all_of(m_blocks, [this](const auto& known) {
               const Block& block = known.second;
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
    return found ? std::optional(linesOf(block(found->first))[found->second].value) : std::nullopt;
}

IniEntries IniDocument::entries(const QString& section) const
{
    IniEntries entries;
    for (const qsizetype block : blocksOf(section)) {
        for (const Line& line : linesOf(this->block(block))) {
            if (!line.key.isEmpty())
                entries.append({line.key, line.value});
        }
    }
    return entries;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (const auto found = find(section, key)) {
        Block& block = this->block(found->first);
        Line& line = linesOf(block)[found->second];
        line = parseLine(line.key + '=' + storedForm(value), section);
        block.isChanged = true;
        return;
    }

    // After the last key or header of the section.
    const QList<qsizetype>& blocks = blocksOf(section);
    for (auto index = blocks.crbegin(); index != blocks.crend(); ++index) {
        Block& block = this->block(*index);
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
        Block& block = this->block(index);
        if (linesOf(block).removeIf([&](const Line& line) { return sameName(line.key, key); }) > 0)
            block.isChanged = true;
    }
}

// The first header stays, unwritten while it has no keys, so that a section written anew keeps its place.
void IniDocument::eraseSection(const QString& section)
{
    const QList<qsizetype> blocks = blocksOf(section);
    const auto first = std::ranges::find_if(blocks, [&](qsizetype index) { return block(index).hasHeader; });
    for (const qsizetype index : blocks) {
        Block& block = this->block(index);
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

IniDocument::Encoding IniDocument::encoding() const
{
    if (!m_encoding)
        m_encoding = encodingOf(m_bytes);
    return *m_encoding;
}

// ASCII reads alike in every encoding, so it settles none.
QString IniDocument::decodeAs(QByteArrayView bytes) const
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return encoding() == Encoding::Cp949 ? fromCp949(bytes) : QString::fromUtf8(bytes);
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
    m_blocks.emplace(1 + headers().count() + m_addedBlocks++, std::move(block));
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
    if (const QList<Line>& lines = linesOf(block); !lines.isEmpty())
        return lines.first().section;
    // An erased block without its header line is still named by the header in the file, as a plain name is.
    const QByteArrayView bytes = bytesOf(block);
    return parseLine(decodeAs(bytes.first(bytes.indexOf('\n') + 1)), {}).section;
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
    const quint32 mark = isPlain ? IniHeaders::nameMark(section.toLatin1()) : IniHeaders::UnknownMark;
    const IniHeaders& all = headers();
    QList<qsizetype> blocks;
    if (section.isEmpty())
        blocks.append(0); // the lines before the first header
    // A block that is not the section's is looked at without being kept.
    const auto look = [&](qsizetype header) {
        const auto known = m_blocks.find(header + 1);
        if (known != m_blocks.end() ? isNamed(known->second, section, isPlain)
                                    : isNamed(describe(header + 1), section, isPlain))
            blocks.append(header + 1);
    };
    if (mark == IniHeaders::UnknownMark) {
        for (qsizetype header = 0; header < all.count(); ++header)
            look(header);
    } else {
        std::vector<qsizetype> candidates = all.unread;
        for (quint32 next = all.lasts[mark & (all.lasts.size() - 1)]; next != 0; next = all.chains[next - 1])
            candidates.push_back(next - 1);
        std::ranges::sort(candidates);
        for (const qsizetype header : candidates)
            look(header);
    }
    for (qsizetype added = 0; added < m_addedBlocks; ++added) {
        if (isNamed(block(1 + all.count() + added), section, isPlain))
            blocks.append(1 + all.count() + added);
    }
    return *m_sections.insert(name, blocks);
}

std::optional<std::pair<qsizetype, qsizetype>> IniDocument::find(const QString& section, const QString& key) const
{
    if (key.isEmpty())
        return std::nullopt;
    for (const qsizetype block : blocksOf(section)) {
        const QList<Line>& lines = linesOf(this->block(block));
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
    if (std::ranges::all_of(text, [](QChar letter) { return letter.unicode() < 0x80; }))
        return text.toLatin1();
    if (encoding() != Encoding::Cp949)
        return text.toUtf8();
    QByteArray bytes = toCp949(text);
    return fromCp949(bytes) == text ? std::optional(bytes) : std::nullopt;
}

} // namespace platform
