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

} // namespace platform
