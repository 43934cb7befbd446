#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Without a display it says so,
# runs the game headless for 10 seconds of game time and tells where the save and the
# log went. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build=${SHELTER_BUILD:-build}
jobs=$(nproc 2>/dev/null || echo 2)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DSHELTER_TESTS=OFF -DSHELTER_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target shelter

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/shelter" "$@"
fi

data_dir=${SHELTER_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/shelter/shelter}
mkdir -p "$data_dir"
log="$data_dir/shelter.log"
echo "No display found: running the game headless for 10 seconds of game time."
"$build/shelter" --headless --seconds 10 --data-dir "$data_dir" --log "$log" "$@"
echo "Save file: $data_dir/save.txt"
echo "Log:       $log"
