#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The dialogs that all windows share. Each gives nothing when it is cancelled. Timers keep running under them.

namespace session {

inline const QString WorkbookFilter = "xlsx (*.xlsx)";

/// Whether the chosen name goes through CleanFileName.
enum class FileNaming { AsChosen, Cleaned };

/// SD_FILE: asks where to save a workbook. Refuses a missing folder, and asks before an existing file is replaced.
std::optional<QString> askSaveFile(const QString& proposedName, FileNaming naming = FileNaming::AsChosen);

/// OD_FILE: asks for an existing file.
std::optional<QString> askOpenFile(const QString& filter = WorkbookFilter);

std::optional<QColor> askColor(const QColor& current);

} // namespace session
