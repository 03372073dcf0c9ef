#include "widgets/grid/GridExport.h"

#include "platform/Xlsx.h"
#include "widgets/grid/GridBands.h"
#include "widgets/grid/GridModel.h"

namespace {

using platform::XlsxCell;
using platform::XlsxStyle;

constexpr double PixelsPerCharacter = 7;

/// Turns the parts of a grid into rows of a sheet.
class Sheet {
public:
    Sheet(const GridModel& model, const GridExportOptions& options)
        : m_model(model)
        , m_options(options)
        , m_columns(exportedColumns(model.columns()))
        , m_bands(model.columns(), m_columns)
    {
        for (const int column : m_columns)
            m_patterns.append(model.columns().format(column).spreadsheetPattern());
    }

    platform::XlsxLayout layout() const
    {
        platform::XlsxLayout layout = {.frozenRows = m_bands.levels};
        for (const int column : m_columns)
            layout.columnWidths.append(m_model.columns()[column].width / PixelsPerCharacter);
        for (const GridBands::Cell& cell : m_bands.cells)
            layout.mergedRanges.append({cell.firstLevel, cell.first, cell.lastLevel, cell.last});
        return layout;
    }

    QList<QList<XlsxCell>> headerRows() const
    {
        const QList<XlsxCell> blank(std::ssize(m_columns), {.style = XlsxStyle::Header});
        QList<QList<XlsxCell>> rows(m_bands.levels, blank);
        for (const GridBands::Cell& cell : m_bands.cells)
            rows[cell.firstLevel][cell.first].value = cell.caption;
        return rows;
    }

    QList<XlsxCell> recordRow(int record) const
    {
        QList<XlsxCell> cells;
        for (const int column : m_columns) {
            const bool numeric = m_model.columns()[column].isNumeric();
            const CellValue number = numeric ? m_model.value(record, column).toNumber() : CellValue();
            if (writesAsNumber(number))
                cells.append({.value = number.toDouble(), .numberFormat = m_patterns[cells.size()]});
            else
                cells.append({.value = m_model.displayText(record, column)});
        }
        return cells;
    }

    QList<XlsxCell> footerRow(const std::vector<int>& records) const
    {
        QList<XlsxCell> cells;
        for (const int column : m_columns) {
            const CellValue figure = m_model.summary(column, records);
            const NumberFormat format = m_model.columns().summaryFormat(column);
            XlsxCell cell = {.style = XlsxStyle::Total};
            if (m_model.hasOwnFooter(column))
                cell.value = m_model.footerText(column);
            else if (writesAsNumber(figure))
                cell = {figure.toDouble(), format.spreadsheetPattern(), XlsxStyle::Total};
            else
                cell.value = format.text(figure);
            cells.append(cell);
        }
        return cells;
    }

private:
    static std::vector<int> exportedColumns(const GridColumns& columns)
    {
        std::vector<int> exported = columns.shown();
        std::erase_if(exported, [&](int column) { return !columns[column].holdsData(); });
        return exported;
    }

    bool writesAsNumber(const CellValue& value) const
    {
        return value.isNumber() && m_options.numbers == GridExportOptions::Numbers::AsNumbers;
    }

    const GridModel& m_model;
    GridExportOptions m_options;
    std::vector<int> m_columns;
    GridBands m_bands;
    QStringList m_patterns;
};

} // namespace

void exportGrid(const GridModel& model, const QString& path, const GridExportOptions& options)
{
    const Sheet sheet(model, options);
    const auto& records = options.rows == GridExportOptions::Rows::All ? model.sortedRecords() : model.shownRecords();

    platform::XlsxWriter writer(sheet.layout());
    for (const QList<XlsxCell>& row : sheet.headerRows())
        writer.addRow(row);
    for (const int record : records)
        writer.addRow(sheet.recordRow(record));
    if (model.columns().hasFooter())
        writer.addRow(sheet.footerRow(records));
    writer.save(path);
}
