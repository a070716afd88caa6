#!/usr/bin/env bash
# Starts the desktop host; without a display it runs under Xvfb.
set -euo pipefail
binary=$1
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi
echo "run: no display found, starting Quorvane under Xvfb"
# Xvfb has only Mesa's software GL, whose rasteriser can crash the web view's
# content process; paint without GL compositing there.
WEBKIT_DISABLE_COMPOSITING_MODE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$binary"
