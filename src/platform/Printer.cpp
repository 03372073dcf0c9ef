#include "platform/Printer.h"

#include "platform/IoError.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr QSizeF ReceiptPaperMillimetres(80, 297);

PdfPrinters* pdfPrinters = nullptr;

QString defaultPrinterName()
{
    return pdfPrinters ? pdfPrinters->names().value(0) : QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> openPrinter(const QString& requestedName)
{
    const QString name = printerNames().contains(requestedName) ? requestedName : defaultPrinterName();
    if (name.isEmpty())
        throw IoError("No such printer: " + requestedName);

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfPrinters) {
        printer->setOutputFileName(pdfPrinters->addJob(name));
        printer->setPageSize(QPageSize(ReceiptPaperMillimetres, QPageSize::Millimeter));
    } else {
        printer->setPrinterName(name);
    }
    return printer;
}

void runJob(QPrinter& printer, const std::function<void(QPainter&)>& paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw IoError("The printer refused the job.");
    try {
        paint(painter);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw IoError("The printer did not take the job.");
}

QFont fontOf(const PrintedLine& line)
{
    return QFont(QStringList{"굴림체", "Noto Sans Mono CJK KR"}, line.pointSize, line.weight);
}

} // namespace

QStringList printerNames()
{
    return pdfPrinters ? pdfPrinters->names() : QPrinterInfo::availablePrinterNames();
}

void printLines(const QString& printerName, const QList<PrintedLine>& lines)
{
    const auto printer = openPrinter(printerName);
    runJob(*printer, [&](QPainter& painter) {
        const QRect page(0, 0, printer->width(), printer->height());
        int top = 0;
        for (const PrintedLine& line : lines) {
            painter.setFont(fontOf(line));
            const int flags = line.alignment.toInt() | Qt::TextWrapAnywhere;
            const QString text = QString(line.text).remove('\r');
            const int height =
                std::max(painter.boundingRect(page, flags, text).height(), painter.fontMetrics().height());
            if (top > 0 && top + height > page.height()) {
                printer->newPage();
                top = 0;
            }
            painter.drawText(QRect(0, top, page.width(), height), flags, text);
            top += height;
        }
    });
}

void printPage(const QString& printerName, const QPageLayout& layout, const PagePainter& paint)
{
    const auto printer = openPrinter(printerName);
    // One by one, so that margins narrower than the printer's own do not cost the paper size too.
    printer->setPageSize(layout.pageSize());
    printer->setPageOrientation(layout.orientation());
    printer->setPageMargins(layout.margins(), layout.units());
    runJob(*printer, [&](QPainter& painter) { paint(painter, printer->resolution() / MillimetresPerInch); });
}

PdfPrinters::PdfPrinters(QStringList names, QString folder)
    : m_names(std::move(names))
    , m_folder(std::move(folder))
{
    pdfPrinters = this;
}

PdfPrinters::~PdfPrinters()
{
    pdfPrinters = nullptr;
}

QString PdfPrinters::addJob(const QString& printerName)
{
    m_jobs.append({printerName, QDir(m_folder).filePath(QString("job%1.pdf").arg(m_jobs.size() + 1))});
    return m_jobs.last().pdfPath;
}

} // namespace platform
