#!/usr/bin/env bash
# Renders the programs' SVG icons into the PNG sizes of the desktop's icon theme (needs librsvg2-bin).
# The PNGs are kept in the repository, so building needs no SVG renderer.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for svg in "$icons"/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/hicolor/${size}x${size}/apps/$name.png"
  done
done
