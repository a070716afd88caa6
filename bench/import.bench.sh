#!/usr/bin/env bash
# Import of a 20-page lab PDF split by stage (extraction, lab parsing, model
# scan, review rows) next to the bare extraction of the same file (the build
# dir argument is unused: these are page modules, bundled for node).
set -euo pipefail
cd "$(dirname "$0")/.."
# Inside node_modules, so the bundle finds the PDF reader package.
out=$(mktemp -d -p node_modules .bench-import.XXXXXX)
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/import-measure.ts --outDir "$out" --emptyOutDir --logLevel error
# The corpus reads the PDFs other programs printed from beside itself.
cp -r tests/support/producers "$out/producers"
node "$out/import-measure.js"
