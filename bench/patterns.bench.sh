#!/usr/bin/env bash
# "Find Patterns" and a routine's state for today against a plain pass over the
# same rows. These are page modules, bundled for node into the build dir (inside
# the project, so that the bundle finds its packages).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p "${1:-build}"
out=$(realpath "${1:-build}")/bench-patterns
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/patterns-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/patterns-measure.js"
