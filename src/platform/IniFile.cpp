#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/IoError.h"

#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <system_error>
#include <utility>

using namespace std::chrono_literals;

namespace platform {

namespace {

IniFile::Log& refusalLog()
{
    static IniFile::Log log;
    return log;
}

} // namespace

void IniFile::logRefusalsTo(Log log)
{
    refusalLog() = std::move(log);
}

IniFile::Batch::Batch(IniFile& file)
    : m_file(file)
{
    ++m_file.m_openBatches;
}

IniFile::Batch::~Batch()
{
    if (--m_file.m_openBatches == 0)
        m_file.store();
}

bool IniFile::Batch::commit()
{
    return m_file.store();
}

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile::~IniFile() = default;

void IniFile::readAhead()
{
    const auto read = [path = m_path] {
        Reading reading{.stamp = fileStamp(path), .isRead = false, .document = IniDocument()};
        {
            const std::optional<QByteArray> content = reading.stamp ? readFile(path) : QByteArray();
            reading.isRead = content.has_value();
            reading.document = IniDocument(content.value_or(QByteArray()));
        }
        // The document alone holds the bytes now, so that settling them copies nothing.
        reading.document.index();
        return reading;
    };
    try {
        m_readAhead = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // Without a thread the file is read at the first look, as it always could be.
    }
}

bool IniFile::exists() const
{
    return QFileInfo::exists(m_path);
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return document().value(section, key).has_value();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    return document().value(section, key).value_or(fallback);
}

int IniFile::readInt(const QString& section, const QString& key, int fallback) const
{
    bool isNumber = false;
    const int value = readString(section, key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

IniEntries IniFile::entries(const QString& section) const
{
    return document().entries(section);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    return IniDocument::canHold(section, key)
           && apply([=](IniDocument& document) { document.setValue(section, key, value); });
}

bool IniFile::writeInt(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    return apply([=](IniDocument& document) { document.removeKey(section, key); });
}

bool IniFile::eraseSection(const QString& section)
{
    return apply([=](IniDocument& document) { document.eraseSection(section); });
}

const IniDocument& IniFile::document() const
{
    // The stamp holds the file's identity too, which every replacement changes however quick it is.
    const std::optional<FileStamp> stamp = fileStamp(m_path);
    if (m_readAhead.valid()) {
        // A file that could not be read is tried again below, as at any other read.
        Reading reading = m_readAhead.get();
        if (reading.isRead && reading.stamp == stamp) {
            m_isUnreadable = false;
            m_parsedStamp = stamp;
            m_document = std::move(reading.document);
            for (const Edit& edit : m_unstoredEdits)
                edit(m_document);
        }
    }
    if (m_parsedStamp != decltype(m_parsedStamp)(stamp)) {
        const std::optional<QByteArray> content = stamp ? readFile(m_path) : QByteArray();
        m_isUnreadable = !content;
        m_parsedStamp = content ? decltype(m_parsedStamp)(stamp) : NotParsed{};
        m_document = IniDocument(content.value_or(QByteArray()));
        for (const Edit& edit : m_unstoredEdits)
            edit(m_document);
    }
    return m_document;
}

bool IniFile::apply(Edit edit)
{
    edit(m_document);
    m_unstoredEdits.append(std::move(edit));
    return m_openBatches > 0 || store();
}

bool IniFile::store()
{
    if (m_unstoredEdits.isEmpty())
        return true;

    // Keeps a second instance from writing between our read and our write. A stuck lock is no reason to lose a setting.
    QLockFile lock(m_path + ".lock");
    lock.tryLock(1s);

    const bool isAsRead = document().isAsRead();
    m_unstoredEdits.clear();
    if (m_isUnreadable || (exists() && !QFileInfo(m_path).isReadable())) {
        if (refusalLog())
            refusalLog()("Cannot read " + m_path + ", so it is not written over");
        m_parsedStamp = NotParsed{};
        return false;
    }
    if (isAsRead)
        return true;
    try {
        const QByteArray content = m_document.toBytes();
        replaceFile(m_path, content);
        m_document = IniDocument(content);
        m_parsedStamp = fileStamp(m_path);
        return true;
    } catch (const IoError&) {
        m_parsedStamp = NotParsed{}; // the edits are gone, so the file is what holds
        return false;
    }
}

} // namespace platform
