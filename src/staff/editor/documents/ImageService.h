#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The image service, which stores the photos and documents of riders and employees apart from the dispatch server.
// Every call blocks and throws platform::IoError when the transfer fails.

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

/// Downloads a stored picture. A body that is no bitmap, GIF, PNG or JPEG picture throws "Unrecognized file format!".
QImage downloadImage(const QString& storedName);

} // namespace staff
