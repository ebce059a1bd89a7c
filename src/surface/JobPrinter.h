#pragma once

#include <string>
#include <vector>

#include "engine/printing/PrintJob.h"
#include "surface/Platform.h"

namespace vuna {

// How a print went: ok, or the reason it failed.
struct PrintResult {
    bool ok = true;
    std::string reason;
};

// Draws the job's pages on the document, in black, and ends the document.
PrintResult drawPrintJob(const PrintJob& job, PrinterDocument& document);

// Prints each job as a printer document of its own, in order; stops at the first failure.
PrintResult printJobs(Platform& platform, const std::vector<PrintJob>& jobs);

}  // namespace vuna
