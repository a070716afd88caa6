#!/usr/bin/env bash
# Starts the desktop host; without a display it runs under Xvfb.
set -euo pipefail
binary=$1
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi
echo "run: no display found, starting Quorvane under Xvfb"
exec xvfb-run -a -s "-screen 0 1280x800x24" "$binary"
