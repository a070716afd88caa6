#!/usr/bin/env bash
# First render of the seizure and head pain pages' History and Analytics tabs
# with five years of entries, next to the seizure page before it moved onto the
# tracker layer (rebuilt from that commit), in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Inside the repository so that both bundles resolve the same node_modules.
work=$(mktemp -d -p "$PWD" .bench-pages.XXXXXX)
trap 'rm -rf "$work"' EXIT
moved=$(git rev-list -1 HEAD -- components/trackers/seizure/SeizureDialog.tsx)
mkdir "$work/before"
git archive "$moved^" lib components | tar -x -C "$work/before"
build() {
  QUORV_BENCH_ROOT="$1" npx vite build --config bench/tracker-pages/vite.config.mjs --ssr "$2" --outDir "$3" --emptyOutDir >/dev/null
}
build "$PWD" bench/tracker-pages/layer.tsx "$work/layer"
# The snapshot holds no bench/: its entry is copied in beside it.
cp bench/tracker-pages/before.tsx "$work/before/before.tsx"
build "$work/before" "$work/before/before.tsx" "$work/before-out"
node bench/tracker-pages/run.mjs "$work/layer/layer.js" "$work/before-out/before.js"
