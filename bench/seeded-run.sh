#!/usr/bin/env bash
# Copies the web build beside a benchmark's seeder page (bench/<name>/index.html,
# served under /bench-seed/ on the app's own origin so it writes the app's
# store) and runs bench/<name>/run.mjs against the copy.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r out/. "$work/"
npx vite build --config vite.config.ts "bench/$name" --outDir "$work/bench-seed" --base /bench-seed/ --emptyOutDir --logLevel warn >/dev/null
node "bench/$name/run.mjs" "$work"
