#pragma once

#include "platform/IniHeaders.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

/// Keys with their values, in the order of the file.
using IniEntries = QList<std::pair<QString, QString>>;

/// The content of an IniFile. Lines that nobody changes are written back as they were read.
///
/// A large file costs little: its line ends are settled and its headers found in one look at its bytes when it is
/// first used, a section is read into lines only when it is asked for, and one that nobody changed is written back as
/// its bytes. Its encoding is settled only when text outside ASCII must be read or written.
class IniDocument {
public:
    explicit IniDocument(const QByteArray& bytes = {});
    QByteArray toBytes() const;

    /// Does now the look at the bytes that the first read of a value would do.
    void index() const;

    /// Whether toBytes would give back the bytes that it was made of.
    bool isAsRead() const;

    /// False for names that would be read back as something else, such as a key with "=" or a line break.
    static bool canHold(const QString& section, const QString& key);

    std::optional<QString> value(const QString& section, const QString& key) const;
    IniEntries entries(const QString& section) const;

    void setValue(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

private:
    enum class Encoding { Cp949, Utf8, Utf8WithMark };

    struct Line {
        QString text;
        QString section;
        QString key; ///< Empty for a section header, a comment, a blank line and anything unreadable.
        QString value;
    };

    /// A header with the lines up to the next one; the first block holds the lines before any header.
    struct Block {
        qsizetype start = 0; ///< Its bytes in the file, line ends included.
        qsizetype end = 0;
        bool hasHeader = false;
        bool hasPlainName = false; ///< Whether the name is ASCII and lies at nameStart.
        qsizetype nameStart = 0;
        qsizetype nameSize = 0;
        bool isChanged = false;
        bool isErased = false;                    ///< Its lines were erased; a header that stays alone is not written.
        mutable std::optional<QList<Line>> lines; ///< Read when first needed.
    };

    static Encoding encodingOf(const QByteArray& bytes);
    Encoding encoding() const;
    QString decodeAs(QByteArrayView bytes) const;
    static Line parseLine(const QString& text, const QString& currentSection);

    /// Settles the line ends, which the headers' places depend on, and finds the headers.
    const IniHeaders& headers() const;
    bool findHeaders() const;
    std::optional<qsizetype> headerAt(qsizetype bracket) const;
    Block describe(qsizetype index) const;
    Block& block(qsizetype index) const;
    void addBlock(Block block);
    QByteArrayView bytesOf(const Block& block) const;
    QString nameOf(const Block& block) const;
    bool isNamed(const Block& block, const QString& section, bool isPlain) const;
    QList<Line>& linesOf(const Block& block) const;

    /// The blocks of the section, in the file's order.
    const QList<qsizetype>& blocksOf(const QString& section) const;
    std::optional<std::pair<qsizetype, qsizetype>> find(const QString& section, const QString& key) const;

    QString textOf(const Block& block) const;
    std::optional<QByteArray> encoded(const QString& text) const;

    mutable std::optional<Encoding> m_encoding; ///< Settled when first needed.
    mutable QString m_lineEnd;
    mutable QByteArray m_bytes; ///< The file without its byte order mark and, once settled, with one kind of line end.
    mutable bool m_isAsRead = true; ///< Whether m_bytes are the file's as they were, but for the mark.
    mutable std::optional<IniHeaders> m_headers;
    /// The blocks looked at so far, by their place: 0 holds the lines before the first header, n the n-th header
    /// with its lines, and those past the file's headers were added.
    mutable std::map<qsizetype, Block> m_blocks;
    qsizetype m_addedBlocks = 0;
    mutable QHash<QString, QList<qsizetype>> m_sections; ///< The blocks of each section asked for so far.
};

} // namespace platform
