#!/usr/bin/env bash
# What the rows' Yjs documents add to a snapshot of a generated profile that
# is edited as people use it. These are page modules, bundled for node into
# the build dir, where the project's node_modules (fake-indexeddb) resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-snapshot
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/snapshot-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/snapshot-measure.js"
