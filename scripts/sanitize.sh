#!/usr/bin/env bash
# Builds the stream engine's tests with a sanitizer and runs them:
#   scripts/sanitize.sh thread    (ThreadSanitizer, into build-tsan/)
#   scripts/sanitize.sh address   (AddressSanitizer + UndefinedBehaviorSanitizer, into build-asan/)
# Extra arguments go to each test program (e.g. --gtest_filter=*Recording*).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
shift || true
case "$kind" in
thread) flags="-fsanitize=thread" build="$top/build-tsan" ;;
address) flags="-fsanitize=address,undefined -fno-omit-frame-pointer" build="$top/build-asan" ;;
*)
    echo "usage: $0 thread|address [test program arguments]" >&2
    exit 2
    ;;
esac
targets=(dc_lib_test_VxFrameList dc_lib_test_VxPacketList dc_lib_test_VxFFmpegSWDecoder
    dc_lib_test_DC_Recv_local dc_lib_test_DC_Recv_rtsp dc_lib_test_recording_local
    dc_lib_test_recording_rtsp dc_lib_test_rtsp_reconnect)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1 suppressions=$top/tools/sanitizers/tsan.supp"
export ASAN_OPTIONS="detect_leaks=1 abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1"
# The sanitized programs run several times slower; one at a time keeps their timing sane.
failed=0
for t in "${targets[@]}"; do
    echo "== $t"
    "$build/bin/$t" "$@" || failed=1
done
exit $failed
