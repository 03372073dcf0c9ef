#include "updater/Manifest.h"

#include "core/Edition.h"
#include "core/Installation.h"
#include "platform/Files.h"
#include "platform/IoError.h"

#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace updater {
namespace {

constexpr int FetchAttempts = 2;
constexpr qint64 LongestManifest = 16 * platform::MiB;
constexpr int MostEntries = 70;
constexpr QStringView FileTimeFormat = u"yyyy-MM-dd HH:mm:ss";

const QString AllKinds = "A";
const QString TestEditionMark = "T";

struct Document {
    QString fileCount = "0";
    QList<QStringList> entries;
};

Document parse(const QString& text)
{
    Document document;
    if (text.isEmpty())
        return document;

    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    document.fileCount = reader.attributes().value("filecnt").toString();
    while (reader.readNextStartElement()) {
        QStringList& values = document.entries.emplaceBack();
        while (reader.readNextStartElement())
            values.append(reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
    }
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw std::runtime_error(reader.errorString().toStdString());
    return document;
}

std::optional<int> numberOf(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

bool isWorkingName(const QString& name)
{
    return name.compare(DownloadName, Qt::CaseInsensitive) == 0
           || name.compare(RetiredUpdaterName, Qt::CaseInsensitive) == 0
           || name.endsWith('.' + DownloadName, Qt::CaseInsensitive);
}

QString pathInProgramFolder(QString name)
{
    name = QDir::cleanPath(name.replace('\\', '/'));
    const QString first = name.section('/', 0, 0);
    const bool leavesFolder = first.isEmpty() || first == "." || first == ".." || name.contains(':');
    const QString path = GS_EXE_PATH + QDir::toNativeSeparators(name);
    return leavesFolder || isWorkingName(name) || !platform::liesWithin(path, GS_EXE_PATH) ? QString() : path;
}

/// Every manifest ends its entries with address, name and time.
TUpdateInfos fileFrom(const QStringList& values, int first)
{
    const QString name = values.value(first + 1);
    return {.src_path = values.value(first),
            .dest_path = name,
            .full_path = pathInProgramFolder(name),
            .file_time = values.value(first + 2)};
}

} // namespace

std::optional<QDateTime> TUpdateInfos::time() const
{
    const QDateTime parsed = QDateTime::fromString(file_time, FileTimeFormat);
    return parsed.isValid() && parsed.toString(FileTimeFormat) == file_time ? std::optional(parsed) : std::nullopt;
}

bool TUpdateInfos::isCurrent() const
{
    const auto installed = platform::modificationTime(full_path);
    return installed && installed->toString(FileTimeFormat) == file_time;
}

std::optional<QString> fetchManifest(const QString& name, const platform::HttpHeaders& headers,
                                     platform::HttpTimeouts timeouts)
{
    for (int attempt = 0; attempt < FetchAttempts; ++attempt) {
        try {
            return platform::httpGet(LongestManifest, DEPLOYMENT.updateBaseUrl + name, timeouts, headers).text();
        } catch (const platform::ReplyTooLong&) {
            throw;
        } catch (const platform::IoError&) {
            continue;
        }
    }
    return std::nullopt;
}

QList<AddressEntry> readAddressManifest(const QString& text, const QString& kind)
{
    QList<AddressEntry> entries;
    for (const QStringList& values : parse(text).entries.mid(0, MostEntries)) {
        if (values.value(0) == kind || values.value(0) == AllKinds)
            entries.append({.area = numberOf(values.value(1)), .file = fileFrom(values, 2)});
    }
    return entries;
}

QList<TUpdateInfos> readCommonManifest(const QString& text)
{
    const Document document = parse(text);
    const auto count = numberOf(document.fileCount);
    if (!count)
        throw std::runtime_error("The manifest has no file count.");

    QList<TUpdateInfos> files;
    for (const QStringList& values : document.entries.mid(0, std::max(*count, 0)))
        files.append(fileFrom(values, 0));
    return files;
}

QList<TUpdateInfos> readMainManifest(const QString& text, int editionIndex)
{
    const QString mark = editionIndex == EditionIndex::Test ? TestEditionMark : QString::number(editionIndex);
    QList<TUpdateInfos> files;
    for (const QStringList& values : parse(text).entries.mid(0, MostEntries)) {
        if (values.value(0) == mark)
            files.append(fileFrom(values, 1));
    }
    return files;
}

} // namespace updater
