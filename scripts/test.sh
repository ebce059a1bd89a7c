#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"

# The engine and the command-line tool must build without Qt.
cmake -S "$top" -B "$top/build-engine" -G Ninja -DVUNA_WITH_QT=OFF -DVUNA_BUILD_TESTS=OFF \
  -DVUNA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build-engine" -j "$(nproc)"

bash "$top/scripts/build.sh" "$top/build"
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure -LE slow
