#include "updater/PassNote.h"

#include "core/Installation.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IoError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

using namespace std::chrono_literals;

namespace updater {
namespace {

const QString NoteName = "UpdatePass.json";

/// Between the updater's end and the client's start lie a pause and the start of a process.
constexpr auto LongestGap = 2min;

/// Far more than 70 names of the longest path that a file can have.
constexpr qint64 LongestNote = 4 * 1024 * 1024;

QString notePath()
{
    return GS_EXE_PATH + NoteName;
}

} // namespace

void PassNote::leave(const QList<TUpdateInfos>& dueFiles)
{
    if (dueFiles.isEmpty()) {
        QFile::remove(notePath());
        return;
    }
    QJsonArray files;
    for (const TUpdateInfos& file : dueFiles)
        files.append(QJsonObject{{"name", file.dest_path}, {"time", file.file_time}});
    const QJsonObject note{{"written", platform::systemNow().toUTC().toString(Qt::ISODateWithMs)}, {"files", files}};
    try {
        platform::replaceFile(notePath(), QJsonDocument(note).toJson());
    } catch (const platform::IoError&) {
        QFile::remove(notePath());
    }
}

PassNote PassNote::take()
{
    const std::optional<QByteArray> content = platform::readFileUpTo(notePath(), LongestNote + 1);
    QFile::remove(notePath());
    PassNote note;
    if (!content || content->size() > LongestNote)
        return note;

    const QJsonObject json = QJsonDocument::fromJson(*content).object();
    const QDateTime written = QDateTime::fromString(json.value("written").toString(), Qt::ISODateWithMs);
    if (!written.isValid() || std::chrono::milliseconds(std::abs(written.msecsTo(platform::systemNow()))) > LongestGap)
        return note;
    for (const QJsonValue file : json.value("files").toArray())
        note.m_files.append({file["name"].toString(), file["time"].toString()});
    return note;
}

bool PassNote::holds(const TUpdateInfos& file) const
{
    return m_files.contains(std::pair(file.dest_path, file.file_time));
}

QStringList PassNote::names() const
{
    QStringList names;
    for (const auto& [name, time] : m_files)
        names.append(name);
    return names;
}

} // namespace updater
