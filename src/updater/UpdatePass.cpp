#include "updater/UpdatePass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace updater {
namespace {

/// Far below the length that the system allows a single variable, so that the client always starts.
constexpr qsizetype LongestValue = 64 * 1024;

const QString Unread = "unread";

} // namespace

const QString UpdatePass::Variable = "HULPLOR_UPDATE_PASS";

QByteArray UpdatePass::valueFor(const std::optional<QList<TUpdateInfos>>& dueFiles)
{
    const QByteArray unread = QJsonDocument(QJsonObject{{"main", Unread}}).toJson(QJsonDocument::Compact);
    if (!dueFiles)
        return unread;
    QJsonArray files;
    for (const TUpdateInfos& file : *dueFiles)
        files.append(QJsonObject{{"name", file.dest_path}, {"time", file.file_time}});
    const QByteArray value = QJsonDocument(QJsonObject{{"files", files}}).toJson(QJsonDocument::Compact);
    // So many names that they do not fit count as a manifest that could not be read: this start checks nothing.
    return value.size() > LongestValue ? unread : value;
}

UpdatePass UpdatePass::take()
{
    const QByteArray name = Variable.toLatin1();
    const QByteArray value = qgetenv(name.constData());
    qunsetenv(name.constData());
    UpdatePass pass;
    const QJsonObject json = QJsonDocument::fromJson(value).object();
    pass.m_excusesAll = json.value("main").toString() == Unread;
    for (const QJsonValue file : json.value("files").toArray())
        pass.m_files.append({file["name"].toString(), file["time"].toString()});
    return pass;
}

bool UpdatePass::holds(const TUpdateInfos& file) const
{
    return m_excusesAll || m_files.contains(std::pair(file.dest_path, file.file_time));
}

QStringList UpdatePass::names() const
{
    QStringList names;
    for (const auto& [name, time] : m_files)
        names.append(name);
    return names;
}

} // namespace updater
