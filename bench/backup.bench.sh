#!/usr/bin/env bash
# Backup export, encrypted export and merge against plain JSON over the same
# rows. These are page modules, bundled for node into the build dir, where the
# project's node_modules (fake-indexeddb) resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-build}")/bench-backup
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/backup-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/backup-measure.js"
