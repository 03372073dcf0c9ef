#include "platform/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace platform {

QImage qrCode(const QString& text, int quietZone)
{
    constexpr int SmallestVersion = 0;
    constexpr int KeepCase = 1;
    constexpr uchar DarkModule = 0x01;

    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(qUtf8Printable(text), SmallestVersion, QR_ECLEVEL_M, QR_MODE_8, KeepCase), QRcode_free);
    if (!code)
        return {};

    const int side = code->width + 2 * quietZone;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & DarkModule)
                image.setPixelColor(quietZone + x, quietZone + y, Qt::black);
        }
    }
    return image;
}

} // namespace platform
