#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace platform {

/// Reads a colour as settings files hold it: a name ("clWhite"), "$00BBGGRR", or that number in decimal.
std::optional<QColor> parseColorText(QStringView text);

/// The colour's name where it has one, else "$00BBGGRR".
QString colorText(QColor color);

} // namespace platform
