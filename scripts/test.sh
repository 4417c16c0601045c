#!/usr/bin/env bash
# Sets up, builds and runs every test: host tests under the sanitizers, the
# Windows tests under Wine on an X server of their own, and short fuzz runs.
set -euo pipefail
source "$(dirname "$0")/env.sh"

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"

start_xvfb
wineserver -p >/dev/null 2>&1 || true
# Wine's desktop process starts with the first program and lives on; start it
# here, away from the test runner's pipes.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true

ctest --test-dir "$build/host" --output-on-failure -j "$(nproc)"
ctest --test-dir "$build/win" --output-on-failure

bash "$here/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
