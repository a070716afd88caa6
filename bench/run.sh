#!/usr/bin/env bash
# Runs every benchmark (bench/*.bench.sh) against the build in $1.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shopt -s nullglob
for bench in bench/*.bench.sh; do
  echo "== $bench"
  bash "$bench" "$build"
done
