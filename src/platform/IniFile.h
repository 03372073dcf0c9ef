#pragma once

#include "platform/Files.h"
#include "platform/IniDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <variant>

namespace platform {

/// A settings file. Names of sections and keys are case-blind; unknown keys, comments and order are kept.
///
/// Every read sees what other objects and processes wrote, and every write replaces the file in one step. The file is
/// parsed once and again only when it changed on disk, so that a read costs a look at the file's stamp. The file is
/// in code page 949 unless it was UTF-8 or a value needs UTF-8. Nothing throws: a write that fails returns false.
/// A file that is there but cannot be read is never written over, since what this object holds of it is not all of it.
class IniFile {
public:
    using Log = std::function<void(const QString& line)>;

    /// Where every IniFile tells of a write that it refused.
    static void logRefusalsTo(Log log);

    /// Collects the writes made during its life and stores them as one. Reads of the same IniFile see them at once.
    class Batch {
    public:
        explicit Batch(IniFile& file);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

        /// Stores the writes now, for a caller that wants to know whether that worked.
        bool commit();

    private:
        IniFile& m_file;
    };

    explicit IniFile(QString path);
    ~IniFile();
    Q_DISABLE_COPY_MOVE(IniFile)

    /// Reads the file on a thread of its own, so that the first read of a large file finds it done. That read still
    /// sees the file as it is then: a file that changed meanwhile is read again.
    void readAhead();

    const QString& path() const { return m_path; }
    bool exists() const;

    bool contains(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;

    /// The fallback also stands in for a value that is no number.
    int readInt(const QString& section, const QString& key, int fallback) const;
    IniEntries entries(const QString& section) const;

    /// Each line break in the value is stored as a blank.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInt(const QString& section, const QString& key, int value);
    bool removeKey(const QString& section, const QString& key);
    bool eraseSection(const QString& section);

private:
    using Edit = std::function<void(IniDocument&)>;

    struct Reading {
        std::optional<FileStamp> stamp;
        bool isRead = false; ///< False when the file could not be read.
        IniDocument document;
    };

    const IniDocument& document() const;
    bool apply(Edit edit);
    bool store();

    QString m_path;
    int m_openBatches = 0;
    QList<Edit> m_unstoredEdits;
    struct NotParsed {
        bool operator==(const NotParsed&) const = default;
    };
    /// Of the file as last parsed; nothing when it was missing. NotParsed also after a failed read, to try again.
    mutable std::variant<NotParsed, std::optional<FileStamp>> m_parsedStamp;
    mutable IniDocument m_document;      ///< The file as last parsed or stored, with m_unstoredEdits applied.
    mutable bool m_isUnreadable = false; ///< The file was there at the last look but could not be read.
    mutable std::future<Reading> m_readAhead;
};

} // namespace platform
