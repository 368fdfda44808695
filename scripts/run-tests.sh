#!/usr/bin/env bash
# Runs every test of each build tree given and ends with one line
# "N passed, M failed" over all of them.
set -uo pipefail
jobs=$1; shift
passed=0; failed=0; status=0
for tree in "$@"; do
  echo "== tests in $tree"
  log=$(mktemp)
  (cd "$tree" && PLATFORM_FRONTEND=null ctest -j "$jobs" --output-on-failure --no-tests=error) | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    echo "no test summary from $tree"
    status=1
  else
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad)); failed=$((failed + bad))
  fi
  [ "$rc" -eq 0 ] || status=1
  rm -f "$log"
done
echo "$passed passed, $failed failed"
exit $status
