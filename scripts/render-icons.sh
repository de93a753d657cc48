#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its SVG drawing (needs rsvg-convert, from
# the Debian package librsvg2-bin). Run it after changing the SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons/hicolor"
svg=scalable/apps/ca.tolvane.Tolvane.svg
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/apps/ca.tolvane.Tolvane.png"
done
