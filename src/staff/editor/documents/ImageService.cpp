#include "staff/editor/documents/ImageService.h"

#include "core/Log.h"
#include "core/SessionState.h"
#include "core/text/Strings.h"
#include "core/uTcpClient.h"
#include "platform/Http.h"
#include "platform/IoError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <new>

using namespace std::chrono_literals;

namespace staff {
namespace {

/// The service keeps only the extension of the name that a file is sent under.
const QString SentBaseName = "12345";

/// The answers to an upload ("Y", the separator and a stored name) and to a deletion are a line; a page of this size
/// holds an error page too.
constexpr qint64 LongestAnswer = 1 * platform::MiB;
/// A picture of a document or a person: the service asks for 500 KB at most, and a camera's photo is some megabytes.
constexpr qint64 LongestPicture = 16 * platform::MiB;

/// An A4 page scanned at 300 dpi has some 8.7 million pixels, and a camera's photo of 8000 by 6000 some 48 million:
/// a photo of the largest camera that the 16 MiB upload admits still shows.
constexpr qint64 MostPicturePixels = 8192 * 6144;
/// What the decoder may allocate, in MiB: the largest such picture at four bytes a pixel, and some room.
constexpr int MostPictureAllocation = 224;

/// Past its bound a reply counts as none; the log names the call and the sizes.
template <typename Call>
auto logTooLong(const char* what, Call call)
{
    try {
        return call();
    } catch (const platform::ReplyTooLong& error) {
        WriteLog(QString(what) + " Too Long " + QString::fromUtf8(error.what()));
        throw;
    } catch (const std::bad_alloc&) {
        WriteLog(QString(what) + " Out Of Memory");
        throw platform::IoError("Out of memory");
    }
}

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
    const QString answer = logTooLong("uploadImage", [&] {
        return QString::fromUtf8(platform::httpPostMultipart(LongestAnswer, GS_URL_IMAGE_FILE_UP, parts,
                                                             scaledTimeouts({.read = 30s}), headers)
                                     .body);
    });
    const QStringList pieces = answer.split(u'│');
    if (pieces.value(0) != u"Y")
        return std::nullopt;
    return pieces.value(1);
}

void deleteImage(const QString& storedName)
{
    logTooLong("deleteImage", [&] {
        return platform::httpPostForm(LongestAnswer, GS_URL_IMAGE_FILE_DEL, {{"FileImg", storedName}},
                                      scaledTimeouts({.read = 30s}),
                                      {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}});
    });
}

QImage downloadImage(const QString& storedName)
{
    const QByteArray bytes = logTooLong("downloadImage", [&] {
        return platform::httpGet(LongestPicture, GS_URL_IMAGE_FILE_DOWN + storedName, scaledTimeouts({})).body;
    });
    const char* format = formatOf(bytes);
    if (!format)
        throw platform::IoError("Unrecognized file format!");
    QBuffer buffer;
    buffer.setData(bytes);
    const QImage picture = decodePicture(buffer, format);
    if (picture.isNull())
        throw platform::IoError("Unrecognized file format!");
    return picture;
}

QImage decodePicture(QIODevice& device, const char* format)
{
    QImageReader reader(&device, format);
    reader.setAllocationLimit(MostPictureAllocation);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MostPicturePixels)
        return {};
    return reader.read();
}

} // namespace staff
