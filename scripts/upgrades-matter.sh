#!/usr/bin/env bash
# The long form of "upgrades still matter": plays the bundled shelter to its end twice,
# headless, once as the autoplay plays it and once never buying a tool upgrade
# (--no-upgrades), and fails unless the run without upgrades takes at least twice the game
# time. Too long for the sanitizer suite (the second run is over two hours of game time,
# about 5 s of wall time in a Release build and well over an hour under ASan), so it is run
# by hand after a balance change:
#
#   bash scripts/upgrades-matter.sh [SHELTER_EXE]     # default build-rel/shelter, else build/shelter
#
# Prints both totals and their ratio; each run's balance report stays in the printed folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

exe=${1:-}
if [[ -z $exe ]]; then
  for candidate in "$root/build-rel/shelter" "$root/build/shelter"; do
    [[ -x $candidate ]] && { exe=$candidate; break; }
  done
fi
if [[ -z $exe || ! -x $exe ]]; then
  echo "upgrades-matter: no shelter executable (build one, or name it as the first argument)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/shelter-upgrades.XXXXXX")

# The game minutes of a finished run, from its report's levels table: the last level's
# completion time.
minutes() {
  awk -F, 'NR > 1 && $4 != "" { last = $4 } END { if (last == "") exit 1; printf "%.1f", last / 60 }' "$1/levels.csv"
}

run() {
  local name=$1
  shift
  if ! "$exe" --headless --autoplay --dt 0.1 --seconds 36000 --data-dir "$work/$name-data" --report "$work/$name" "$@" \
      >"$work/$name.out" 2>"$work/$name.log"; then
    echo "upgrades-matter: the $name run did not finish the shelter ($work/$name.log):" >&2
    tail -n 3 "$work/$name.log" >&2
    exit 1
  fi
}

run with-upgrades
run no-upgrades --no-upgrades
with=$(minutes "$work/with-upgrades")
without=$(minutes "$work/no-upgrades")
ratio=$(awk -v a="$without" -v b="$with" 'BEGIN { printf "%.1f", a / b }')
echo "with upgrades: $with min; without: $without min ($ratio times as long); reports in $work"
if awk -v a="$without" -v b="$with" 'BEGIN { exit !(a < 2 * b) }'; then
  echo "upgrades-matter: FAILED: without upgrades the shelter takes less than twice as long" >&2
  exit 1
fi
