#include "core/Log.h"

#include "core/CidLib.h"
#include "core/Edition.h"
#include "core/Installation.h"
#include "platform/AppendFile.h"
#include "platform/Clock.h"
#include "platform/Cp949.h"
#include "platform/IoError.h"

#include <QFile>

namespace {

/// The day's log, which the program writes to often enough to keep it open.
platform::AppendFile& dayLog()
{
    static platform::AppendFile file;
    return file;
}

/// "dd HH:mm:ss" and the milliseconds after `beforeMilliseconds`, as QDateTime::toString() writes them, without
/// reading a format each time.
QString stampOf(const QDateTime& time, char beforeMilliseconds)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    char text[] = "dd HH:mm:ss.zzz";
    const auto put = [&text](int at, int value, int digits) {
        for (int digit = digits - 1; digit >= 0; --digit, value /= 10)
            text[at + digit] = char('0' + value % 10);
    };
    put(0, date.day(), 2);
    put(3, clock.hour(), 2);
    put(6, clock.minute(), 2);
    put(9, clock.second(), 2);
    text[11] = beforeMilliseconds;
    put(12, clock.msec(), 3);
    return QString::fromLatin1(text);
}

/// The day's file in the folder, by the date of `time`.
QString todaysFile(const QString& folder, const QDateTime& time)
{
    static QDate named;
    static QString name;
    if (const QDate date = time.date(); date != named) {
        name = formatDate(date, TimeFormat::DateDigits) + ".log";
        named = date;
    }
    return folder + name;
}

bool appendTo(QFile& file, const QString& text)
{
    const QByteArray bytes = platform::toCp949(text);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

void appendLine(const QString& path, const QString& message)
{
    QFile file(path);
    appendTo(file, stampOf(platform::now(), '.') + "-" + message + "\r\n");
}

} // namespace

void WriteLog(const QString& message)
{
    if (GS_LOG_PATH.isEmpty())
        return;
    const QDateTime time = platform::now();
    dayLog().append(todaysFile(GS_LOG_PATH, time), platform::toCp949(stampOf(time, ':') + "-" + message + "\r\n"));
}

void WriteLogFile(const QString& message, const QString& path)
{
    appendLine(path, message);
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
    return todaysFile(GS_CID_PATH, platform::now());
}

void WriteTimeGapOver(const QString& what, std::chrono::seconds limit, LocalTime later, LocalTime earlier)
{
    using std::chrono::seconds;
    if (GI_EDITION == EditionIndex::Test && floor<seconds>(later) - floor<seconds>(earlier) > limit)
        WriteLog(QString("WriteTimeGapOver(%1):").arg(limit.count()) + what);
}
