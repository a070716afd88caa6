#!/usr/bin/env bash
# The medical timeline's filter-and-show over 2,000 events and the provider
# text parser over a 20,000-character paste, each against a plain filter of
# the same rows. Bundled for node into the build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-timeline
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/timeline-measure.tsx --outDir "$out" --emptyOutDir --logLevel error
NODE_ENV=production node "$out/timeline-measure.js"
