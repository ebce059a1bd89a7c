#include "qt/QtPrinterDocument.h"

#include <cmath>

namespace vuna {

QtPrinterDocument::QtPrinterDocument(QPrinter& printer) : m_printer(printer) {}

std::unique_ptr<QtPrinterDocument> QtPrinterDocument::begin(QPrinter& printer) {
    std::unique_ptr<QtPrinterDocument> document(new QtPrinterDocument(printer));
    if (!document->m_painter.begin(&printer))
        return nullptr;
    const double dotsPerInch = printer.resolution();
    const double scale = dotsPerInch / QtPrinterPage::kTwipsPerInch;
    document->m_painter.scale(scale, scale);
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QSize twips(static_cast<int>(std::lround(inches.width() * QtPrinterPage::kTwipsPerInch)),
                      static_cast<int>(std::lround(inches.height() * QtPrinterPage::kTwipsPerInch)));
    document->m_page = std::make_unique<QtPrinterPage>(document->m_painter, twips);
    return document;
}

QtPrinterDocument::~QtPrinterDocument() {
    if (m_painter.isActive())
        m_painter.end();
}

bool QtPrinterDocument::newPage() {
    if (!m_painter.isActive() || !m_printer.newPage())
        return false;
    m_page->moveTextPosition(0, 0);
    return true;
}

bool QtPrinterDocument::end() {
    if (!m_painter.isActive())
        return false;
    // Ending the painter sends the document; a spooler or file that failed shows in the printer's state.
    return m_painter.end() && m_printer.printerState() != QPrinter::Error;
}

}  // namespace vuna
