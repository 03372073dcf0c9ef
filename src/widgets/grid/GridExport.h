#pragma once

class GridModel;
class QString;

struct GridExportOptions {
    enum class Rows { Shown, All };
    enum class Numbers { AsNumbers, AsShownTexts };

    Rows rows = Rows::Shown;
    Numbers numbers = Numbers::AsNumbers;
};

/// Writes the shown columns, without pictures and buttons, as a workbook. Throws platform::IoError when that fails.
void exportGrid(const GridModel& model, const QString& path, const GridExportOptions& options);
