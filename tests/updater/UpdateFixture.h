#pragma once

#include "platform/Files.h"
#include "support/ClientTest.h"
#include "updater/UUpdateCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

/// The content type that the update server gives its files.
inline const QByteArray FileType = "application/octet-stream";

/// An installation and its update server.
class UpdateFixture : public ClientTest {
protected:
    UpdateFixture() { GS_GUBUN = RunMode::Production; }

    /// Publishes a file of 2026-03-01 09:00:01, by default in the main manifest and with the content "new". Gives its
    /// HTTP path.
    QString publish(const QString& name, QJsonObject details = {})
    {
        details["name"] = name;
        details["time"] = details.value("time").toString("2026-03-01 09:00:01");
        details["content"] = details.value("content").toString("new");
        return server.command("publishUpdate", details).toString();
    }

    void install(const QString& name, const QByteArray& content = "old")
    {
        QDir().mkpath(QFileInfo(installation.path(name)).path());
        platform::replaceFile(installation.path(name), content);
    }

    bool has(const QString& name) const { return QFile::exists(installation.path(name)); }
    QString timeOf(const QString& name) const
    {
        return QFileInfo(installation.path(name)).lastModified().toString("yyyy-MM-dd HH:mm:ss");
    }

    /// The paths asked for since the last call, each of a HEAD request after "HEAD ".
    QStringList takeRequests()
    {
        QStringList paths;
        for (const standin::HttpRequest& request : server.httpRequests())
            paths.append((request.method == "HEAD" ? "HEAD " : "") + request.path);
        server.clearRequests();
        return paths;
    }

    const QStringList manifestsOnly{"/update/ADDR_INFO.xml", "/update/KEP_COMMON_INFO.xml",
                                    "/update/KEP_MAIN_INFO.xml"};

    /// Stands in for the client, and leaves the file "<its name>.started".
    const QString clientScript = "#!/bin/sh\ntouch \"$0.started\"\n";
};
