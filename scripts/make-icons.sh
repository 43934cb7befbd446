#!/usr/bin/env bash
# Renders the game's icon (packaging/icons/shelter.svg) at the sizes a desktop and a browser
# ask for, into packaging/icons/<size>.png. The PNGs are committed, so a build needs no SVG
# renderer; run this again after changing the SVG. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
icons="$root/packaging/icons"
command -v rsvg-convert >/dev/null || {
  echo "make-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
}
for size in 16 24 32 48 64 128 192 256 512; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$icons/$size.png" "$icons/shelter.svg"
done
echo "make-icons: wrote $(ls "$icons"/*.png | wc -l) sizes into $icons"
