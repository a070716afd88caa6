#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine; quick when
# everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/quietly.sh
logs=$PWD/.deps/logs

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates clang-format
  nodejs npm
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev
  nlohmann-json3-dev libbrotli-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev libnotify-dev
  libayatana-appindicator3-dev
  googletest libgtest-dev libgmock-dev
  xvfb xauth webkit2gtk-driver chromium fonts-noto-color-emoji dbus-daemon libglib2.0-bin libfaketime
  python3 python3-numpy python3-gi gir1.2-glib-2.0
  qpdf poppler-utils
)

# One query for all of them; a package dpkg has never heard of is not listed
# (and makes dpkg-query exit with 1).
installed=$({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '/ install ok installed$/ { print $1 }')
missing=()
for package in "${packages[@]}"; do
  grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
# npm may come from outside Debian's packages; what counts is that it runs. The
# Node.js that runs it is scripts/node.sh's concern.
if command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"
if ((${#missing[@]})); then
  echo "setup: installing ${#missing[@]} Debian packages: ${missing[*]}" \
    "(a few minutes the first time, mostly the download; the package manager's output goes to $logs/apt.log)"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  mkdir -p "$logs" && : >"$logs/apt.log"
  quietly "$logs/apt.log" "${sudo_cmd[@]}" apt-get update
  quietly "$logs/apt.log" "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# The Node.js the packages need, fetched into .deps/node when the system's is
# too old; the Makefile puts the same folder first on PATH.
export PATH="$PWD/.deps/node/bin:$PATH"
bash scripts/node.sh

# npm ci again only when the lock file changed since the last install. It
# mostly waits on the disk, so the builds under setup.d/ (which need no
# node_modules) run beside it.
npm_ci=
trap 'if [ -n "$npm_ci" ]; then kill "$npm_ci" 2>/dev/null || true; fi' EXIT
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "setup: installing the page packages with npm ci (a minute or two; its output goes to $logs/npm-ci.log)"
  mkdir -p "$logs" && : >"$logs/npm-ci.log"
  quietly "$logs/npm-ci.log" npm ci --no-audit --no-fund &
  npm_ci=$!
fi

for setup in scripts/setup.d/*.sh; do
  [ -e "$setup" ] && bash "$setup"
done
if [ -n "$npm_ci" ]; then
  wait "$npm_ci"
  npm_ci=
fi
exit 0
