#!/usr/bin/env bash
# Starts the desktop host; without a session bus it gets one of its own, and
# without a display it runs under Xvfb.
set -euo pipefail
binary=$1
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # The tray and notifications speak D-Bus; a fresh server or container has no
  # session bus until someone starts one.
  echo "run: no session bus found, starting Quorvane inside its own (dbus-run-session)"
  exec dbus-run-session -- bash "$0" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi
echo "run: no display found: Quorvane runs under Xvfb, on a virtual screen nobody can see;" \
  "to use it, run make run from a desktop session"
# Xvfb has only Mesa's software GL, whose rasteriser can crash the web view's
# content process; paint without GL compositing there.
WEBKIT_DISABLE_COMPOSITING_MODE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$binary"
