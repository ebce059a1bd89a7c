#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"

# The engine and the command-line tool must build without Qt.
cmake -S "$top" -B "$top/build-engine" -G Ninja -DVUNA_WITH_QT=OFF -DVUNA_BUILD_TESTS=OFF \
  -DVUNA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-engine" -j "$(nproc)"

bash "$top/scripts/build.sh" "$top/build"
(cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure -LE slow)

# The Debian packages build from the same tree (installing them needs root and a desktop: see README).
bash "$top/scripts/package.sh" "$top/build/packages"

# The engine's and the window logic's tests once more under the address and undefined-behaviour
# sanitizers, with the standard library's bounds checks: the readers take any bytes, the conversions index
# large tables, and a press maps pixels to indexes into fixed arrays. GCC's "undefined" leaves out
# float-cast-overflow, which the results figures need: a vote rate may be as large as a float holds.
cmake -S "$top" -B "$top/build-sanitize" -G Ninja -DVUNA_WITH_QT=OFF -DVUNA_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined,float-cast-overflow \
  -fno-omit-frame-pointer -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS" >/dev/null
cmake --build "$top/build-sanitize" -j "$(nproc)" --target engine_tests cli_tests vuna surface_tests \
  vunap_tests vunac_tests
(cd "$top/build-sanitize" && ctest -j "$(nproc)" --output-on-failure -L 'engine|ui' -LE slow)
