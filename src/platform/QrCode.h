#pragma once

#include <QImage>
#include <QString>

namespace platform {

/// The text's QR code, one black or white pixel to a module, inside a white border of `quietZone` modules. A null
/// image when the text is empty or too long.
QImage qrCode(const QString& text, int quietZone = 4);

} // namespace platform
