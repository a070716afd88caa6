#!/usr/bin/env bash
# The encrypted store against the plain one in Chromium, in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
npx vite build --config vite.config.ts bench/store --outDir "$out" --emptyOutDir --logLevel warn >/dev/null
node bench/store/run.mjs "$out"
