#pragma once

#include "staff/editor/documents/ImageService.h"

#include <QObject>

#include <functional>

// What the photo and the documents share when a picture is uploaded.

namespace staff {

/// Sends the file to the image service. A failed transfer is shown, and gives nothing as a refusal does.
std::optional<QString> uploadOrShow(const QString& path, const UploadForm& form);

/// Runs rounds of an upload until one says to stop or `owner` is gone, so that each failure offers the file dialog
/// again. Every round first needs the store: without one it says so, calls `storeNeeded` and stops.
/// `round` chooses a file and uploads it; it returns true to go again.
void repeatUpload(QObject* owner, const std::function<QString()>& storeCode, const std::function<void()>& storeNeeded,
                  const std::function<bool()>& round);

} // namespace staff
