#pragma once

#include "session/FileDialogs.h"
#include "widgets/grid/GridExport.h"

#include <functional>

class GridView;
class QPushButton;

namespace session {

/// "엑셀다운", enabled for those who may export.
QPushButton* makeExportButton(const QString& name);

/// Asks for a file, has it written and opens it in the user's spreadsheet program. What the writer throws is logged
/// and shown. True when the file was written.
bool saveAndOpen(const QString& proposedName, FileNaming naming, const std::function<void(const QString& path)>& write);

/// The same for a grid: `exportAndOpen(*grid, "배송원관리.xlsx", {.rows = GridExportOptions::Rows::All})`.
bool exportAndOpen(const GridView& grid, const QString& proposedName, const GridExportOptions& options = {},
                   FileNaming naming = FileNaming::AsChosen);

} // namespace session
