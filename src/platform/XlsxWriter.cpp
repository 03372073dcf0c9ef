/*
 * Streams a sheet into a temporary file with libxlsxwriter and puts the finished bytes at the
 * target in one step. The constructor opens the workbook and sets the layout, addRow() writes the
 * cells from top to bottom, and save() closes the workbook, reads it back and replaces the target.
 * The library's constant memory mode lets go of a row once the next one begins, so the layout must
 * come first and rows cannot be revisited. Library errors become an IoError.
 */
#include "platform/Xlsx.h"

#include "platform/Files.h"
#include "platform/IoError.h"

#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <utility>

namespace platform {
namespace {

// The most characters that a cell can hold. The library refuses a longer text, so write() cuts it
// instead of losing the workbook.
constexpr qsizetype LongestCellText = 32767;
constexpr lxw_color_t FillColor = 0xE8ECF2;
constexpr lxw_color_t FrameColor = 0xB4BCC8;

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw IoError(QString("Cannot write the workbook: ") + lxw_strerror(error));
}

void applyStyle(lxw_format* format, XlsxStyle style)
{
    if (style == XlsxStyle::Plain)
        return;
    format_set_bold(format);
    format_set_bg_color(format, FillColor);
    if (style == XlsxStyle::Header) {
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, FrameColor);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_text_wrap(format);
    }
}

} // namespace

/// The library's workbook, which grows in a temporary file.
class XlsxWriter::Workbook {
public:
    Workbook()
    {
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        if (m_file.open())
            m_book.reset(workbook_new_opt(QFile::encodeName(m_file.fileName()).constData(), &options));
        // A missing sheet stands for a failure of any of the three steps: the temporary file, the
        // workbook or the sheet itself.
        m_sheet = m_book ? workbook_add_worksheet(m_book.get(), nullptr) : nullptr;
        if (!m_sheet)
            check(LXW_ERROR_CREATING_TMPFILE);
    }

    void lay(const XlsxLayout& layout)
    {
        for (lxw_col_t column = 0; const double width : layout.columnWidths) {
            check(worksheet_set_column(m_sheet, column, column, width, nullptr));
            ++column;
        }
        // Without a text and a format a merge writes no cell, so the rows can still follow in order.
        for (const auto& [top, left, bottom, right] : layout.mergedRanges) {
            if (top != bottom || left != right)
                check(worksheet_merge_range(m_sheet, top, left, bottom, right, "", nullptr));
        }
        if (layout.frozenRows > 0)
            worksheet_freeze_panes(m_sheet, layout.frozenRows, 0);
    }

    void write(lxw_row_t row, lxw_col_t column, const XlsxCell& cell)
    {
        lxw_format* format = formatOf(cell);
        if (const auto* text = std::get_if<QString>(&cell.value))
            check(worksheet_write_string(m_sheet, row, column, qUtf8Printable(text->left(LongestCellText)), format));
        else if (const auto* number = std::get_if<double>(&cell.value); number && std::isfinite(*number))
            check(worksheet_write_number(m_sheet, row, column, *number, format));
        else
            check(worksheet_write_blank(m_sheet, row, column, format));
    }

    QByteArray finish()
    {
        // workbook_close frees the workbook even when it fails, so the pointer is released first
        // to keep the deleter from closing it twice. The sheet and the formats are gone afterwards
        // too.
        check(workbook_close(m_book.release()));
        const auto content = readFile(m_file.fileName());
        if (!content)
            check(LXW_ERROR_READING_TMPFILE);
        return *content;
    }

private:
    // Cells with the same style and number format share one format, so the workbook does not gain
    // one for each cell. The library owns the formats and frees them with the workbook.
    lxw_format* formatOf(const XlsxCell& cell)
    {
        if (cell.style == XlsxStyle::Plain && cell.numberFormat.isEmpty())
            return nullptr;
        lxw_format*& format = m_formats[{cell.style, cell.numberFormat}];
        if (!format) {
            format = workbook_add_format(m_book.get());
            format_set_num_format(format, qUtf8Printable(cell.numberFormat));
            applyStyle(format, cell.style);
        }
        return format;
    }

    // Declared before the workbook and so destroyed after it: a workbook that was never finished
    // is still closed into an existing file, which is then removed.
    QTemporaryFile m_file;
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> m_book{nullptr, workbook_close};
    lxw_worksheet* m_sheet = nullptr;
    std::map<std::pair<XlsxStyle, QString>, lxw_format*> m_formats;
};

XlsxWriter::XlsxWriter(const XlsxLayout& layout)
    : m_workbook(std::make_unique<Workbook>())
{
    m_workbook->lay(layout);
}

XlsxWriter::~XlsxWriter() = default;

void XlsxWriter::addRow(const QList<XlsxCell>& cells)
{
    for (lxw_col_t column = 0; const XlsxCell& cell : cells)
        m_workbook->write(m_rowCount, column++, cell);
    // Counts a row without cells as well, which leaves an empty row in the sheet.
    ++m_rowCount;
}

void XlsxWriter::save(const QString& path)
{
    // The workbook is finished before replaceFile is called, so an error up to then does not touch
    // the target. The exchange leaves no workbook behind for a further call.
    replaceFile(path, std::exchange(m_workbook, nullptr)->finish());
}

} // namespace platform
