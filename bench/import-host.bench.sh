#!/usr/bin/env bash
# Import of a 20-page lab PDF split by stage (extraction, lab parsing, model
# scan, review rows) in the desktop host, the scan answered by the generated
# test model through the host, next to the bare extraction of the same file in
# the same page. Usage: bench/import-host.bench.sh <build dir>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
model=$build/test-models/tiny.gguf
if [ ! -f "$model" ]; then
  # The host tests' target writes it; a host built without them has none.
  cmake --build "$build" --target quorv_test_model >/dev/null 2>&1 || true
fi
if [ ! -f "$model" ]; then
  echo "skipped: no generated test model at $model (cmake --build $build --target quorv_test_model writes it)"
  exit 0
fi
QUORV_AUTOMATION_HOST="$build/quorvane-automation" xvfb-run -a -s "-screen 0 1280x800x24" node bench/import-host.mjs
