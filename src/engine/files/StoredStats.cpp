#include "engine/files/StoredStats.h"

namespace vuna {

StoredStats StoredStats::of(const ConversionStats& s) {
    StoredStats stored;
    stored.ke5 = s.ke5;
    stored.ke6 = s.ke6;
    stored.ke7 = s.ke7;
    stored.multiWins = s.multiWins;
    stored.keptCount = s.keptCount;
    stored.kkk = s.kkk;
    return stored;
}

void StoredStats::applyTo(ConversionStats& s) const {
    s.ke5 = ke5;
    s.ke6 = ke6;
    s.ke7 = ke7;
    s.multiWins = multiWins;
    s.keptCount = keptCount;
    s.kkk = kkk;
}

}  // namespace vuna
