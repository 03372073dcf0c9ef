#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

/// The size of the secret key behind this user's protected passwords.
constexpr qsizetype UserKeySize = 32;

/// Where that key lives: in the desktop's key ring or, without one, in a file that only the user can read.
enum class KeyStore { KeyRing, File };

/// Asking the key ring handles events, except the user's input, until it has answered.
std::optional<QByteArray> storedUserKey(KeyStore store);

/// The key to protect with, made at first use. Throws IoError when neither store can keep it.
QByteArray userKey();

/// Bytes from the system's cryptographic generator. Throws IoError.
QByteArray randomBytes(qsizetype count);

} // namespace platform
