#include "engine/printing/PrintJobText.h"

#include <charconv>

namespace vuna {
namespace {

constexpr std::string_view kHeader = "vuna print jobs 1";

// Takes the next blank-separated number from `rest`; false when there is none.
template <typename T>
bool takeNumber(std::string_view& rest, T& value) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end == rest.data())
        return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    if (!rest.empty()) {
        if (rest.front() != ' ')
            return false;
        rest.remove_prefix(1);
    }
    return true;
}

bool startsWith(std::string_view line, std::string_view word, std::string_view& rest) {
    if (!line.starts_with(word))
        return false;
    rest = line.substr(word.size());
    return true;
}

}  // namespace

std::string printJobsText(const std::vector<PrintJob>& jobs) {
    std::string text(kHeader);
    text += '\n';
    for (const PrintJob& job : jobs) {
        char points[32];
        const auto end = std::to_chars(points, points + sizeof points, job.fontPoints).ptr;
        text += "job " + std::string(points, end) + '\n';
        for (const PrintPage& page : job.pages) {
            text += "page\n";
            for (const PrintOperation& op : page.operations) {
                if (op.kind == PrintOperation::kFillBox) {
                    text += "box " + std::to_string(op.x) + ' ' + std::to_string(op.y) + ' ' +
                            std::to_string(op.width) + ' ' + std::to_string(op.height) + '\n';
                } else {
                    std::string clean = op.text;
                    for (char& c : clean) {
                        if (c == '\r' || c == '\n')
                            c = ' ';
                    }
                    text += "text " + std::to_string(op.x) + ' ' + std::to_string(op.y) + ' ' + clean + '\n';
                }
            }
        }
    }
    return text;
}

std::optional<std::vector<PrintJob>> parsePrintJobsText(std::string_view text) {
    std::vector<PrintJob> jobs;
    bool headerSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view rest;
        if (!headerSeen) {
            if (line != kHeader)
                return std::nullopt;
            headerSeen = true;
        } else if (startsWith(line, "job ", rest)) {
            PrintJob job;
            if (!takeNumber(rest, job.fontPoints) || !rest.empty() ||
                !(job.fontPoints > 0 && job.fontPoints < 1000))
                return std::nullopt;
            jobs.push_back(std::move(job));
        } else if (line == "page") {
            if (jobs.empty())
                return std::nullopt;
            jobs.back().pages.emplace_back();
        } else if (startsWith(line, "box ", rest)) {
            PrintOperation op{PrintOperation::kFillBox, 0, 0, 0, 0, {}};
            if (jobs.empty() || jobs.back().pages.empty() || !takeNumber(rest, op.x) ||
                !takeNumber(rest, op.y) || !takeNumber(rest, op.width) || !takeNumber(rest, op.height) ||
                !rest.empty())
                return std::nullopt;
            jobs.back().pages.back().operations.push_back(op);
        } else if (startsWith(line, "text ", rest)) {
            PrintOperation op{PrintOperation::kText, 0, 0, 0, 0, {}};
            if (jobs.empty() || jobs.back().pages.empty() || !takeNumber(rest, op.x) ||
                !takeNumber(rest, op.y))
                return std::nullopt;
            op.text = std::string(rest);
            jobs.back().pages.back().operations.push_back(op);
        } else {
            return std::nullopt;
        }
    }
    if (!headerSeen)
        return std::nullopt;
    return jobs;
}

}  // namespace vuna
