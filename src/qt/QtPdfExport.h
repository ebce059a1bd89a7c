#pragma once

#include <string>
#include <vector>

#include "engine/printing/PrintJob.h"
#include "surface/JobPrinter.h"

namespace vuna {

// The margin of every side of a PDF page: the page's printable area, which the list layout's page height
// assumes (A4 less 10 mm at top and bottom).
inline constexpr double kPdfMarginMillimetres = 10;

// Prints the jobs into one A4 PDF file, each job from a new page (a file is one document, so the sheets
// that a printer takes one by one follow each other here). The file is written whole or not at all.
PrintResult printJobsToPdf(const std::vector<PrintJob>& jobs, const std::string& path);

}  // namespace vuna
