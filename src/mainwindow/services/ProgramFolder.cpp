#include "mainwindow/services/ProgramFolder.h"

#include "core/Installation.h"
#include "core/text/Strings.h"
#include "core/text/Times.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QDir>

namespace shell {

void proc_CheckFolders()
{
    for (const QString& folder : {GS_LOG_PATH, GS_CID_PATH, GS_GOODS_PATH, GS_IMG_PATH})
        QDir().mkpath(folder);
}

void DeleteOldLogFile()
{
    const int cutOff = toInt(formatDate(platform::now().date().addMonths(-1)));
    QDir logs(GS_LOG_PATH);
    for (const QString& name : logs.entryList(QDir::Files | QDir::Hidden)) {
        if (toInt(name.left(8), -1) < cutOff)
            logs.remove(name);
    }
}

QString GetFileDateText(const QString& path)
{
    const auto time = platform::modificationTime(path);
    return time ? time->toString("yyyyMMddHHmm") : QString();
}

} // namespace shell
