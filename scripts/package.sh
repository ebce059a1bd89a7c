#!/usr/bin/env bash
# Builds the Debian packages vuna (the desktop programs) and vuna-cli (the command-line tool alone) from
# the build in build/ and puts the .deb files into OUTDIR (default build/packages).
# usage: scripts/package.sh [OUTDIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/packages}
mkdir -p "$out"
out=$(cd "$out" && pwd)
bash "$top/scripts/build.sh" "$top/build"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
(cd "$top/build" && cpack --config CPackConfig.cmake -B "$stage" >"$stage/cpack.log") || {
  cat "$stage/cpack.log" >&2
  exit 1
}
debs=("$stage"/*.deb)
[ -e "${debs[0]}" ] || { echo "package.sh: cpack made no .deb" >&2; exit 1; }
# The tool's package must install on a server without the desktop stack.
for deb in "${debs[@]}"; do
  if [ "$(dpkg-deb -f "$deb" Package)" = vuna-cli ] && dpkg-deb -f "$deb" Depends | grep -qi qt; then
    echo "package.sh: vuna-cli depends on Qt: $(dpkg-deb -f "$deb" Depends)" >&2
    exit 1
  fi
done
cp "${debs[@]}" "$out/"
for deb in "${debs[@]}"; do
  echo "$out/$(basename "$deb")"
done
