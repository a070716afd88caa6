#!/usr/bin/env bash
# Tracker engines against a plain parse pass over the same rows (the build dir
# argument is unused: the engines are page modules, bundled here for node).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/trackers-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/trackers-measure.js"
