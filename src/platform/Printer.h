#pragma once

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// Printers that the system drives. Each call is one job, printed without a dialog, and throws IoError when it fails.
// A name that is not among printerNames() stands for the default printer.

namespace platform {

struct PrintedLine {
    QString text;
    int pointSize = 10;
    QFont::Weight weight = QFont::Normal;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// Paints in the printer's own dots, from the corner of the printable area.
using PagePainter = std::function<void(QPainter& painter, double dotsPerMillimetre)>;

QStringList printerNames();

/// Prints text on the printer's own paper, in a fixed-pitch font in which Hangul takes two columns. Long lines wrap.
void printLines(const QString& printerName, const QList<PrintedLine>& lines);

void printPage(const QString& printerName, const QPageLayout& layout, const PagePainter& paint);

/// While it lives, it replaces the system's printers by ones that print PDF files on receipt paper. For tests.
class PdfPrinters {
public:
    struct Job {
        QString printerName;
        QString pdfPath;
    };

    /// The first name is the default printer.
    PdfPrinters(QStringList names, QString folder);
    ~PdfPrinters();
    Q_DISABLE_COPY_MOVE(PdfPrinters)

    const QStringList& names() const { return m_names; }
    const QList<Job>& jobs() const { return m_jobs; }

    /// Records a job and returns the path of its file.
    QString addJob(const QString& printerName);

private:
    QStringList m_names;
    QString m_folder;
    QList<Job> m_jobs;
};

} // namespace platform
