#include "surface/JobPrinter.h"

namespace vuna {
namespace {

void drawPage(const PrintPage& page, const PrintJob& job, Surface& surface) {
    surface.setFontSize(job.fontPoints);
    surface.setBold(false);
    surface.setTextColour(colours::kBlack);
    for (const PrintOperation& op : page.operations) {
        if (op.kind == PrintOperation::kFillBox)
            surface.fillBoxBy(op.x, op.y, op.width, op.height, colours::kBlack);
        else
            surface.printAt(op.x, op.y, op.text);
    }
}

}  // namespace

PrintResult drawPrintJob(const PrintJob& job, PrinterDocument& document) {
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0 && !document.newPage())
            return {false, "the printer could not start page " + std::to_string(i + 1)};
        drawPage(job.pages[i], job, document.page());
    }
    if (!document.end())
        return {false, "the printer could not finish the document"};
    return {};
}

PrintResult printJobs(Platform& platform, const std::vector<PrintJob>& jobs) {
    for (const PrintJob& job : jobs) {
        const std::unique_ptr<PrinterDocument> document = platform.startPrinterDocument();
        if (!document)
            return {false, "no printer is available"};
        const PrintResult result = drawPrintJob(job, *document);
        if (!result.ok)
            return result;
    }
    return {};
}

}  // namespace vuna
