#include "engine/conversion/ConversionReport.h"

#include "engine/text/DecimalText.h"

namespace vuna {
namespace {

std::string number(std::int64_t n) {
    return std::to_string(n);
}

std::string twoDigits(int n) {
    std::string text = n < 10 ? "0" : "";
    text += std::to_string(n);
    return text;
}

}  // namespace

std::string percentText(std::int64_t n, std::int64_t kkk, bool prizeLine) {
    const double p = 100.0 * static_cast<double>(n) / static_cast<double>(kkk);
    std::string text = decimalText(p, 15);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    const std::size_t keep = prizeLine && p < 10 ? 3 : 4;
    return text.substr(0, keep);
}

ConversionReport conversionReport(const ConversionStats& s, bool shortReport) {
    ConversionReport report;
    if (s.kkk == 0)
        return report;
    report.empty = false;
    const std::string total = " / " + number(s.kkk) + " = ";
    const char* kPrizes[] = {"１等 : ", "２等 : ", "３等 : "};
    const std::int64_t counts[] = {s.ke5, s.ke6, s.ke7};
    for (int k = 0; k < 3; ++k) {
        report.statistics[k] =
            kPrizes[k] + number(counts[k]) + total + percentText(counts[k], s.kkk, true) + "%";
    }
    const std::int64_t won = s.ke5 + s.ke6 + s.ke7;
    report.statistics[3] = "合計 : " + number(won) + total + percentText(won, s.kkk, false) + "%";
    const auto& w = s.multiWins;
    const std::int64_t multi = w[0] + w[1] + w[2] + w[3];
    report.statistics[4] = "複数当選 : " + number(multi) + total + percentText(multi, s.kkk, false) +
                           "%（２=" + number(w[0]) + " : ３=" + number(w[1]) + " : ４=" + number(w[2]) +
                           " : 4<" + number(w[3]) + " ）";
    if (shortReport || s.keptCount == 0)
        return report;
    report.hasBox = true;
    report.expandedText = number(s.kkk);
    report.keptText = number(s.ke5);
    report.boxLine = "W" + number(s.wa5) + ",T" + number(s.ta5) + " ： （" + number(s.keptCount * 100) +
                     "円）" + " ： （1/" + number(s.kkk / s.keptCount) + "）";
    const std::string time = std::to_string(s.elapsedMinutes / 60) + ":" + twoDigits(s.elapsedMinutes % 60) +
                             ":" + twoDigits(s.elapsedSeconds);
    const bool timed = s.endTime > -1;
    if (s.favouriteMatchCount > 0) {
        const std::int64_t share = s.favouriteHits * 100 / (s.favouriteMatchCount * s.keptCount);
        report.footer =
            "●本命構成比　" + number(share) + "%　" + (timed ? "●変換時間　" + time : std::string());
    } else if (timed) {
        report.footer = "●変換時間　" + time;
        report.footerX = 382;
    }
    return report;
}

}  // namespace vuna
