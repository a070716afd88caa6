#!/usr/bin/env bash
# The diabetes page's all-time analytics against a plain pass over the same
# rows. Bundled for node into the build dir, where node finds the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-diabetes
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/diabetes-measure.tsx --outDir "$out" --emptyOutDir --logLevel error
NODE_ENV=production node "$out/diabetes-measure.js"
