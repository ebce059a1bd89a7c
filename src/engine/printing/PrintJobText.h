#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/printing/PrintJob.h"

namespace vuna {

// Returns print jobs as text, one item a line ("job POINTS", "page", "box X Y W H", "text X Y TEXT"), so
// that a separate renderer can draw them; texts never hold a line end.
std::string printJobsText(const std::vector<PrintJob>& jobs);

// Reads print jobs from their text form; nothing when the text is not in that form.
std::optional<std::vector<PrintJob>> parsePrintJobsText(std::string_view text);

}  // namespace vuna
