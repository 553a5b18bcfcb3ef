#!/usr/bin/env bash
# Installs dependencies, builds, and runs every test under ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
build=${KX_BUILD_DIR:-$top/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
# A test whose real peer (the RTSP or HTTP server) stumbles under the load of a parallel run gets
# one more try; a test that fails twice fails the run.
ctest --output-on-failure -j"$(nproc)" --timeout 600 --repeat until-pass:2 "$@"
