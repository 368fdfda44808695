#!/usr/bin/env bash
# Pictures of the map editor for a person to look at: its desktop on the
# shipped world "sample", each tool window open in turn, the minimap, the
# world check, the map information and picture export windows, and the
# picture it exports at scale 4, taken while `mapedit` runs in a copy of the
# data set's game tree on the null front end:
#   editor-shots.sh RELEASE-TREE DATA-SET OUT-FOLDER
set -euo pipefail
release=$(realpath "$1"); data=$(realpath "$2"); mkdir -p "$3"; out=$(realpath "$3")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp -r "$data/game" "$work/game"
find "$work/game" -iname '*.pcx' -delete
key() { echo "at $1 key down $2"; echo "at $(($1 + 2)) key up $2"; }
click() { echo "at $1 mouse $2 $3"; echo "at $(($1 + 2)) button left down"; echo "at $(($1 + 6)) button left up"; }
shot() { echo "at $1 shot $out/editor-$2.png"; }
{
  # The new-map window goes; the load requester opens "sample" (the first
  # listed world) with its confirm button.
  key 150 ESC
  key 200 F3
  key 260 DOWN
  click 300 368 286
  shot 420 desktop
  tick=440
  for window in F6:terrain-window F7:tree-window F8:resource-window F9:decoration-window F10:animal-window \
                F11:player-window L:minimap F12:world-check; do
    key $tick "${window%%:*}"
    shot $((tick + 60)) "${window#*:}"
    key $((tick + 70)) ESC
    tick=$((tick + 100))
  done
  # The map information button, its picture export button, then Export.
  click $tick 540 461
  shot $((tick + 60)) map-info-window
  click $((tick + 80)) 320 298
  shot $((tick + 140)) export-window
  click $((tick + 160)) 320 266
  shot $((tick + 400)) after-export
  echo "at $((tick + 500)) quit"
  echo "at $((tick + 540)) quit"
} > "$work/shots.script"
(cd "$work/game" && env PLATFORM_FRONTEND=null PLATFORM_SCRIPT="$work/shots.script" "$release/mapedit/mapedit" \
  >/dev/null) || true
find "$work/game" -iname '*.pcx' -exec "$release/tools/sheets/pcx_png" {} "$out/editor-export-scale4.png" \;
ls "$out"/editor-*.png
