#!/usr/bin/env bash
# Unlock to a rendered dashboard with five years of data against an empty
# profile, in the same run, and the compressed first-load size of the web build.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r out/. "$work/"
npx vite build --config vite.config.ts bench/dashboard --outDir "$work/bench-seed" --base /bench-seed/ --emptyOutDir --logLevel warn >/dev/null
node bench/dashboard/run.mjs "$work"
