#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <list>
#include <optional>
#include <utility>

namespace platform {

/// Keys with their values, in the order of the file.
using IniEntries = QList<std::pair<QString, QString>>;

/// The content of an IniFile. Lines that nobody changes are written back as they were read.
class IniDocument {
public:
    explicit IniDocument(const QByteArray& bytes = {});
    QByteArray toBytes() const;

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

    static Encoding encodingOf(const QByteArray& bytes);
    static QString decode(const QByteArray& bytes);
    static Line parseLine(const QString& text, const QString& currentSection);
    using Lines = std::list<Line>; // so that a line stays where it is while others come and go
    using LineIt = Lines::iterator;

    /// Where the keys and the sections are, built when first asked. A copy starts without, since it points elsewhere.
    struct Index {
        QHash<QString, LineIt> keys;        ///< The first line of each key.
        QHash<QString, LineIt> sectionEnds; ///< The last header or key of each section.

        Index() = default;
        Index(const Index&) {}
        Index(Index&&) = default;
        Index& operator=(const Index&) { return *this = Index(); }
        Index& operator=(Index&&) = default;
        ~Index() = default;
    };

    std::optional<LineIt> find(const QString& section, const QString& key) const;
    const Index& index() const;
    static QString nameKey(const QString& name);
    static QString nameKey(const QString& section, const QString& key);

    Encoding m_encoding;
    QString m_lineEnd;
    mutable Lines m_lines;
    mutable std::optional<Index> m_index;
};

} // namespace platform
