#!/usr/bin/env bash
# Makes sure the Node.js that the locked packages need is at hand. The version
# is written once, as "engines.node" in package.json. The Node first on PATH is
# used when it is new enough; otherwise the registry's own Node package of that
# major version is fetched, checked and unpacked into .deps/node, whose bin/ the
# Makefile and scripts/setup.sh put first on PATH for every node and npm call.
set -euo pipefail
cd "$(dirname "$0")/.."

node_dir=$PWD/.deps/node
export PATH="$node_dir/bin:$PATH"

required=$(python3 -c 'import json; print(json.load(open("package.json"))["engines"]["node"])')
minimum=${required#>=}
if [[ "$required" != ">="* || ! "$minimum" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "setup: package.json must give engines.node as >=X.Y.Z, not '$required'" >&2
  exit 1
fi

new_enough() {
  local have
  have=$("$1" -p process.versions.node 2>/dev/null) || return 1
  [ "$(printf '%s\n' "$minimum" "$have" | sort -V | head -n 1)" = "$minimum" ]
}

if current=$(command -v node) && new_enough "$current"; then
  exit 0
fi

echo "setup: Node.js $minimum or newer is needed (found ${current:+$("$current" --version) at }${current:-none});" \
  "fetching Node.js ${minimum%%.*} from the npm registry into .deps/node (about 30 MB, under a minute)"
mkdir -p "$PWD/.deps"
work=$(mktemp -d "$PWD/.deps/node-fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
version=$(python3 scripts/fetch-node.py "$minimum" "$work/node.tgz")
tar -xzf "$work/node.tgz" -C "$work"
if ! new_enough "$work/package/bin/node"; then
  echo "setup: the fetched Node.js $version does not run on this machine" >&2
  exit 1
fi
rm -rf "$node_dir"
mv "$work/package" "$node_dir"
echo "setup: using Node.js $version from .deps/node"
