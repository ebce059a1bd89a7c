// Speed of the conversion engine on the largest sheets the panel offers, and its speed-up over the
// literal algorithms measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/conversion/AConversion.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/ListEvaluation.h"
#include "engine/conversion/SearchAvailability.h"
#include "reference/ConversionReference.h"

namespace vuna {
namespace {

class FixedClock : public Clock {
public:
    double secondsSinceMidnight() const override { return 0; }
};

struct NamedSheet {
    const char* name;
    int doubles;
    int triples;
};

// The largest sheets of each shape that the panel offers at some level.
const NamedSheet kSheets[] = {
    {"W2T8", 2, 8}, {"T9", 0, 9},   {"W5T6", 5, 6}, {"W8T4", 8, 4}, {"W11T2", 11, 2}, {"W13", 13, 0},
    {"W1T8", 1, 8}, {"W4T6", 4, 6}, {"W2T7", 2, 7}, {"W5T5", 5, 5}, {"W8T3", 8, 3},   {"W11T1", 11, 1},
};

ForecastSheet sheetOf(const NamedSheet& shape) {
    ForecastSheet sheet;
    for (int m = 0; m < kMatchCount; ++m) {
        const int marks = m < shape.doubles ? 2 : m < shape.doubles + shape.triples ? 3 : 1;
        for (int c = 0; c < marks; ++c)
            sheet.grid.set(m, c, true);
    }
    return sheet;
}

bool offered(const NamedSheet& shape, int level) {
    return searchConversionAvailable(MarkCounts{shape.doubles, shape.triples}, level);
}

ConversionParameters parameters(int level, int depth) {
    ConversionParameters params;
    params.hLevel = level;
    params.searchDepth = depth;
    return params;
}

void hConversion(benchmark::State& state, NamedSheet shape, int level) {
    const ForecastSheet sheet = sheetOf(shape);
    const FixedClock clock;
    RunControl control;
    StandardUniformSource random;
    std::size_t lines = 0;
    for (auto _ : state)
        lines = runHConversion(sheet, parameters(level, 0), random, clock, control).lines.size();
    state.counters["lines"] = static_cast<double>(lines);
}

void evaluation(benchmark::State& state, NamedSheet shape) {
    const ForecastSheet sheet = sheetOf(shape);
    const FixedClock clock;
    RunControl control;
    StandardUniformSource random;
    const std::vector<LineCode> list = runHConversion(sheet, parameters(8, 0), random, clock, control).lines;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            evaluateList(sheet, list, parameters(1, 0), false, clock, control).stats.ke5);
    }
}

// The window runs A2 and A3 favourite first on a left click, and the improved H conversion only from the
// right click, accuracy first.
bool accuracyFirstOf(AVariant variant) {
    return variant == AVariant::kImprovedH;
}

void aConversion(benchmark::State& state, NamedSheet shape, AVariant variant, int level) {
    const ForecastSheet sheet = sheetOf(shape);
    const FixedClock clock;
    RunControl control;
    StandardUniformSource random;
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = runAConversion(sheet, parameters(level, 500), variant, accuracyFirstOf(variant), random,
                               clock, control)
                    .lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

const char* variantName(AVariant variant) {
    return variant == AVariant::kA2 ? "A2" : variant == AVariant::kA3 ? "A3" : "ImprovedH";
}

void registerBenchmarks() {
    for (const NamedSheet& shape : kSheets) {
        for (int level = 1; level <= 18; ++level) {
            // Each level on the largest sheets that offer it.
            const bool largest =
                offered(shape, level) && (level <= 8    ? shape.doubles * 2 + shape.triples * 3 >= 26
                                          : level <= 16 ? shape.doubles * 2 + shape.triples * 3 == 26
                                                        : true);
            if (!largest)
                continue;
            benchmark::RegisterBenchmark(
                ("H/" + std::string(shape.name) + "/level" + std::to_string(level)).c_str(), hConversion,
                shape, level)
                ->Unit(benchmark::kMillisecond);
        }
        if (offered(shape, 1)) {
            benchmark::RegisterBenchmark(("Evaluate/" + std::string(shape.name)).c_str(), evaluation, shape)
                ->Unit(benchmark::kMillisecond);
        }
        for (AVariant variant : {AVariant::kA2, AVariant::kA3, AVariant::kImprovedH}) {
            const int level = offered(shape, 18) ? 18 : 8;
            benchmark::RegisterBenchmark((std::string(variantName(variant)) + "/" + shape.name + "/level" +
                                          std::to_string(level) + "/depth500")
                                             .c_str(),
                                         aConversion, shape, variant, level)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// The processor time of a run: on the shared machine the wall time mostly measures the other jobs.
double seconds(const std::function<void()>& run) {
    const std::clock_t start = std::clock();
    run();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int g_rounds = 3;

// Times the fast engine and the literal algorithm on the same run in pairs, alternating which goes first so
// that a change in the load of the shared machine hits both alike, and prints the medians.
void compare(const char* what, const std::function<ConversionResult()>& fast,
             const std::function<ConversionResult()>& literal) {
    ConversionResult fastResult;
    ConversionResult literalResult;
    std::vector<double> fastSeconds;
    std::vector<double> literalSeconds;
    for (int round = 0; round < g_rounds; ++round) {
        const auto runFast = [&] { fastSeconds.push_back(seconds([&] { fastResult = fast(); })); };
        const auto runLiteral = [&] {
            literalSeconds.push_back(seconds([&] { literalResult = literal(); }));
        };
        if (round % 2 == 0) {
            runFast();
            runLiteral();
        } else {
            runLiteral();
            runFast();
        }
    }
    const bool same = fastResult.lines == literalResult.lines && fastResult.stats == literalResult.stats;
    const double f = median(fastSeconds);
    const double l = median(literalSeconds);
    std::printf("| %s | %.2f ms | %.0f ms | %.0fx | %s |\n", what, f * 1000, l * 1000, l / f,
                same ? "same" : "DIFFERENT");
    std::fflush(stdout);
}

void compareWithReference() {
    const FixedClock clock;
    RunControl control;
    std::printf("\nFast engine against the literal algorithms, in-process CPU time, %d pairs, medians:\n\n",
                g_rounds);
    std::printf("| run | fast | literal | speed-up | result |\n|---|---|---|---|---|\n");
    struct HCase {
        NamedSheet shape;
        int level;
    };
    for (const HCase& c :
         {HCase{kSheets[0], 2}, HCase{kSheets[0], 8}, HCase{kSheets[6], 16}, HCase{kSheets[8], 18}}) {
        const ForecastSheet sheet = sheetOf(c.shape);
        const std::string what = std::string("H ") + c.shape.name + " level " + std::to_string(c.level);
        compare(
            what.c_str(),
            [&] {
                StandardUniformSource random;
                return runHConversion(sheet, parameters(c.level, 0), random, clock, control);
            },
            [&] {
                StandardUniformSource random;
                return reference::hConversion(sheet, parameters(c.level, 0), random, clock);
            });
    }
    {
        const ForecastSheet sheet = sheetOf(kSheets[0]);
        StandardUniformSource random;
        const std::vector<LineCode> list =
            runHConversion(sheet, parameters(8, 0), random, clock, control).lines;
        compare(
            "Evaluate W2T8 (level 8 list)",
            [&] { return evaluateList(sheet, list, parameters(1, 0), false, clock, control); },
            [&] { return reference::evaluate(sheet, list, parameters(1, 0), false, clock); });
    }
    struct ACase {
        NamedSheet shape;
        int level;
    };
    // The largest sheets offered at level 18, and the largest sheets of all at level 8.
    for (const ACase& c :
         {ACase{kSheets[8], 18}, ACase{kSheets[9], 18}, ACase{kSheets[0], 8}, ACase{kSheets[3], 8}}) {
        for (AVariant variant : {AVariant::kA2, AVariant::kA3, AVariant::kImprovedH}) {
            const ForecastSheet sheet = sheetOf(c.shape);
            const std::string what = std::string(variantName(variant)) + " " + c.shape.name + " level " +
                                     std::to_string(c.level) + " depth 500";
            compare(
                what.c_str(),
                [&] {
                    StandardUniformSource random;
                    return runAConversion(sheet, parameters(c.level, 500), variant, accuracyFirstOf(variant),
                                          random, clock, control);
                },
                [&] {
                    StandardUniformSource random;
                    return reference::aConversion(sheet, parameters(c.level, 500), variant,
                                                  accuracyFirstOf(variant), random, clock);
                });
        }
    }
}

}  // namespace
}  // namespace vuna

int main(int argc, char** argv) {
    bool withReference = true;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-reference") == 0) {
            withReference = false;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            vuna::g_rounds = std::max(1, std::atoi(argv[i] + 9));
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    vuna::registerBenchmarks();
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (withReference)
        vuna::compareWithReference();
    return 0;
}
