#pragma once

#include "core/records/Message.h"

#include <QByteArray>

#include <vector>

namespace messages {

// The file in which a login's messages outlast the program: a line of 31 fields for each, every field followed by
// 0x03, line feeds of the content as 0x02, lines ended by CR LF, in code page 949.

QByteArray storeText(const std::vector<TMSG_LIST>& messages);

/// Throws std::exception for a line of fewer than 31 fields.
std::vector<TMSG_LIST> readStore(const QByteArray& text);

} // namespace messages
