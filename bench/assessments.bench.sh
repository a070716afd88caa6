#!/usr/bin/env bash
# The clinician report's per-tracker assessments over five years of forty
# trackers, each timed apart next to the gathering of the same rows. Page
# modules bundled for node into the build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-build}"
out=$(realpath "${1:-build}")/bench-assessments
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/assessments-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/assessments-measure.js"
