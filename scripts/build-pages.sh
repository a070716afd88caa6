#!/usr/bin/env bash
# Exports the pages into out/ when any of their sources changed.
set -euo pipefail
cd "$(dirname "$0")/.."
stamp=out/.built
sources=(app lib components styles public fonts familiars index.html vite.config.ts tsconfig.json package-lock.json scripts/export-routes.mjs scripts/page-policy.mjs src/shell/page_policy.txt)
existing=()
for source in "${sources[@]}"; do [ -e "$source" ] && existing+=("$source"); done
if [ -f "$stamp" ] && [ -z "$(find "${existing[@]}" -newer "$stamp" -print -quit)" ]; then
  exit 0
fi
echo "pages: type-checking and building the pages into out/ (about a minute)"
npx tsc --noEmit
npx vite build --logLevel warn
node scripts/page-policy.mjs out
node scripts/export-routes.mjs
touch "$stamp"
