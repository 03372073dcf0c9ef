#pragma once

// For the benchmarks that run a real window on the stand-in.

#include "core/request/Reply.h"
#include "core/request/Request.h"
#include "support/ScratchInstallation.h"

#include <QByteArrayList>

namespace bench {

/// As the head office, with the reference data loaded.
void logIn(const ScratchInstallation& installation);

/// The packets of a paged reply, unread.
QByteArrayList fetchBodies(const Request& request);

/// Reports the size of a reply as it came over the wire, headers included, and of its largest packet, in MiB, under
/// the name followed by "_reply_mib" and "_largest_packet_mib": what the request client's bounds must let through.
void reportReplySize(const std::string& name, const QByteArrayList& bodies);

/// The yardstick: the packets parsed by QJsonDocument alone, which no reading of them can undercut.
void parseJson(const QByteArrayList& bodies);

/// The former yardstick: the plainest way to read the packets' rows, each split into its fields.
void parseAndSplit(const QByteArrayList& bodies);

/// The client's own way.
Replies parseReplies(const QByteArrayList& bodies);

void paint();

} // namespace bench
