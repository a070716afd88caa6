#!/usr/bin/env bash
# Document text extraction and grounding against plain reads of the same text
# (the build dir argument is unused: these are page modules, bundled for node).
set -euo pipefail
cd "$(dirname "$0")/.."
# Inside node_modules, so the bundle finds the PDF reader package.
out=$(mktemp -d -p node_modules .bench-documents.XXXXXX)
trap 'rm -rf "$out"' EXIT
npx vite build --ssr bench/documents-measure.ts --outDir "$out" --emptyOutDir --logLevel error
node "$out/documents-measure.js"
