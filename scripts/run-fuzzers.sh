#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build for the given seconds, starting
# from its seed folder and keeping new inputs in build/fuzz/corpus/NAME.
set -euo pipefail
tree=$1; seconds=$2
for fuzzer in "$tree"/*/*_fuzz "$tree"/*/*/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  seeds=$(find . -path ./build -prune -o -type d -name "${name}_seeds" -print | head -n 1)
  corpus="$tree/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus" ${seeds:+"$seeds"}
done
