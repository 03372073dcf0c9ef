#include "standin/agency/Agency.h"
#include "standin/areas/AddressFiles.h"
#include "standin/frame/Area.h"

#include <QXmlStreamWriter>

#include <algorithm>

// The update server, below /update/. Only address data is published at first, so a client needs no update.

namespace standin {
namespace {

const QString FilesFolder = "/update/files/";
const QByteArray FileType = "application/octet-stream";

struct PublishedFile {
    QString manifest;
    QStringList audience; ///< The values before the address: the edition, or the kind and the area.
    QString name;
    QString time;
    HttpResponse content;

    QString path() const { return FilesFolder + QString(name).replace('\\', '/'); }
};

PublishedFile addressData(const QString& name, const QString& kind, const QString& area)
{
    return {.manifest = "address",
            .audience = {kind, area},
            .name = "DOC\\" + name,
            .time = "2026-01-05 06:00:00",
            .content = {.contentType = FileType, .body = addressFiles().value("DOC/" + name)}};
}

struct Updates {
    QList<PublishedFile> files{addressData("addr1.dat", "A", "0"), addressData("ADDR_01.dat", "R", "1"),
                               addressData("TADDR_01.dat", "T", "1")};
};

RouteHandler manifestRoute(const QString& manifest)
{
    return [manifest](Agency& agency, const HttpRequest&) {
        QList<PublishedFile> files = agency.state<Updates>().files;
        files.removeIf([&](const PublishedFile& file) { return file.manifest != manifest; });

        HttpResponse response{.contentType = "text/xml; charset=utf-8"};
        QXmlStreamWriter xml(&response.body);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement("files");
        xml.writeAttribute("filecnt", QString::number(files.size()));
        for (const PublishedFile& file : files) {
            xml.writeStartElement("file");
            for (const QString& value : file.audience + QStringList{agency.url(file.path()), file.name, file.time})
                xml.writeTextElement("value", value);
            xml.writeEndElement();
        }
        xml.writeEndDocument();
        return response;
    };
}

HttpResponse download(Agency& agency, const HttpRequest& request)
{
    const QList<PublishedFile>& files = agency.state<Updates>().files;
    const auto file = std::ranges::find(files, request.path, &PublishedFile::path);
    return file == files.end() ? HttpResponse{.status = 404} : file->content;
}

/// {"name": "DOC\\a.dat", "time": "2026-03-01 09:00:01"} with a "content" text or the path of a "file" to stream.
/// "manifest" is "main" (with "edition", 11 by default), "common", "testCommon" or "address" (with "kind", "A" by
/// default, and "area"). It replaces an earlier file of that name. Gives the file's HTTP path.
QJsonValue publishUpdate(Agency& agency, const QJsonObject& arguments)
{
    PublishedFile file{.manifest = arguments["manifest"].toString("main"),
                       .name = arguments["name"].toString(),
                       .time = arguments["time"].toString(),
                       .content = {.contentType = FileType,
                                   .body = arguments["content"].toString().toUtf8(),
                                   .file = arguments["file"].toString()}};
    if (file.manifest == "main")
        file.audience = {arguments["edition"].toString("11")};
    else if (file.manifest == "address")
        file.audience = {arguments["kind"].toString("A"), QString::number(arguments["area"].toInt())};

    QList<PublishedFile>& files = agency.state<Updates>().files;
    files.removeIf([&](const PublishedFile& earlier) { return earlier.name == file.name; });
    files.append(file);
    return file.path();
}

const AreaRegistration registration({
    .routes = {{"/update/ADDR_INFO.xml", manifestRoute("address")},
               {"/update/KEP_COMMON_INFO.xml", manifestRoute("common")},
               {"/update/KEP_COMMON_INFO_TEST.xml", manifestRoute("testCommon")},
               {"/update/KEP_MAIN_INFO.xml", manifestRoute("main")},
               {FilesFolder + '*', download}},
    .commands = {{"publishUpdate", publishUpdate}},
});

} // namespace
} // namespace standin
