#!/bin/bash
# Kills a game that saves every frame at random moments and checks, after every kill, that
# the next game loads the save file: no damaged file, no stray temporary file left behind.
#
#   tests/kill/kill_test.sh [--kills N] [--shelter PATH] [--scene PATH] [--max-delay MS]
#
# The long form (200 kills, a Release build, about five minutes):
#   tests/kill/kill_test.sh --kills 200 --shelter build-rel/shelter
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
if [ -z "$shelter" ]; then
  for candidate in "$source_dir/build-rel/shelter" "$source_dir/build-test/shelter"; do
    [ -x "$candidate" ] && shelter="$candidate" && break
  done
fi
[ -x "$shelter" ] || { echo "kill_test: no shelter executable; pass --shelter" >&2; exit 2; }
[ -n "$scene" ] || scene="$source_dir/assets/scenes/shelter.json"

work="$(mktemp -d "${TMPDIR:-/tmp}/shelter-kill-XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"

# A focus loss before every frame: every frame gathers and writes the whole save, so a
# kill lands in the middle of a write most of the time. Some walking changes what is saved.
script="$work/every-frame.txt"
{
  echo "0.1 key right down"
  echo "2.0 key right up"
  echo "2.1 key up down"
  for frame in $(seq 1 20000); do echo "#$frame focus lost"; done
} > "$script"

fail() {
  echo "kill_test: after kill $1: $2" >&2
  [ -f "$work/check.log" ] && tail -n 20 "$work/check.log" >&2
  exit 1
}

ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export ASAN_OPTIONS
saved_once=0
strays=0
for i in $(seq 1 "$kills"); do
  "$shelter" --headless --frames 1000000 --input "$script" --data-dir "$data" --scene "$scene" \
    > /dev/null 2>&1 &
  pid=$!
  # Random moments: before the first frame, during start-up, mid-run, mid-write.
  delay_ms=$((RANDOM % (max_delay_ms + 1)))
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2> /dev/null
  wait "$pid" 2> /dev/null

  # The next game must load what the killed one left: one frame, then its own saves.
  rm -f "$work/check.log"
  "$shelter" --headless --frames 1 --data-dir "$data" --scene "$scene" --log "$work/check.log" \
    > /dev/null 2> "$work/check.err" || fail "$i" "the next game exited $? ($(head -c 300 "$work/check.err"))"
  if grep -q "Can't load save file" "$work/check.log"; then fail "$i" "the save file did not load"; fi
  if grep -q "a temporary file left by an earlier run" "$work/check.log"; then strays=$((strays + 1)); fi
  if ls "$data" | grep -q '\.damaged-'; then fail "$i" "a save file was put aside as damaged"; fi
  if ls "$data" | grep -q '\.tmp-'; then fail "$i" "a temporary file was left behind"; fi
  [ -f "$data/save.txt" ] && saved_once=1
  if [ "$saved_once" = 1 ] && [ ! -s "$data/save.txt" ]; then fail "$i" "the save file is gone or empty"; fi
done
[ "$saved_once" = 1 ] || { echo "kill_test: no save file was ever written" >&2; exit 1; }
echo "kill_test: $kills kills, the save file loaded after every one ($strays left a temporary file, removed at the next start)"
