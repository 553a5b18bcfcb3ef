#!/usr/bin/env bash
# Installs dependencies, builds, and starts Kestrix4K. Without a camera attached, a virtual
# camera (a moving test picture) stands in, so the program can be tried on any machine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
# Only what the program needs: the tests and benchmarks are built by scripts/test.sh.
"$top/scripts/build.sh" kx_program
build=${KX_BUILD_DIR:-$top/build}

has_camera=0
for dev in /sys/class/video4linux/video*; do
    [ -e "$dev" ] && has_camera=1 && break
done
if [ "$has_camera" -eq 0 ] && [ -z "${KESTRIX4K_VIRTUAL_CAMERAS:-}" ]; then
    # The build's copy sits beside the 3840x2160 MJPEG clip the build made for it.
    cameras="$build/resources/virtual-cameras.json"
    [ -e "$cameras" ] || cameras="$top/resources/virtual-cameras.json"
    echo "No camera attached: using the virtual camera of $cameras"
    export KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
fi

"$build/bin/kx-list-cameras"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting under a virtual X server with a compositing manager"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" \
        sh -c 'xcompmgr >/dev/null 2>&1 & exec "$0" "$@"' "$build/bin/Kestrix4K" "$@"
fi
exec "$build/bin/Kestrix4K" "$@"
