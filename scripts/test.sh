#!/usr/bin/env bash
# Runs every test suite, each writing JUnit results, and ends with one line
# "N passed, N failed" over all of them.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
junit="$build/junit"
rm -rf "$junit"
mkdir -p "$junit"
crashed=()

echo "== static checks (eslint, tsc, clang-format)"
node scripts/check.mjs --junit "$junit/check.xml" || crashed+=(check)

echo "== host (GoogleTest through CTest)"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --output-junit "$junit/host.xml") || crashed+=(host)

echo "== pages (Vitest)"
npx vitest run --reporter=default --reporter=junit --outputFile.junit="$junit/pages.xml" || crashed+=(pages)

echo "== end to end (web build in Chromium, desktop host through WebKitWebDriver)"
# Files run side by side, each on a display of its own and under a time limit of
# its own, so a hung test ends as a failure instead of a run that never ends.
QUORV_AUTOMATION_HOST="$build/quorvane-automation" node tests/e2e/run.mjs --junit "$junit/e2e.xml" || crashed+=(e2e)

node scripts/test-summary.mjs "$junit" "${crashed[@]}"
