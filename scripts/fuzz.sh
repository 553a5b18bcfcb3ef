#!/usr/bin/env bash
# Fuzzes the readers of outside input (tests/fuzz) with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer:
#   scripts/fuzz.sh [TARGET|all] [SECONDS]   build, then run one target or each in turn (default:
#                                            all, 60 s each)
#   scripts/fuzz.sh list                     the targets' names
# Each run starts from the seed corpus tests/fuzz/corpus/TARGET/ (with tests/fuzz/TARGET.dict when
# there is one, and the flags of tests/fuzz/TARGET.options after the common ones, so that they
# win); what it adds goes to build-fuzz/corpus/TARGET/, out of the tree, and a crash,
# leak, hang or excess memory to build-fuzz/findings/, whose input then belongs in the seed corpus
# with its fix. The closing table gives the executions and findings per target; the exit status is
# non-zero when any target found something.
# KX_FUZZ_BUILD_DIR: the build folder (default build-fuzz); KX_JOBS: the build's parallel jobs
# (default: every core); KX_FUZZ_JOBS: libFuzzer processes per target (default 1);
# KX_FUZZ_PARALLEL: targets run at once (default 1, one after the other); KX_FUZZ_SEED:
# libFuzzer's random seed (default: a new one each run), which scripts/test.sh fixes so that what
# its brief run finds, the next run finds again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KX_FUZZ_BUILD_DIR:-$top/build-fuzz}
which=${1:-all}
seconds=${2:-60}

mapfile -t all < <(cd "$top/tests/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')
if [ "$which" = list ]; then
    printf '%s\n' "${all[@]}"
    exit 0
fi
if [ "$which" = all ]; then
    targets=("${all[@]}")
elif [ -f "$top/tests/fuzz/fuzz_$which.cpp" ]; then
    targets=("$which")
else
    echo "usage: $0 [TARGET|all|list] [SECONDS]; targets: ${all[*]}" >&2
    exit 2
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKX_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${KX_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# The same rules as scripts/sanitize.sh's address run; Qt's own leak of a repeated JSON key is
# explained in the suppressions.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$top/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings"

# One target's run; its exit status goes to findings/TARGET.status.
run_target() {
    local t=$1 corpus="$build/corpus/$1" log="$build/findings/$1.log" status=0
    mkdir -p "$corpus"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$t-")
    [ -f "$top/tests/fuzz/$t.dict" ] && args+=(-dict="$top/tests/fuzz/$t.dict")
    # A target's own flags come last and win (tighter memory limits).
    [ -f "$top/tests/fuzz/$t.options" ] && args+=($(grep -v '^#' "$top/tests/fuzz/$t.options"))
    [ -n "${KX_FUZZ_SEED:-}" ] && args+=(-seed="$KX_FUZZ_SEED")
    [ "${KX_FUZZ_JOBS:-1}" -gt 1 ] && args+=(-fork="$KX_FUZZ_JOBS" -ignore_crashes=0)
    "$build/bin/fuzz_$t" "${args[@]}" "$corpus" "$top/tests/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    echo "$status" >"$build/findings/$t.status"
}

# KX_FUZZ_PARALLEL targets run at once (default 1): their start-up, not their fuzzing, is most of
# a brief run.
parallel=${KX_FUZZ_PARALLEL:-1}
running=0
for t in "${targets[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    echo "== $t ($seconds s)"
    rm -f "$build/findings/$t.status"
    run_target "$t" &
    running=$((running + 1))
done
wait || true

summary=()
failed=0
for t in "${targets[@]}"; do
    log="$build/findings/$t.log"
    status=$(cat "$build/findings/$t.status" 2>/dev/null || echo 1)
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "-- $t:"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" \
            | head -20 || true
        summary+=("$(printf '%-24s %12s  FINDING (see %s)' "$t" "${runs:-?}" "$log")")
    else
        summary+=("$(printf '%-24s %12s  none' "$t" "${runs:-?}")")
    fi
done
echo
printf '%-24s %12s  %s\n' target executions findings
printf '%s\n' "${summary[@]}"
found=$(printf '%s\n' "${summary[@]}" | grep -c FINDING || true)
echo "fuzz: $((${#targets[@]} - found)) passed, $found failed"
exit $failed
