#!/usr/bin/env bash
# Builds and runs the stream-engine benchmarks; each prints its figures as ratios against a
# reference measured in the same run on the same input.
#
#   bench/run_bench.sh            short run (about three minutes)
#   bench/run_bench.sh --long     the memory run lasts 10 minutes
#   KX_BUILD_DIR=DIR              build directory (default: build)
#   KX_BENCH_ARGS="..."           further options for every run (e.g. --engine parts)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KX_BUILD_DIR:-$top/build}
minutes=1
seconds=8
if [[ ${1:-} == --long ]]; then
    minutes=10
fi

KX_BUILD_DIR=$build bash "$top/scripts/build.sh" >/dev/null
bench=$build/bin/kx_stream_bench
if [[ ! -x $bench ]]; then
    echo "kx_stream_bench was not built (the camera library or the test peers are missing)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 4K MJPEG clip as a document camera sends it (4:2:2, high quality), 3 seconds at 30 fps.
clip=$work/clip-3840x2160.mjpeg
ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=3840x2160:rate=30" -frames:v 90 \
    -c:v mjpeg -q:v 4 -pix_fmt yuvj422p -f mjpeg "$clip"

status=0
# Each benchmark runs in a process of its own, so memory figures start clean.
for only in throughput latency liveview; do
    "$bench" --clip "$clip" --work-dir "$work" --only $only --seconds $seconds \
        ${KX_BENCH_ARGS:-} || status=1
done
for only in memory memory-4k; do
    "$bench" --clip "$clip" --work-dir "$work" --only $only --minutes $minutes \
        ${KX_BENCH_ARGS:-} || status=1
done
exit $status
