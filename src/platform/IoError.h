#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// A failure of the network, a device or a file, with a text fit for the log and for the user.
class IoError : public std::runtime_error {
public:
    explicit IoError(const QString& text)
        : std::runtime_error(text.toStdString())
    {
    }
};

/// A reply past the bound of its kind, given up without reading on. The text names what was asked, the bound and
/// what had come by then.
class ReplyTooLong : public IoError {
public:
    using IoError::IoError;
};

} // namespace platform
