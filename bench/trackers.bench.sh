#!/usr/bin/env bash
# Tracker engines against a plain parse pass over the same rows. The engines are
# page modules, bundled for node into the build dir, where the project's
# node_modules resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-build}"
out=$(realpath "${1:-build}")/bench-trackers
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/trackers-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/trackers-measure.js"
