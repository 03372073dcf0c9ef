/*
 * Writes a grid to a spreadsheet: a row for each level of captions, then a fixed number of rows
 * for each record, then a footer row if a column has a summary. Sheet settles the exported columns
 * once and builds the rows, which exportGrid() passes to the writer in that order. The writer gets
 * the layout before any row, so the row numbers that layout() works out for merged ranges must
 * agree with what headerRows() and recordRows() return later. Within Sheet, `at` is a place among
 * the exported columns, while `column` is an index into the model's declarations.
 */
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
        , m_lines(model.columns().linesPerRecord())
    {
        for (const int column : m_columns)
            m_patterns.append(model.columns().format(column).spreadsheetPattern());
    }

    platform::XlsxLayout layout(qsizetype recordCount) const
    {
        platform::XlsxLayout layout = {.frozenRows = m_bands.levels};
        for (const int column : m_columns)
            layout.columnWidths.append(m_model.columns()[column].width / PixelsPerCharacter);
        for (const GridBands::Cell& cell : m_bands.cells)
            layout.mergedRanges.append({cell.firstLevel, cell.first, cell.lastLevel, cell.last});
        // Each record takes m_lines rows, and a column that is not stacked is merged over them.
        // With 2 caption levels and 3 lines, record 1 begins at row 2 + 1 * 3 = 5 and covers rows
        // 5 to 7, counted from 0. With one line there is nothing to merge.
        for (int record = 0; m_lines > 1 && record < recordCount; ++record) {
            const int top = m_bands.levels + record * m_lines;
            for (int at = 0; at < std::ssize(m_columns); ++at) {
                if (!isStacked(at))
                    layout.mergedRanges.append({top, at, top + m_lines - 1, at});
            }
        }
        return layout;
    }

    QList<QList<XlsxCell>> headerRows() const
    {
        const QList<XlsxCell> blank(std::ssize(m_columns), {.style = XlsxStyle::Header});
        QList<QList<XlsxCell>> rows(m_bands.levels, blank);
        // Only the first cell of a merged range carries the caption; the others stay blank but
        // keep the header style.
        for (const GridBands::Cell& cell : m_bands.cells)
            rows[cell.firstLevel][cell.first].value = cell.caption;
        return rows;
    }

    QList<QList<XlsxCell>> recordRows(int record) const
    {
        QList<QList<XlsxCell>> rows(m_lines, QList<XlsxCell>(std::ssize(m_columns)));
        for (int at = 0; at < std::ssize(m_columns); ++at) {
            if (isStacked(at)) {
                const QStringList lines = m_model.displayText(record, m_columns[at]).split(u'\n');
                // A value with fewer lines than m_lines leaves its last cells empty, since value()
                // returns an empty text past the end; further lines are dropped.
                for (int line = 0; line < m_lines; ++line)
                    rows[line][at].value = lines.value(line);
            } else {
                // Goes into the first row alone, because layout() merges the rows below into it.
                rows[0][at] = recordCell(record, at);
            }
        }
        return rows;
    }

    QList<XlsxCell> footerRow(const std::vector<int>& records) const
    {
        QList<XlsxCell> cells;
        for (const int column : m_columns) {
            const CellValue figure = m_model.summary(column, records);
            const NumberFormat& format = m_model.columns().summaryFormat(column);
            XlsxCell cell = {.style = XlsxStyle::Total};
            // The column's own footer text goes before the computed figure, even where that is a
            // number.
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
    // Static, because it runs in the initialiser list, before the members that follow m_columns
    // are set.
    static std::vector<int> exportedColumns(const GridColumns& columns)
    {
        std::vector<int> exported = columns.shown();
        std::erase_if(exported, [&](int column) { return !columns[column].holdsData(); });
        return exported;
    }

    bool isStacked(int at) const { return m_model.columns()[m_columns[at]].stacked; }

    XlsxCell recordCell(int record, int at) const
    {
        const int column = m_columns[at];
        const bool numeric = m_model.columns()[column].isNumeric();
        // Only a numeric column's value is converted, so a code made of digits keeps its displayed
        // text. A numeric column's value that yields no number is written as text too.
        const CellValue number = numeric ? m_model.value(record, column).toNumber() : CellValue();
        if (writesAsNumber(number))
            return {.value = number.toDouble(), .numberFormat = m_patterns[at]};
        return {.value = m_model.displayText(record, column)};
    }

    bool writesAsNumber(const CellValue& value) const
    {
        // Records and footer both ask here, so the option governs them alike.
        return value.isNumber() && m_options.numbers == GridExportOptions::Numbers::AsNumbers;
    }

    const GridModel& m_model;
    GridExportOptions m_options;
    // Must stay declared before m_bands, which is built from it: members are initialised in the
    // order of their declaration.
    std::vector<int> m_columns;
    GridBands m_bands;
    int m_lines;
    // Indexed by the place in m_columns, not by the column's index.
    QStringList m_patterns;
};

} // namespace

void exportGrid(const GridModel& model, const QString& path, const GridExportOptions& options)
{
    const Sheet sheet(model, options);
    // The footer's figures are computed over these same records, so they agree with the exported
    // rows rather than with what the grid shows.
    const auto& records = options.rows == GridExportOptions::Rows::All ? model.sortedRecords() : model.shownRecords();

    platform::XlsxWriter writer(sheet.layout(std::ssize(records)));
    for (const QList<XlsxCell>& row : sheet.headerRows())
        writer.addRow(row);
    for (const int record : records) {
        for (const QList<XlsxCell>& row : sheet.recordRows(record))
            writer.addRow(row);
    }
    if (model.columns().hasFooter())
        writer.addRow(sheet.footerRow(records));
    writer.save(path);
}
