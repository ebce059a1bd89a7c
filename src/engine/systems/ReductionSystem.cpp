#include "engine/systems/ReductionSystem.h"

namespace vuna {

const char* familyName(SystemFamily family) {
    switch (family) {
        case SystemFamily::kBLeft:
            return "b-left";
        case SystemFamily::kBRight:
            return "b-right";
        case SystemFamily::kNewBLeft:
            return "newb-left";
        case SystemFamily::kNewBRight:
            return "newb-right";
        case SystemFamily::kNamed:
            return "named";
    }
    return "";
}

int ReductionSystem::symbol(int key, int line) const {
    if (key < doubles) {
        const char c = doublePatterns[key][line];
        return c == '3' ? 0 : c == '4' ? 1 : -1;
    }
    const char c = triplePatterns[key - doubles][line];
    return c == '1' ? 0 : c == '2' ? 1 : c == '0' ? 2 : -1;
}

std::string ReductionSystem::configText() const {
    return vuna::configText(doubles, triples);
}

std::string configText(int doubles, int triples) {
    std::string text;
    if (doubles > 0) {
        text += "W" + std::to_string(doubles);
    }
    if (triples > 0) {
        text += "T" + std::to_string(triples);
    }
    return text;
}

}  // namespace vuna
