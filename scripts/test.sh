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
# Then each fuzz target briefly from its seed corpus with a fixed seed, in the clang build under
# the address and undefined-behaviour checks (scripts/fuzz.sh), three targets at once
# (KX_FUZZ_PARALLEL). The fuzzing takes about KX_FUZZ_TOTAL_SECONDS (default 44 s of process time,
# some 15 s of wall time) in all, shared evenly among the targets and at least 1 s each, so it
# stays as long however many targets there are; each target runs its whole seed corpus first
# whatever its share. KX_FUZZ_SECONDS gives each target a time of its own instead;
# KX_FUZZ_SECONDS=0 leaves the step out, and so does a run of chosen tests (arguments given).
if [ "${KX_FUZZ_SECONDS:-}" != 0 ] && [ $# -eq 0 ]; then
    targets=$("$top/scripts/fuzz.sh" list | wc -l)
    share=$(( ${KX_FUZZ_TOTAL_SECONDS:-44} / (targets > 0 ? targets : 1) ))
    [ "$share" -ge 1 ] || share=1
    KX_FUZZ_SEED=${KX_FUZZ_SEED:-1} KX_FUZZ_PARALLEL=${KX_FUZZ_PARALLEL:-3} \
        "$top/scripts/fuzz.sh" all "${KX_FUZZ_SECONDS:-$share}"
fi
