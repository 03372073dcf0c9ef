#pragma once

#include "core/text/Times.h"

#include <QString>

#include <chrono>

struct HEADER;

/// Appends a time-stamped line to the day's file in the log folder. A line that cannot be written is lost.
void WriteLog(const QString& message);

/// The same for a file of the caller's choice.
void WriteLogFile(const QString& message, const QString& path);

/// Appends a call to the day's caller-ID history. Throws platform::IoError when it cannot.
void WriteCidLog(const HEADER& call);
QString cidHistoryFile();

/// In the test edition, logs what took more whole seconds than the limit.
void WriteTimeGapOver(const QString& what, std::chrono::seconds limit, LocalTime later, LocalTime earlier);
/// Whether WriteTimeGapOver would write, so that a text that costs something is made only then.
bool IsTimeGapOver(std::chrono::seconds limit, LocalTime later, LocalTime earlier);
