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
# Then each fuzz target briefly (KX_FUZZ_SECONDS, default 3 s) from its seed corpus with a fixed
# seed, in the clang build under the address and undefined-behaviour checks (scripts/fuzz.sh);
# KX_FUZZ_SECONDS=0 leaves this out, and so does a run of chosen tests (arguments given).
if [ "${KX_FUZZ_SECONDS:-3}" != 0 ] && [ $# -eq 0 ]; then
    KX_FUZZ_SEED=${KX_FUZZ_SEED:-1} "$top/scripts/fuzz.sh" all "${KX_FUZZ_SECONDS:-3}"
fi
