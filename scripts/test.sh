#!/usr/bin/env bash
# Installs dependencies, builds, and runs every test under ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
build=${KX_BUILD_DIR:-$top/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
# Every test runs once: a test that fails, fails the run.
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
