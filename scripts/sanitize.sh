#!/usr/bin/env bash
# Builds tests with a sanitizer and runs them:
#   scripts/sanitize.sh thread      the stream engine's (ThreadSanitizer, into build-tsan/)
#   scripts/sanitize.sh address     the stream engine's (AddressSanitizer + UndefinedBehaviorSanitizer,
#                                   into build-asan/)
#   scripts/sanitize.sh annotation  the annotation window's: building, releasing and rebuilding its
#                                   scene and view, drawing, erasing, clearing and closing, and the
#                                   drawing in stills (AddressSanitizer
#                                   + UndefinedBehaviorSanitizer at -O1 with line tables only, which
#                                   builds its many sources faster; into build-asan-annotation/)
#   scripts/sanitize.sh whiteboard  the shape templates': random templates, path data, edits, handle
#                                   drags and control arrays, and the readers' and instance's tests;
#                                   the undo commands' ownership of items: drawing, pixel erasing,
#                                   deleting, pasting and clearing, undone, redone, dropped and torn
#                                   down in scripted and random orders (the same checks and flags as
#                                   annotation; into build-asan-whiteboard/)
# Extra arguments go to each test program (e.g. --gtest_filter=*Recording*); KX_JOBS caps the
# build's parallel jobs (default: every core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
shift || true
case "$kind" in
thread) flags="-fsanitize=thread" build="$top/build-tsan" ;;
address) flags="-fsanitize=address,undefined -fno-omit-frame-pointer" build="$top/build-asan" ;;
annotation | whiteboard)
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g1"
    build="$top/build-asan-$kind"
    build_type=None
    ;;
*)
    echo "usage: $0 thread|address|annotation|whiteboard [test program arguments]" >&2
    exit 2
    ;;
esac
if [ "$kind" = annotation ]; then
    targets=(annotation_test_PaintForm annotation_test_SceneImage annotation_test_ClassicCommands
        annotation_test_ClassicItems)
elif [ "$kind" = whiteboard ]; then
    targets=(whiteboard_test_shape_template_fuzz whiteboard_test_shape_template_parts
        whiteboard_test_shape_template_references whiteboard_test_shape_template_defines
        whiteboard_test_shape_template_document whiteboard_test_shape_template_instance
        whiteboard_test_command_ownership whiteboard_test_pixel_erase_command)
else
    targets=(dc_lib_test_VxFrameList dc_lib_test_VxPacketList dc_lib_test_VxFFmpegSWDecoder
        dc_lib_test_DC_Recv_local dc_lib_test_DC_Recv_rtsp dc_lib_test_recording_local
        dc_lib_test_recording_rtsp dc_lib_test_rtsp_reconnect)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${build_type:-RelWithDebInfo} \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
export QT_QPA_PLATFORM=offscreen
# The build runs sanitized tools of its own (the button pictures' renderer) under the same rules.
export LSAN_OPTIONS="suppressions=$top/tools/sanitizers/lsan.supp"
cmake --build "$build" -j"${KX_JOBS:-$(nproc)}" --target "${targets[@]}"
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
