#!/usr/bin/env bash
# A full clinician report over five years of forty trackers: gathering,
# analysis and PDF writing timed apart, with peak memory, next to a plain pass
# over the same rows. Page modules bundled for node into the build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-build}"
out=$(realpath "${1:-build}")/bench-report
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/report-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/report-measure.js"
