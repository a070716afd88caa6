#!/usr/bin/env bash
# Medication search and the adherence summary against a plain filter over the
# same rows. These are page modules, bundled for node into the build dir, where
# the project's node_modules (zod) resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-records
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/records-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/records-measure.js"
