#pragma once

#include "core/request/Params.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

/// The size of a batch write: so many records of so many fields.
struct BatchSize {
    qsizetype items = 0;
    qsizetype columns = 0;
};

/// The most that a reply may hold: each of its packets, and all of them together, headers included. Past either the
/// reply answers no request, and reading it on would only cost memory. The defaults hold the replies of most requests
/// many times over; a load that brings more names its own bounds beside its builder.
struct ReplyBounds {
    qsizetype packet = 4 << 20;
    qsizetype whole = 8 << 20;
    /// What the rows and texts that are kept of the reply may take in memory, where that is what counts: a long reply
    /// read as it comes lets its packets go, and its rows in memory are larger or smaller than their bytes on the wire.
    std::optional<qsizetype> held;

    /// The bound of what is held: the one named, or some times the whole reply, which the rows of real replies stay
    /// well within while rows that are mostly empty cannot grow far past it.
    qsizetype heldBound() const { return held.value_or(whole * 4); }
};

/// A request to the dispatch server.
struct Request {
    QString id;                // such as "CS01_01_V05"
    QString callType = "ADM1"; // selects the server's handling and the form of the reply rows
    Params params;
    int pageCount = 3000; // rows to a packet; only a paged request sends it
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::optional<BatchSize> batch;
    ReplyBounds bounds;
    /// For a long load of rows that the caller mostly holds already: the text that it holds equal to a row's text, or
    /// a null text. The bytes of such a row are not kept while its packet comes; the reply means what it means all
    /// the same, and its bounds count the bytes that came.
    std::function<QString(QStringView rowText)> heldRowText;
};

/// A batch write of records that all have the same fields.
Request batchRequest(const QString& id, const std::vector<Params>& records);
