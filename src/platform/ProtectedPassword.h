#pragma once

#include <QString>

#include <optional>

namespace platform {

/// The password as one line of ASCII that only this user can read back. An empty password stays empty.
/// Throws IoError when the user's key cannot be kept.
QString protectPassword(const QString& password);

/// Tells a text made by protectPassword() from a password that was stored in an older form.
bool isProtectedPassword(const QString& stored);

/// Nothing for a text that is not protected, was altered, or is another user's.
std::optional<QString> unprotectPassword(const QString& stored);

} // namespace platform
