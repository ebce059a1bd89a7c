#pragma once

#include <string>

namespace vuna {

// How a save of one of the program's files went: `ok`, or the reason it failed (the old file then stays).
struct FileResult {
    bool ok = false;
    std::string reason;
};

// How far reading one of the program's records got: every field before `fieldsRead` + 1 holds the file's
// value, the later ones keep their defaults; `reason` says why reading stopped early.
struct RecordProgress {
    int fieldsRead = 0;
    int fieldCount = 0;
    std::string reason;

    // True when every field was read.
    bool complete() const { return fieldCount > 0 && fieldsRead == fieldCount; }
    // True when field n (from 1) was read.
    bool has(int n) const { return fieldsRead >= n; }
};

}  // namespace vuna
