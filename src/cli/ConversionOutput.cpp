#include "cli/ConversionOutput.h"

#include <string>

#include "engine/conversion/ConversionReport.h"

namespace vuna::cli {
namespace {

void printStatsFields(std::ostream& out, const ConversionStats& s) {
    const auto& w = s.multiWins;
    out << "\"KE5\":" << s.ke5 << ",\"KE6\":" << s.ke6 << ",\"KE7\":" << s.ke7 << ",\"KKK\":" << s.kkk
        << ",\"multi\":[" << w[0] << ',' << w[1] << ',' << w[2] << ',' << w[3] << "],\"kept\":" << s.keptCount
        << ",\"favouriteHits\":" << s.favouriteHits << ",\"favouriteMatchCount\":" << s.favouriteMatchCount;
}

}  // namespace

std::string lineText(const SingleLine& line) {
    std::string text;
    for (std::uint8_t digit : line)
        text += static_cast<char>('0' + digit);
    return text;
}

void printConversion(std::ostream& out, const std::vector<SingleLine>& lines, const ConversionStats& stats,
                     std::array<int, 2> systemCode, bool json) {
    if (!json) {
        for (const SingleLine& line : lines)
            out << lineText(line) << '\n';
        return;
    }
    out << "{\"lines\":[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out << (i == 0 ? "" : ",") << '"' << lineText(lines[i]) << '"';
    out << "],";
    printStatsFields(out, stats);
    out << ",\"systemCode\":[" << systemCode[0] << ',' << systemCode[1] << "],\"W\":" << stats.wa5
        << ",\"T\":" << stats.ta5 << "}\n";
}

void printEvaluation(std::ostream& out, const ConversionStats& stats, bool json) {
    if (!json) {
        for (const std::string& line : conversionReport(stats, true).statistics)
            out << line << '\n';
        return;
    }
    out << '{';
    printStatsFields(out, stats);
    out << ",\"W\":" << stats.wa5 << ",\"T\":" << stats.ta5 << "}\n";
}

}  // namespace vuna::cli
