#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "engine/results/ClubSummary.h"
#include "engine/results/DrawHistory.h"
#include "engine/results/MatchCard.h"
#include "engine/results/MatchSearch.h"
#include "engine/results/MatchSummary.h"
#include "engine/results/Prediction.h"
#include "engine/results/PrizeTable.h"
#include "engine/results/TeamStats.h"
#include "engine/results/TeamTable.h"
#include "engine/text/RecordReader.h"

namespace vuna::cli {
namespace {

struct ResultsOptions {
    std::string subcommand;
    std::optional<int> code;
    std::optional<int> draw;
    std::string data = "vuna.dat";
    std::string card = "siai.txt";
};

int parseWhole(const std::string& text, const std::string& what) {
    const auto value = parseDecimal(text);
    if (!value || *value != static_cast<double>(static_cast<long long>(*value)) || *value < -1e9 ||
        *value > 1e9) {
        throw BadInput(what + ": '" + text + "' is not a whole number");
    }
    return static_cast<int>(*value);
}

ResultsOptions parseOptions(const std::vector<std::string>& args) {
    if (args.empty())
        throw BadInput("results: missing ranking, team, predict or prizes");
    ResultsOptions options;
    options.subcommand = args[0];
    if (options.subcommand != "ranking" && options.subcommand != "team" && options.subcommand != "predict" &&
        options.subcommand != "prizes") {
        throw BadInput("results: unknown subcommand '" + options.subcommand + "'");
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw BadInput(arg + ": missing value");
            return args[++i];
        };
        if (arg == "--data") {
            options.data = value();
        } else if (arg == "--card") {
            options.card = value();
        } else if (arg == "--draw" && options.subcommand == "predict") {
            options.draw = parseWhole(value(), "--draw");
        } else if (options.subcommand == "team" && !options.code && !arg.starts_with("--")) {
            options.code = parseWhole(arg, "CODE");
        } else {
            throw BadInput("results " + options.subcommand + ": unexpected argument '" + arg + "'");
        }
    }
    if (options.subcommand == "team") {
        if (!options.code)
            throw BadInput("results team: missing CODE");
        if (!TeamTable::isClub(*options.code)) {
            throw BadInput("CODE: " + std::to_string(*options.code) + " is not a club code 1-28");
        }
    }
    if (options.subcommand == "predict" && !options.draw)
        throw BadInput("results predict: missing --draw N");
    return options;
}

void requireFile(const std::string& path, const std::string& option) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw BadInput(option + ": cannot read '" + path + "'");
}

// A rate or an average with six decimals, as the analysis holds it.
std::string decimal(std::optional<double> value) {
    if (!value)
        return "-";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", *value);
    return buffer;
}

std::string whole(std::optional<long long> value) {
    return value ? std::to_string(*value) : "-";
}

void printRanking(const DrawHistory& history) {
    const TeamStatsTable table = computeTeamStatsTable(history);
    for (int i = 0; i < TeamTable::kClubCount; ++i) {
        std::cout << i + 1 << '\t' << TeamTable::name(i + 1);
        for (const auto& value : table[i].values) {
            std::cout << '\t' << decimal(value ? std::optional<double>(*value) : std::nullopt);
        }
        std::cout << '\n';
    }
}

void printTeam(const DrawHistory& history, int code) {
    const SelectionMarks marks = selectClubMatches(history, code);
    const ClubSummary s = summariseClub(history, marks, code, 1, history.last());
    std::cout << "matches=" << s.count << "\nwins=" << s.wins << "\ndraws=" << s.draws
              << "\nlosses=" << s.losses << "\nhome_matches=" << s.homeMatches << "\nhome_wins=" << s.homeWins
              << "\naway_matches=" << s.awayMatches << "\naway_wins=" << s.awayWins
              << "\ngoals_for=" << static_cast<long long>(s.goalsFor)
              << "\ngoals_against=" << static_cast<long long>(s.goalsAgainst) << '\n';
}

void printPrediction(const DrawHistory& history, const MatchCard& card, int draw) {
    const int slot = card.findDraw(draw);
    if (slot < 0)
        throw BadInput("--draw: draw " + std::to_string(draw) + " is not on the match card");
    const CardEntry& entry = card.entry(slot);
    const TeamStatsTable table = computeTeamStatsTable(history);
    const auto statsOf = [&](int code) { return TeamTable::isClub(code) ? &table[code - 1] : nullptr; };
    std::vector<int> clubs;
    const auto note = [&](int code) {
        if (std::find(clubs.begin(), clubs.end(), code) == clubs.end())
            clubs.push_back(code);
    };
    for (int m = 0; m < kMatchCount; ++m) {
        const int home = entry.home[m], away = entry.away[m];
        note(home);
        note(away);
        const RuleResults rules =
            predictionRules(statsOf(home), statsOf(away), lastFive(history, home), lastFive(history, away));
        std::cout << home << '\t' << away;
        for (int r : rules)
            std::cout << '\t' << (r == kNoPrediction ? std::string("-") : std::to_string(r));
        std::cout << '\n';
    }
    for (int code : clubs) {
        std::cout << code << ':';
        for (int e : lastFive(history, code))
            std::cout << ' ' << e;
        std::cout << '\n';
    }
}

void printPrizes(const DrawHistory& history) {
    for (int r = 1; r <= history.last(); ++r) {
        const PrizeRow row = prizeRow(history, r);
        std::cout << r << '\t' << decimal(row.average) << '\t' << row.band << '\t' << row.draws << '\t'
                  << row.j1Draws << '\t' << static_cast<long long>(row.j2Draws);
        for (auto prize : row.prize)
            std::cout << '\t' << prize;
        std::cout << '\n';
    }
    const PrizeTotals totals = prizeTotals(history);
    std::cout << "average\t"
              << decimal(totals.averageRate ? std::optional<double>(*totals.averageRate) : std::nullopt)
              << '\t' << totals.j1Draws << '\t' << totals.j2Draws();
    for (const auto& average : totals.prizeAverage)
        std::cout << '\t' << whole(average);
    std::cout << '\n';
}

}  // namespace

int runResults(const std::vector<std::string>& args) {
    const ResultsOptions options = parseOptions(args);
    requireFile(options.data, "--data");
    const DrawHistory history = DrawHistory::load(options.data);
    if (options.subcommand == "ranking") {
        printRanking(history);
    } else if (options.subcommand == "team") {
        printTeam(history, *options.code);
    } else if (options.subcommand == "predict") {
        requireFile(options.card, "--card");
        printPrediction(history, MatchCard::load(options.card), *options.draw);
    } else {
        printPrizes(history);
    }
    return kExitOk;
}

}  // namespace vuna::cli
