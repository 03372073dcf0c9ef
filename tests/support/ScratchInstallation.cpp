#include "support/ScratchInstallation.h"

#include "platform/Cp949.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/IniFile.h"
#include "support/StandIn.h"

#include <QRegularExpression>

ScratchInstallation::ScratchInstallation(const StandIn& server)
    : m_dataUrl(server.url("/data/"))
{
    platform::IniFile file(path("deployment.ini"));
    const platform::IniFile::Batch batch(file);
    file.writeString("Server", "ConnectInfoHost", server.httpHost());
    file.writeString("Server", "UpdateBaseUrl", server.url("/update/"));
    for (const char* key : {"AdminHost", "AttendanceHost", "MapHost", "HomeHost", "CoordinateHost", "ImageHost"})
        file.writeString("Web", key, server.httpHost());
    file.writeString("Web", "MultiMapUrl", server.url("/map/multi.html"));
    file.writeString("System", "SetClock", "N");
    file.writeString("System", "TraceFolder", "trace");
}

void ScratchInstallation::addAddressFiles() const
{
    QDir().mkpath(path("DOC"));
    // Each name serves twice, as the path in the folder and as the path below the server's data
    // address.
    for (const QString name : {"DOC/addr1.dat", "DOC/ADDR_01.dat", "addr_info.ini"})
        platform::replaceFile(path(name), platform::httpGet(64 * platform::MiB, m_dataUrl + name).body);
}

QString ScratchInstallation::read(const QString& name) const
{
    return platform::fromCp949(platform::readFile(path(name)).value_or(QByteArray()));
}

QStringList ScratchInstallation::log() const
{
    // Turns "27 18:05:42:120-Start" into "Start"; a line without such a beginning stays whole.
    static const QRegularExpression stamp(R"(^\d\d \d\d:\d\d:\d\d:\d{3}-)");
    QStringList lines;
    // The names come sorted, so the files' lines follow one another in name order.
    for (const QString& name : QDir(path("LOG")).entryList({"2*.log"}))
        lines += read("LOG/" + name).split("\r\n", Qt::SkipEmptyParts);
    return lines.replaceInStrings(stamp, "");
}
