#!/usr/bin/env bash
# The picture of the layers, drawn from the build files: every engine module and game
# subsystem with the ones its DEPENDS lists (engine modules link the core besides; every
# game subsystem links the whole engine). Fails when the lists form a cycle.
#
#   scripts/deps-graph.sh            # writes docs/layers.svg (needs Graphviz's dot)
#   scripts/deps-graph.sh --check    # only the cycle check
#   scripts/deps-graph.sh --dot      # the graph in dot's language on standard output
#
# Edges that others imply are left out of the picture (Graphviz's tred): a subsystem that
# needs hero and hero's own needs is drawn with the edge to hero only.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=svg
case "${1:-}" in
  --check) mode=check ;;
  --dot) mode=dot ;;
  "") ;;
  *) echo "usage: $0 [--check | --dot]" >&2; exit 2 ;;
esac

# "side/name side/dep" lines, one per dependency; "side/name side/name" declares a node.
edges() {
  local side dir name dep
  for side in engine game; do
    for dir in "$root/src/$side"/*/; do
      name=$(basename "$dir")
      echo "$side/$name $side/$name"
      if [[ $side == engine && $name != core ]]; then echo "engine/$name engine/core"; fi
      if [[ -f $dir/DEPENDS ]]; then
        while read -r dep; do
          if [[ -n $dep ]]; then echo "$side/$name $side/$dep"; fi
        done <"$dir/DEPENDS"
      fi
    done
  done
}

all_edges=$(edges)
# tsort reads pairs and reports a loop on standard error; a node paired with itself only
# declares the node.
if ! sorted=$(tsort <<<"$all_edges" 2>&1) || grep -q "loop" <<<"$sorted"; then
  echo "deps-graph: the DEPENDS lists form a cycle:" >&2
  grep "^tsort: " <<<"$sorted" | sed 's/^tsort: /  /' >&2
  exit 1
fi
[[ $mode == check ]] && exit 0

# One box of nodes and edges: side, label, frame colour, node colour.
cluster() {
  local from to
  echo "  subgraph cluster_$1 { label=\"$2\"; fontname=\"Helvetica\"; color=\"$3\";"
  echo "    node [fillcolor=\"$4\"];"
  while read -r from to; do
    [[ $from == "$1"/* ]] || continue
    if [[ $from == "$to" ]]; then
      echo "    \"$from\" [label=\"${from#"$1"/}\"];"
    else
      echo "    \"$from\" -> \"$to\";"
    fi
  done <<<"$all_edges"
  echo '  }'
}

dot_source() {
  echo 'digraph layers {'
  echo '  compound=true; rankdir=TB; newrank=true;'
  echo '  node [shape=box, style="rounded,filled", fontname="Helvetica", fontsize=11];'
  echo '  edge [color="#555555", arrowsize=0.7];'
  cluster game "game subsystems (src/game)" "#c08030" "#fbe3c4"
  cluster engine "engine modules (src/engine)" "#3070b0" "#d4e4f7"
  # Every game library links the whole engine: one edge between the two boxes.
  echo '  "game/persistence" -> "engine/scene" [ltail=cluster_game, lhead=cluster_engine, style=bold, color="#c08030"];'
  echo '}'
}

if [[ $mode == dot ]]; then
  dot_source
  exit 0
fi
command -v dot >/dev/null || { echo "deps-graph: needs Graphviz (scripts/setup.sh installs it)" >&2; exit 1; }
out="$root/docs/layers.svg"
# tred drops the implied edges; the edge between the clusters has no path beside it, so
# it stays.
dot_source | tred | dot -Tsvg -o "$out"
echo "deps-graph: wrote ${out#"$root"/}"
