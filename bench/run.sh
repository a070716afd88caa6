#!/usr/bin/env bash
# Runs every benchmark (bench/*.bench.sh) against the build in $1. A failing
# benchmark does not stop the others: each failure is named at the end, and the
# run exits non-zero only then. The lines that state a goal are repeated at the
# end, so that one run's figures can be read next to their goals together.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
shopt -s nullglob
failed=()
for bench in bench/*.bench.sh; do
  echo "== $bench"
  bash "$bench" "$build" | tee -a "$log"
  status=${PIPESTATUS[0]}
  if ((status != 0)); then
    echo "!! $bench failed (exit status $status)"
    failed+=("$bench")
  fi
done
echo "== goals"
grep -i "goal" "$log"
if ((${#failed[@]})); then
  echo "${#failed[@]} benchmark(s) failed: ${failed[*]}"
  exit 1
fi
echo "every benchmark ran to its end"
