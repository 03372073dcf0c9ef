#include "core/Log.h"

#include "core/CidLib.h"
#include "core/Edition.h"
#include "core/Installation.h"
#include "platform/Clock.h"
#include "platform/Cp949.h"
#include "platform/IoError.h"

#include <QFile>

namespace {

bool appendTo(QFile& file, const QString& text)
{
    const QByteArray bytes = platform::toCp949(text);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

void appendLine(const QString& path, const QString& stampFormat, const QString& message)
{
    QFile file(path);
    appendTo(file, platform::now().toString(stampFormat) + "-" + message + "\r\n");
}

QString todaysFile(const QString& folder)
{
    return folder + GetNowStr(TimeFormat::DateDigits) + ".log";
}

} // namespace

void WriteLog(const QString& message)
{
    if (!GS_LOG_PATH.isEmpty())
        appendLine(todaysFile(GS_LOG_PATH), "dd HH:mm:ss:zzz", message);
}

void WriteLogFile(const QString& message, const QString& path)
{
    appendLine(path, "dd HH:mm:ss.zzz", message);
}

void WriteCidLog(const HEADER& call)
{
    const QStringList fields{call.sSndTime.trimmed(), call.sMainLn.trimmed(), call.sTelNum.trimmed(),
                             call.sLine.trimmed()};
    QFile file(cidHistoryFile());
    if (!appendTo(file, "(" + GetNowStr(TimeFormat::DateTimeMillis) + ") " + fields.join(u',') + "\n"))
        throw platform::IoError(file.fileName() + ": " + file.errorString());
}

QString cidHistoryFile()
{
    return todaysFile(GS_CID_PATH);
}

bool IsTimeGapOver(std::chrono::seconds limit, LocalTime later, LocalTime earlier)
{
    using std::chrono::seconds;
    return GI_EDITION == EditionIndex::Test && floor<seconds>(later) - floor<seconds>(earlier) > limit;
}

void WriteTimeGapOver(const QString& what, std::chrono::seconds limit, LocalTime later, LocalTime earlier)
{
    if (IsTimeGapOver(limit, later, earlier))
        WriteLog(QString("WriteTimeGapOver(%1):").arg(limit.count()) + what);
}
