#!/usr/bin/env bash
# Pictures of the installer's dialogs for a person to look at: the language
# and main menus, the drive chooser, the target-path entry and the error box
# of a write-protected target, taken while `setup` runs in the data set's CD
# tree on the null front end:
#   installer-shots.sh RELEASE-TREE DATA-SET OUT-FOLDER
set -euo pipefail
release=$(realpath "$1"); data=$(realpath "$2"); mkdir -p "$3"; out=$(realpath "$3")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c"
cat > "$work/shots.script" <<SCRIPT
at 100 shot $out/installer-language-menu.png
at 110 key down DOWN
at 111 key up DOWN
at 120 key down ENTER
at 121 key up ENTER
at 300 shot $out/installer-main-menu.png
at 310 key down ENTER
at 311 key up ENTER
at 400 shot $out/installer-drive-menu.png
at 410 key down ENTER
at 411 key up ENTER
at 500 shot $out/installer-path-entry.png
at 510 key down ENTER
at 511 key up ENTER
at 600 shot $out/installer-error-box.png
at 610 key down ENTER
at 611 key up ENTER
at 2000000 quit
at 2000040 quit
SCRIPT
# C: is write-protected, so that the path entry ends in the drive's error box.
(cd "$data/cd" && env -u PLATFORM_COM1 -u PLATFORM_COM2 PLATFORM_FRONTEND=null PLATFORM_SCRIPT="$work/shots.script" \
  PLATFORM_DRIVE_C="$work/c" PLATFORM_DRIVE_D=. PLATFORM_START_DRIVE=D PLATFORM_WRITE_PROTECT=C \
  "$release/setup/setup" >/dev/null) || true
ls "$out"/installer-*.png
