#include "staff/editor/documents/ImageService.h"

#include "core/SessionState.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "platform/Http.h"
#include "platform/IoError.h"

#include <QFile>
#include <QFileInfo>

using namespace std::chrono_literals;

namespace staff {
namespace {

/// The service keeps only the extension of the name that a file is sent under.
const QString SentBaseName = "12345";

QByteArray contentTypeOf(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == u"jpg" || lower == u"jpeg")
        return "image/jpeg";
    if (lower == u"png" || lower == u"gif" || lower == u"bmp")
        return "image/" + lower.toLatin1();
    return "application/octet-stream";
}

platform::FormPart textPart(const QString& name, const QString& value)
{
    return {.name = name,
            .fileName = value,
            .contentType = "text/plain; charset=utf-8",
            .content = value.toUtf8(),
            .encoding = platform::FormPart::Encoding::QuotedPrintable};
}

/// The format told by the first bytes, or nothing.
const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("BM"))
        return "BMP";
    if (bytes.startsWith("GIF"))
        return "GIF";
    if (bytes.mid(1, 3) == "PNG")
        return "PNG";
    if (bytes.startsWith("\xFF\xD8"))
        return "JPG";
    return nullptr;
}

} // namespace

std::optional<QString> uploadImage(const QString& path, const UploadForm& form)
{
    // The file is read straight from where it lies: no copy of it, an identity card perhaps, is left on disk.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::IoError(path + ": " + file.errorString());
    const QString suffix = QFileInfo(path).suffix();
    const QString sentName = suffix.isEmpty() ? SentBaseName : SentBaseName + "." + suffix;
    const QList<platform::FormPart> parts{
        {.name = "FileImg", .fileName = sentName, .contentType = contentTypeOf(suffix), .content = file.readAll()},
        textPart("UploadType", form.uploadType),
        textPart("Code", form.storeCode),
        textPart("wk_code", form.recordCode),
    };
    const platform::HttpHeaders headers{{"Connection", "Keep_Alive"},
                                        {"Cache-Control", "no-cache"},
                                        {"Content-Encoding", "utf-8"},
                                        {"Accept-Encoding", "gzip, deflate"}};
    const QString answer = QString::fromUtf8(
        platform::httpPostMultipart(GS_URL_IMAGE_FILE_UP, parts, scaledTimeouts({.read = 30s}), headers).body);
    const QStringList pieces = answer.split(u'│');
    if (pieces.value(0) != u"Y")
        return std::nullopt;
    return pieces.value(1);
}

void deleteImage(const QString& storedName)
{
    platform::httpPostForm(GS_URL_IMAGE_FILE_DEL, {{"FileImg", storedName}}, scaledTimeouts({.read = 30s}),
                           {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}});
}

QImage downloadImage(const QString& storedName)
{
    const QByteArray bytes = platform::httpGet(GS_URL_IMAGE_FILE_DOWN + storedName, scaledTimeouts({})).body;
    const char* format = formatOf(bytes);
    if (!format)
        throw platform::IoError("Unrecognized file format!");
    QImage picture;
    if (!picture.loadFromData(bytes, format))
        throw platform::IoError("Unrecognized file format!");
    return picture;
}

} // namespace staff
