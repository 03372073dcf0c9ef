#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The image service, which stores the photos and documents of riders and employees apart from the dispatch server.
// Every call blocks and throws platform::IoError when the transfer fails.

class QIODevice;

namespace staff {

/// What an upload names besides the file.
struct UploadForm {
    QString uploadType; ///< Such as "worker" or "wk_contract".
    QString storeCode;
    QString recordCode;
};

/// Sends the file; the name under which the service stored it, or nothing when it refused the file.
std::optional<QString> uploadImage(const QString& path, const UploadForm& form);

/// Asks the service to delete a stored file. Its answer says nothing that the client uses.
void deleteImage(const QString& storedName);

/// Decodes a picture of no more pixels than a document scan or a camera's photo has; a null image when the bytes are
/// no picture or a larger one, so that a few bytes that claim a huge picture cannot make us allocate it.
QImage decodePicture(QIODevice& device, const char* format = nullptr);

/// Downloads a stored picture. A body that is no bitmap, GIF, PNG or JPEG picture, or
/// one larger than decodePicture takes, throws "Unrecognized file format!".
QImage downloadImage(const QString& storedName);

} // namespace staff
