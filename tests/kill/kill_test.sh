#!/bin/bash
# Kills a game that plays the shelter by itself and saves every frame, at random moments,
# and checks after every kill that no progress was lost: the save file the kill left holds
# every junk cleared, building built, chest collected, tutorial shown and the tool level of
# the file the killed game started from and of the file it had written just before the
# kill; and the next game loads it (its own save holds all of that again and its state dump
# shows the same tool level). No damaged file, no stray temporary file left behind.
#
#   tests/kill/kill_test.sh [--kills N] [--shelter PATH] [--scene PATH] [--max-delay MS]
#
# The long form (docs/save-format.md: a Release build, 1,000 kills, about 50 minutes):
#   tests/kill/kill_test.sh --kills 1000 --shelter build-rel/shelter
# ctest runs a short form (a few kills) of the build it tests.
set -u

kills=200
shelter=""
scene=""
max_delay_ms=1500
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills="$2"; shift 2 ;;
    --shelter) shelter="$2"; shift 2 ;;
    --scene) scene="$2"; shift 2 ;;
    --max-delay) max_delay_ms="$2"; shift 2 ;;
    *) echo "kill_test: unknown argument $1" >&2; exit 2 ;;
  esac
done
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
progress="$source_dir/tests/support/save_progress.py"
if [ -z "$shelter" ]; then
  for candidate in "$source_dir/build-rel/shelter" "$source_dir/build-test/shelter"; do
    [ -x "$candidate" ] && shelter="$candidate" && break
  done
fi
[ -x "$shelter" ] || { echo "kill_test: no shelter executable; pass --shelter" >&2; exit 2; }
[ -n "$scene" ] || scene="$source_dir/assets/scenes/shelter.json"
command -v python3 > /dev/null || { echo "kill_test: needs python3" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/shelter-kill-XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

# The game plays by itself (--autoplay: the tutorial, junk, buildings, chests, the shop) and
# loses focus before every frame: every frame gathers and writes the whole save, so a kill
# lands in the middle of a write most of the time.
script="$work/every-frame.txt"
for frame in $(seq 1 20000); do echo "#$frame focus lost"; done > "$script"

fail() {
  echo "kill_test: after kill $1: $2" >&2
  [ -f "$work/check.log" ] && tail -n 20 "$work/check.log" >&2
  exit 1
}

# Copies save.txt (or removes the copy when there is none): the file is only ever replaced
# whole, so a copy is one complete save or another.
snapshot() {
  if ! cp "$data/save.txt" "$1" 2> /dev/null; then rm -f "$1"; fi
}

ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export ASAN_OPTIONS
saved_once=0
strays=0
rounds=0
ended=0
compared=0
rm -f "$work/start.txt"
for i in $(seq 1 "$kills"); do
  "$shelter" --headless --autoplay --frames 1000000 --input "$script" --data-dir "$data" --scene "$scene" \
    > /dev/null 2> "$work/run.err" &
  pid=$!
  # Random moments: before the first frame, during start-up, mid-run, mid-write. Every
  # eighth run plays for a few seconds more, so the autoplay reaches goals that take longer
  # than a short run and the progress compared keeps growing.
  delay_ms=$((RANDOM % (max_delay_ms + 1)))
  if [ $((i % 8)) -eq 0 ]; then delay_ms=$((delay_ms + 2000 + RANDOM % 4000)); fi
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  snapshot "$work/before.txt"
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null
  status=$?

  # What the kill left must hold what the killed game started from and what it had saved.
  snapshot "$work/after.txt"
  if [ -f "$work/after.txt" ] && ! python3 "$progress" valid "$work/after.txt" 2> "$work/why"; then
    fail "$i" "the save file is no save: $(cat "$work/why")"
  fi
  for earlier in start before; do
    if ! lost=$(python3 "$progress" compare "$work/$earlier.txt" "$work/after.txt"); then
      fail "$i" "the save lost progress against the file $( [ $earlier = start ] && echo "the game started from" || echo "written before the kill"): $lost"
    fi
  done

  # The next game must load what the killed one left: one frame, then its own saves.
  rm -f "$work/check.log" "$work/dump.json"
  "$shelter" --headless --frames 1 --data-dir "$data" --scene "$scene" --log "$work/check.log" \
    --dump-state "$work/dump.json" > /dev/null 2> "$work/check.err" ||
    fail "$i" "the next game exited $? ($(head -c 300 "$work/check.err"))"
  if grep -q "Can't load save file" "$work/check.log"; then fail "$i" "the save file did not load"; fi
  if grep -q "a temporary file left by an earlier run" "$work/check.log"; then strays=$((strays + 1)); fi
  if ls "$data" | grep -q '\.damaged-'; then fail "$i" "a save file was put aside as damaged"; fi
  if ls "$data" | grep -q '\.tmp-'; then fail "$i" "a temporary file was left behind"; fi
  [ -f "$data/save.txt" ] && saved_once=1
  if [ "$saved_once" = 1 ] && [ ! -s "$data/save.txt" ]; then fail "$i" "the save file is gone or empty"; fi
  snapshot "$work/start.txt"
  if ! lost=$(python3 "$progress" compare "$work/after.txt" "$work/start.txt"); then
    fail "$i" "the next game did not load the progress: its save lost $lost"
  fi
  level=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["toolLevel"])' "$work/dump.json")
  saved_level=$(python3 "$progress" summary "$work/start.txt" | awk '{print $5}')
  [ "$level" = "$saved_level" ] || fail "$i" "the next game shows tool level $level, its save holds $saved_level"
  compared=$((compared + 1))
  if [ $((i % 100)) -eq 0 ]; then
    echo "kill_test: $i kills so far, progress $(python3 "$progress" summary "$work/start.txt") (cleared built collected shown level)"
  fi

  # A game that ended by itself played the shelter to its end (or got stuck): start again.
  if [ "$status" -ne 137 ]; then
    ended=$((ended + 1))
    if [ "$status" -ge 128 ]; then fail "$i" "the game died of signal $((status - 128)): $(tail -n 5 "$work/run.err")"; fi
    echo "kill_test: round $((rounds + 1)) ended by itself with status $status at $(python3 "$progress" summary "$work/start.txt") (cleared built collected shown level)"
    rounds=$((rounds + 1))
    rm -rf "$data" "$work/start.txt"
    mkdir -p "$data"
  fi
done
[ "$saved_once" = 1 ] || { echo "kill_test: no save file was ever written" >&2; exit 1; }
final=$( [ -f "$work/start.txt" ] && python3 "$progress" summary "$work/start.txt" || echo "-")
echo "kill_test: $kills kills, $compared compared, 0 invalid, 0 progress lost; $strays left a temporary file (removed at the next start); $ended runs ended by themselves; progress now $final (cleared built collected shown level)"
