#!/usr/bin/env bash
# The settings route next to the dashboard route in the same run: compressed
# bytes a first visit fetches, and time from the route change to the page (and
# to the appearance panel) on screen.
set -euo pipefail
cd "$(dirname "$0")/.."
node bench/settings.mjs out
