#!/usr/bin/env bash
# Start-up to the first page shown, and serving the largest embedded asset
# (brotli-decoded from memory), each next to a plain file:// load of the same
# export in the same web view. Usage: bench/startup.bench.sh <build dir>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
QUORV_AUTOMATION_HOST="$build/quorvane-automation" xvfb-run -a -s "-screen 0 1280x800x24" node bench/startup.mjs out
