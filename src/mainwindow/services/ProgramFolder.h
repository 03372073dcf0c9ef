#pragma once

#include <QString>

namespace shell {

/// Creates the folders beside the program that are missing.
void proc_CheckFolders();

/// Deletes every file of the log folder whose name does not begin with a date within the last month.
void DeleteOldLogFile();

/// The file's time as "yyyymmddhhnn"; empty when there is no such file.
QString GetFileDateText(const QString& path);

} // namespace shell
