#pragma once

#include "core/request/Params.h"

#include <chrono>
#include <optional>
#include <vector>

/// The size of a batch write: so many records of so many fields.
struct BatchSize {
    qsizetype items = 0;
    qsizetype columns = 0;
};

/// A request to the dispatch server.
struct Request {
    QString id;                // such as "CS01_01_V05"
    QString callType = "ADM1"; // selects the server's handling and the form of the reply rows
    Params params;
    int pageCount = 3000; // rows to a packet; only a paged request sends it
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::optional<BatchSize> batch;
};

/// A batch write of records that all have the same fields.
Request batchRequest(const QString& id, const std::vector<Params>& records);
