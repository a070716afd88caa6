#!/usr/bin/env bash
# Two desktop hosts synced with "Sync now", a five-year profile on one side:
# how long each page and each host's main loop is held while the sync and both
# merges run, and the counts the toasts give. Usage: bench/sync-pages.bench.sh <build dir>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if ! command -v WebKitWebDriver >/dev/null; then
  echo "skipped: no WebKitWebDriver (Debian's webkit2gtk-driver) to drive the desktop hosts"
  exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
  QUORV_AUTOMATION_HOST="$build/quorvane-automation" node bench/sync-pages/run.mjs
elif command -v xvfb-run >/dev/null; then
  QUORV_AUTOMATION_HOST="$build/quorvane-automation" xvfb-run -a -s "-screen 0 1280x800x24" node bench/sync-pages/run.mjs
else
  echo "skipped: no display and no xvfb-run to give the desktop hosts one"
fi
