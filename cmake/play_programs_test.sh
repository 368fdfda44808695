#!/usr/bin/env bash
# Checks from the build tree's own build list that the play_programs target
# needs the game and the data-set tool and no test, benchmark or fuzz
# program, nor a test or benchmark library.
#   play_programs_test.sh NINJA BUILD_DIR
set -euo pipefail
ninja=$1
tree=$2

# The target's own inputs (the programs) and every input below them.
inputs=$({ "$ninja" -C "$tree" -t query play_programs | sed -n 's/^    //p'; "$ninja" -C "$tree" -t inputs play_programs; })
status=0
for program in game/game tools/mkdata/mkdata; do
  if ! grep -qx "$program" <<<"$inputs"; then
    echo "play_programs does not build $program"
    status=1
  fi
done
# Test sources and programs, fuzz targets and their replayers, benchmarks,
# and the test and benchmark libraries.
unwanted=$(grep -E '_test\.cpp$|_tests$|_test_support\.h$|_fuzz\.cpp$|_replay$|replay_main\.cpp$|_bench(\.cpp)?$|/bench/|gtest|gmock|benchmark' <<<"$inputs" || true)
if [ -n "$unwanted" ]; then
  echo "play_programs needs what only tests or measures:"
  echo "$unwanted"
  status=1
fi
exit $status
