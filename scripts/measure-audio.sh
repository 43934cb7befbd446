#!/usr/bin/env bash
# Listens to the bundled shelter by measurement: a scripted headless run buys the feeding
# station, cuts the first grass and opens the near chest with no music,
# recorded with --record-audio; sox then measures windows of the recording around each
# moment (sound expected) and between them (near silence expected) and prints a table.
# Exits 1 when a moment is not heard or a quiet stretch is not quiet.
#
#   bash scripts/measure-audio.sh [BUILD_DIR] [OUT_WAV]     (defaults: build-test, a temp file)
#
# docs/audio.md explains the windows and shows the figures of a run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-test}"
work="$(mktemp -d "${TMPDIR:-/tmp}/shelter-measure-audio.XXXXXX")"
trap 'rm -rf "$work"' EXIT
wav="${2:-$work/run.wav}"
command -v sox > /dev/null || { echo "measure-audio: sox is missing (scripts/setup.sh installs it)" >&2; exit 2; }
[ -x "$build/shelter" ] || { echo "measure-audio: no $build/shelter; build the game first" >&2; exit 2; }

# The bundled scene with no music in its three areas (a copy whose template files are
# named by their full paths), the first-run tutorial already shown and 10 of the junk
# resource, the feeding station's price.
sed -e "s#\"\.\./#\"$root/assets/#g" -e 's/"GameLevel": {/"GameLevel": { "music": null,/' \
  "$root/assets/scenes/shelter.json" > "$work/shelter.json"
[ "$(grep -c '"music": null' "$work/shelter.json")" = 3 ] || { echo "measure-audio: cannot turn the music off" >&2; exit 2; }
mkdir -p "$work/data"
cat > "$work/data/save.txt" << 'EOF'
{"$type":"SaveHolder+SaveData, Shelter","Data":{"$type":"SaveHolder+SaveData+HandlerMap, Shelter",
"4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71":{"$type":"SaveHolder+SaveData+RecordMap, Shelter",
"Tutorial":{"$type":"TutorialController+TutorialState, Shelter","IsShowed":true}},
"global":{"$type":"SaveHolder+SaveData+RecordMap, Shelter","inventory":{"$type":"Inventory+InventoryData, Shelter",
"Items":[{"$type":"InventoryItem, Shelter","ItemType":0,"ItemCount":10}]}}}}
EOF

cat > "$work/input.txt" << 'EOF'
# Left to the feeding station's place and buy it: it grows in three bouncing steps.
0.2 key left down
0.55 key left up
1.6 click HUD/Canvas/WorldControls/BuyBuilding/Buy
# Right to the first grass; the hero cuts it with the scythe in two hits.
6.0 key right down
6.8 key right up
# Down and left to the near chest; collect it: it opens and ten coins fly into the hero.
10.0 key down down
10.0 key left down
10.25 key left up
10.5 key down up
11.6 click HUD/Canvas/WorldControls/ChestControl/CollectButton
EOF

"$build/shelter" --headless --scene "$work/shelter.json" --seconds 16 --input "$work/input.txt" --data-dir "$work/data" \
  --record-audio "$wav" > "$work/log.txt" 2>&1 || { cat "$work/log.txt" >&2; exit 1; }

# label, start, length (seconds), what is expected: sound (peak above -30 dBFS) or quiet
# (RMS below -60 dBFS).
windows=(
  "purchase + 1st bounce|1.60|0.40|sound"
  "between bounces|2.50|0.50|quiet"
  "2nd bounce|3.10|0.40|sound"
  "between bounces|3.60|0.90|quiet"
  "3rd bounce|4.60|0.40|sound"
  "after the building|5.10|0.80|quiet"
  "running (footsteps)|6.00|0.80|sound"
  "1st scythe hit|7.25|0.35|sound"
  "between hits|7.70|0.50|quiet"
  "2nd hit, cleared, paid|8.28|0.50|sound"
  "after the grass|8.90|1.00|quiet"
  "running (footsteps)|10.00|0.60|sound"
  "before the chest|10.80|0.70|quiet"
  "chest opens|11.58|0.50|sound"
  "coins arrive|12.65|1.30|sound"
  "after the chest|14.20|1.60|quiet"
)

stat() {  # $1 start, $2 length, $3 the sox stats line to read
  sox "$wav" -n trim "$1" "$2" stats 2>&1 | awk -v key="$3" 'index($0, key) == 1 { print $NF; exit }'
}

status=0
printf '%-26s %7s %6s %10s %10s  %s\n' window start length "peak dB" "RMS dB" verdict
for w in "${windows[@]}"; do
  IFS='|' read -r label start length expect <<< "$w"
  peak="$(stat "$start" "$length" "Pk lev dB")"
  rms="$(stat "$start" "$length" "RMS lev dB")"
  case "$expect" in
    sound) ok="$(awk -v p="$peak" 'BEGIN { print (p != "-inf" && p + 0 > -30) ? "heard" : "MISSING" }')" ;;
    quiet) ok="$(awk -v r="$rms" 'BEGIN { print (r == "-inf" || r + 0 < -60) ? "quiet" : "NOT QUIET" }')" ;;
  esac
  [ "$ok" = heard ] || [ "$ok" = quiet ] || status=1
  printf '%-26s %7s %6s %10s %10s  %s\n' "$label" "$start" "$length" "$peak" "$rms" "$ok"
done
[ "$#" -ge 2 ] && echo "recording: $wav"
exit "$status"
