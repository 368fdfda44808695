#!/usr/bin/env bash
# Runs libFuzzer targets of a fuzz build for the given seconds each, starting
# from their seed folders and keeping new inputs in TREE/corpus/NAME:
#   run-fuzzers.sh TREE SECONDS [PARALLEL [NAME...]]
# PARALLEL targets run at once (default 1); NAMEs pick targets (default all).
# Undefined behaviour stops a target like a crash: the input is kept as
# TREE/artifacts/NAME-crash-* and the script ends with status 1 once every
# target has run. Each target's log is TREE/logs/NAME.log; the executions
# of each are printed as it ends.
set -uo pipefail
tree=$(realpath "$1"); seconds=$2; parallel=${3:-1}
shift $(( $# < 3 ? $# : 3 ))
export PLATFORM_FRONTEND=null
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1}

wanted() {
  [ $# -eq 1 ] && return 0
  local name=$1; shift
  for w in "$@"; do [ "$w" = "$name" ] && return 0; done
  return 1
}

run_one() {
  local fuzzer=$1 name seeds corpus
  name=$(basename "$fuzzer")
  seeds=$(find "$PWD" -path "$PWD/build" -prune -o -type d -name "${name}_seeds" -print | head -n 1)
  corpus="$tree/corpus/$name"
  mkdir -p "$corpus" "$tree/artifacts" "$tree/logs" "$tree/work/$name"
  # Targets that write scratch files do so in a folder of their own; the
  # console lines of refused inputs (on standard output) are dropped.
  (cd "$tree/work/$name" &&
   "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=1 \
     -artifact_prefix="$tree/artifacts/$name-" "$corpus" ${seeds:+"$seeds"}) >"$tree/logs/$name.log" 2>&1
  local status=$?
  local runs
  runs=$(grep -a -E '^stat::number_of_executed_units' "$tree/logs/$name.log" | awk '{print $2}')
  echo "== $name: ${runs:-?} executions, status $status"
  [ "$status" -eq 0 ] || touch "$tree/logs/$name.failed"
}

mkdir -p "$tree/logs"
rm -f "$tree"/logs/*.failed
for fuzzer in "$tree"/*/*_fuzz "$tree"/*/*/*_fuzz; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  wanted "$(basename "$fuzzer")" "$@" || continue
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n
  done
  run_one "$fuzzer" &
done
wait
if compgen -G "$tree/logs/*.failed" >/dev/null; then
  echo "findings in: $(basename -s .failed "$tree"/logs/*.failed | tr '\n' ' ')"
  exit 1
fi
