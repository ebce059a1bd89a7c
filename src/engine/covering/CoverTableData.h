#pragma once

#include <cstddef>

#include "engine/covering/CoverTable.h"

namespace vuna {

// The shipped covering lists, written by tools/covertable (see tools/covertable/README.md).
extern const CoverTableRecord kCoverTableRecords[];
extern const std::size_t kCoverTableRecordCount;

}  // namespace vuna
