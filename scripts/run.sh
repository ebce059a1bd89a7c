#!/usr/bin/env bash
# Sets up the machine, builds the programs and starts vunap on a copy of the sample folder (run/sample),
# so that the settings the program writes never touch the repository.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" "$top/build"
sample=$top/run/sample
mkdir -p "$sample"
cp -rn "$top/demo/." "$sample/"
cd "$sample"
exec "$top/build/bin/vunap" "$@"
