#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>

namespace platform {

enum class XlsxStyle {
    Plain,
    Header, ///< Bold, filled, framed, centred and wrapped.
    Total,  ///< Bold and filled.
};

struct XlsxCell {
    std::variant<std::monostate, QString, double> value; ///< A text is never taken for a formula.
    QString numberFormat;                                ///< In the spreadsheet's notation, such as "#,##0".
    XlsxStyle style = XlsxStyle::Plain;
};

/// A block of cells, counted from 0, both ends included.
struct XlsxRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

/// What must be known of a sheet before its first row.
struct XlsxLayout {
    QList<double> columnWidths;    ///< In characters.
    QList<XlsxRange> mergedRanges; ///< Each shows its top left cell; a range of one cell is ignored.
    int frozenRows = 0;
};

/// Writes a workbook of one sheet, row by row, without holding the rows in memory. Failures throw IoError.
class XlsxWriter {
public:
    explicit XlsxWriter(const XlsxLayout& layout = {});
    ~XlsxWriter();

    void addRow(const QList<XlsxCell>& cells);

    /// Ends the workbook and stores it; no call may follow. After a failure an existing file is as it was.
    void save(const QString& path);

private:
    class Workbook;
    std::unique_ptr<Workbook> m_workbook;
    int m_rowCount = 0;
};

/// The first sheet as texts, from A1 to the last row and column with a value; all rows are equally long. Numbers come
/// without their format, formulas as their last result. Throws IoError when the file is no workbook.
QList<QStringList> readXlsx(const QString& path);

} // namespace platform
