/*
 * Turns a forecast sheet into a new list by applying a stored reduction system. Both entry points
 * go through applyFamily, which counts the marks, refuses a sheet with an unmarked match or with
 * no system for its W and T, draws the double keys and then the triple keys, and fills the rows. B
 * conversions then map the rows to the favourite marks and copy the system's stored figures. Named
 * systems instead read their list text back as lines and evaluate it against the sheet, so the
 * caller can stop them through RunControl.
 */
#include "engine/systems/SystemConversion.h"

#include "engine/conversion/LineCode.h"
#include "engine/conversion/ListEvaluation.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemApplication.h"
#include "engine/systems/SystemTables.h"

namespace vuna {

namespace {

// The check stops at the first match with no mark.
bool everyMatchMarked(const ForecastGrid& grid) {
    for (int match = 0; match < kMatchCount; ++match) {
        if (grid.markCount(match) == 0) {
            return false;
        }
    }
    return true;
}

// The common start: counts, the refusals and the application with its keys.
SystemConversionResult applyFamily(SystemFamily family, const ForecastGrid& grid, bool fixedMode,
                                   UniformSource& uniform, SystemRows& rows) {
    SystemConversionResult result;
    // The counts are filled before any refusal, so a refused result still carries the sheet's W
    // and T.
    result.counts = countMarks(grid);
    if (!everyMatchMarked(grid)) {
        result.refusal = "every match needs a mark";
        return result;
    }
    const ReductionSystem* system = findSystem(family, result.counts.doubles, result.counts.triples);
    if (system == nullptr) {
        // When configText gives nothing, the refusal names the configuration W0T0.
        const std::string config = configText(result.counts.doubles, result.counts.triples);
        result.refusal =
            std::string("no ") + familyName(family) + " system for " + (config.empty() ? "W0T0" : config);
        return result;
    }
    // The double keys are drawn before the triple keys, so a seeded source gives the same
    // assignment for the same sheet. Keys are drawn only after both checks pass, so a refusal
    // consumes no draws.
    const std::vector<int> doubleKeys = assignKeys(system->doubles, fixedMode, uniform);
    const std::vector<int> tripleKeys = assignKeys(system->triples, fixedMode, uniform);
    // Rows are written only here, so a refusal leaves the caller's rows as they were.
    rows = applySystem(*system, grid, doubleKeys, tripleKeys);
    result.system = system;
    result.systemCode = systemCodeOf(*system);
    result.pageCount = system->pages();
    return result;
}

}  // namespace

SystemConversionResult runBConversion(SystemFamily family, const ForecastSheet& sheet, bool fixedMode,
                                      UniformSource& uniform) {
    SystemRows rows;
    SystemConversionResult result = applyFamily(family, sheet.grid, fixedMode, uniform, rows);
    if (result.refused()) {
        return result;
    }
    // The mapping runs over the system's lineCount lines and before the text is built, so the list
    // text already carries the favourite outcomes.
    favouriteMapping(rows, result.system->lineCount, sheet.grid, sheet.favourites);
    result.listText = listTextOfRows(rows);
    // Without stored figures, only the kept count, W, T and the end time are set, and the other
    // statistics keep their defaults.
    if (const auto& stored = result.system->stats) {
        result.stats.kkk = stored->kkk;
        result.stats.ke5 = stored->ke5;
        result.stats.ke6 = stored->ke6;
        result.stats.ke7 = stored->ke7;
        result.stats.multiWins = stored->multi;
    }
    result.stats.keptCount = result.system->lineCount;
    result.stats.wa5 = result.counts.doubles;
    result.stats.ta5 = result.counts.triples;
    result.stats.endTime = -1;
    return result;
}

SystemConversionResult runNamedSystem(const ForecastSheet& sheet, const ConversionParameters& params,
                                      bool afterSearchConversion, UniformSource& uniform, const Clock& clock,
                                      RunControl& control) {
    SystemRows rows;
    SystemConversionResult result =
        applyFamily(SystemFamily::kNamed, sheet.grid, params.fixedMode, uniform, rows);
    // On success the list text is filled before the refusal check, because the evaluation below
    // reads it back.
    result.listText = result.refused() ? std::string() : listTextOfRows(rows);
    if (result.refused()) {
        return result;
    }
    std::vector<LineCode> codes;
    // The list goes through its text and back into line codes, so the evaluation sees exactly the
    // lines that were written out.
    for (const SingleLine& line : linesOfText(*result.listText)) {
        codes.push_back(lineCodeOf(line));
    }
    const ConversionResult evaluation =
        evaluateList(sheet, codes, params, afterSearchConversion, clock, control);
    // A stopped evaluation still returns the new list text, with whatever statistics the
    // evaluation reports.
    result.evaluationStatus = evaluation.status;
    result.stats = evaluation.stats;
    return result;
}

}  // namespace vuna
