#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
    qsizetype indexOf(const QString& section, const QString& key) const;

    Encoding m_encoding;
    QString m_lineEnd;
    QList<Line> m_lines;
};

} // namespace platform
