#!/usr/bin/env bash
# Reproductive health's calendar, ovulation estimate and analytics over five
# years of days and the sleep analytics over five years of nights, against a
# plain pass over the same rows. Bundled for node into the build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-cycle-sleep
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/cycle-sleep-measure.tsx --outDir "$out" --emptyOutDir --logLevel error
NODE_ENV=production node "$out/cycle-sleep-measure.js"
