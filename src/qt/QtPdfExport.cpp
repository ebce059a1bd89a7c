#include "qt/QtPdfExport.h"

#include <QFile>
#include <QPrinter>
#include <filesystem>

#include "qt/QtPrinterDocument.h"

namespace vuna {

PrintResult printJobsToPdf(const std::vector<PrintJob>& jobs, const std::string& path) {
    PrintJob combined;
    for (const PrintJob& job : jobs) {
        combined.fontPoints = job.fontPoints;
        combined.pages.insert(combined.pages.end(), job.pages.begin(), job.pages.end());
    }
    if (combined.pages.empty())
        return {false, "nothing to print"};

    // Drawn into a temporary file beside the target and renamed over it, so that a failure leaves no half
    // a file and an old file stays.
    const QString target = QString::fromStdString(path);
    const QString temporary = target + QStringLiteral(".part");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres,
                                         kPdfMarginMillimetres),
                               QPageLayout::Millimeter);
        const std::unique_ptr<QtPrinterDocument> document = QtPrinterDocument::begin(printer);
        if (!document)
            return {false, "cannot write '" + path + "'"};
        const PrintResult result = drawPrintJob(combined, *document);
        if (!result.ok) {
            QFile::remove(temporary);
            return result;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), path, error);
    if (error) {
        QFile::remove(temporary);
        return {false, "cannot write '" + path + "'"};
    }
    return {};
}

}  // namespace vuna
