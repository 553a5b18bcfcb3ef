#!/usr/bin/env bash
# End-to-end test of the program's own windows over the main window in the real Kestrix4K program,
# under an X server of its own with the virtual camera and the empty home folder of a new user,
# either under a window manager (openbox, started here like the X server) or on the bare server:
#   a) after the start the drawing layer lies above the main window and both tool bars and both
#      hide tabs above the drawing layer; under the window manager each of them names its owner
#      (WM_TRANSIENT_FOR) up to the main window;
#   b) after a click on the picture they are all still above;
#   c) the bars' buttons work by clicks: the left bar's capture button writes a still, the right
#      bar's next-page button and pencil make the pen current, and the annotation palette the left
#      bar opens lies above the drawing layer too;
#   d) under the window manager, minimising the main window takes the drawing layer, the bars and
#      the tabs along, and restoring it brings them back above it, where the capture button works
#      again;
#   e) the top bar's close button ends the program with exit code 0.
#
#   kestrix4k_windows_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON openbox|bare
#
# LAYOUT_PROBE is kx-e2e-layout (button places). On failure the work folder (home, program log,
# screenshots) is kept and named in the output; KX_E2E_SHOTS names a folder for the screenshots of
# a passing run.
set -uo pipefail

if [ $# -ne 4 ] || { [ "$4" != openbox ] && [ "$4" != bare ]; }; then
    echo "usage: $0 PROGRAM LAYOUT_PROBE CAMERAS_JSON openbox|bare" >&2
    exit 2
fi
program=$1
probe=$2
cameras=$3
desktop=$4

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e_common.sh
source "$here/e2e_common.sh"

require_tools Xvfb xcompmgr xdotool xwininfo xprop import convert ffprobe
[ "$desktop" = bare ] || require_tools openbox
require_files "$program" "$probe" "$cameras"

make_work_folder "kx-e2e-windows-$desktop"
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "windows-*.png"' EXIT

# The camera's picture: the virtual camera's default format.
picture_w=1920
picture_h=1080

# The program's windows bottom to top, one id (decimal) a line: the window manager's stacking
# list, or on the bare server the root window's children (xwininfo names them top first).
stacking() {
    if [ "$desktop" = openbox ]; then
        xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//' | tr ',' '\n' \
            | while read -r id; do [ -n "$id" ] && echo $((id)); done
    else
        xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | tac \
            | while read -r id; do echo $((id)); done
    fi
}

# The windows looked at, by place and size (program_windows): sets layer, left_bar, right_bar,
# left_tab and right_tab (ids), or fails naming the one missing.
find_family() {
    local step=$1 windows
    read_geometry
    windows=$(program_windows)
    pick() { awk "$1" <<<"$windows" | head -n 1; }
    local top=$((WIN_Y + 55)) right=$((WIN_X + WIN_W - 58))
    left_bar=$(pick "\$2 == $WIN_X && \$3 == $top && \$4 == 58 { print \$1 }")
    right_bar=$(pick "\$2 == $right && \$3 == $top && \$4 == 58 { print \$1 }")
    # The hide tabs: 16 pixels wide, at the bars' inner edges.
    left_tab=$(pick "\$4 == 16 && \$2 < $WIN_X + $WIN_W / 2 { print \$1 }")
    right_tab=$(pick "\$4 == 16 && \$2 >= $WIN_X + $WIN_W / 2 { print \$1 }")
    find_drawing_layer "$picture_w" "$picture_h" || fail "$step no drawing layer over the picture"
    layer=$(pick "\$2 == $layer_x && \$3 == $layer_y && \$4 == $layer_w && \$5 == $layer_h \
        && \$1 != $main_window { print \$1 }")
    local name
    for name in layer left_bar right_bar left_tab right_tab; do
        [ -n "${!name}" ] || fail "$step the $name window is not shown"
    done
}

# True when the main window, the drawing layer and then the bars and tabs lie in this order from
# bottom to top (others may lie between); otherwise "problem" says what is wrong.
problem=""
stacked_right() {
    local order main_at layer_at name at
    order=$(stacking)
    place() { grep -nx "$1" <<<"$order" | cut -d: -f1; }
    main_at=$(place "$main_window")
    layer_at=$(place "$layer")
    if [ -z "$main_at" ] || [ -z "$layer_at" ]; then
        problem="the main window or the drawing layer is missing from the stacking order"
        return 1
    fi
    if [ "$layer_at" -le "$main_at" ]; then
        problem="the drawing layer lies below the main window"
        return 1
    fi
    for name in left_bar right_bar left_tab right_tab; do
        at=$(place "${!name}")
        if [ -z "$at" ] || [ "$at" -le "$layer_at" ]; then
            problem="the $name window lies below the drawing layer or is missing"
            problem+=" (bottom to top: $(tr '\n' ' ' <<<"$order"))"
            return 1
        fi
    done
}
# A window manager restacks a moment after the change: the order is waited for.
check_stacking() {
    wait_until 5 stacked_right || fail "$1 $problem"
    import -window root "$work/windows-$2.png" 2>/dev/null
}

# The window WM_TRANSIENT_FOR of window $1 names (decimal), empty when none.
owner_of() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # *\(0x[0-9a-f]*\).*/\1/p')
    [ -n "$id" ] && echo $((id))
}

# Each window of the family names an owner, and the owners lead to the main window.
check_owners() {
    local step=$1 name window hops
    for name in layer left_bar right_bar left_tab right_tab; do
        window=${!name}
        for hops in 1 2 3; do
            window=$(owner_of "$window")
            [ -n "$window" ] || fail "$step the $name window names no owner (WM_TRANSIENT_FOR)"
            [ "$window" = "$main_window" ] && break
        done
        [ "$window" = "$main_window" ] \
            || fail "$step the owners of the $name window do not lead to the main window"
    done
}

# Map states: every window given viewable (shown), or none of them.
all_viewable() {
    local window
    for window in "$@"; do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || return 1
    done
}
none_viewable() {
    local window
    for window in "$@"; do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && return 1
    done
    return 0
}

report_more() {
    log "stacking (bottom to top): $(stacking 2>/dev/null | tr '\n' ' ')"
    [ "$desktop" = openbox ] && { log "window manager log:"; tail -n 5 "$work/openbox.log"; }
}

# The desktop is the one asked for here, whatever KX_E2E_WINDOW_MANAGER says.
unset KX_E2E_WINDOW_MANAGER
start_display
# Started like the X server, and ended with it.
[ "$desktop" = bare ] || start_window_manager

start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live || fail "the live picture did not appear (see $work/picture-$shot.png)"
# The layer is shown once the picture runs, the bars before: they follow it up.
wait_until 5 find_drawing_layer "$picture_w" "$picture_h" \
    || fail "a) no drawing layer over the picture"
find_family "a)"

# --- a) After the start ---------------------------------------------------------------------------
check_stacking "a)" start
[ "$desktop" = bare ] || check_owners "a)"
log "a) drawing layer above the main window, bars and tabs above the layer"

# --- b) A click on the picture --------------------------------------------------------------------
click_at $((layer_x + layer_w / 2)) $((layer_y + layer_h / 2))
sleep 0.5
check_stacking "b)" clicked
log "b) after a click on the picture the bars and tabs are still above"

# --- c) The bars' buttons -------------------------------------------------------------------------
take_still "c)"
tool_is_pen() { grep -q '^Annotation_Tool_Index=6' "$settings"; }
locate_buttons
for _ in 1 2; do
    click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
    sleep 0.5
    click_at "${pos_x[rtb.freehand]}" "${pos_y[rtb.freehand]}"
    wait_until 5 tool_is_pen && break
done
tool_is_pen || fail "c) the right bar's pencil at ${pos_x[rtb.freehand]},${pos_y[rtb.freehand]}" \
    "did not make the pen current"
log "c) the right bar's next-page button and pencil made the pen current"
palette=""
palette_shown() { palette=$(window_of_size palette); [ -n "$palette" ]; }
for _ in 1 2; do
    click_at "${pos_x[ltb.annotation]}" "${pos_y[ltb.annotation]}"
    wait_until 5 palette_shown && break
done
[ -n "$palette" ] || fail "c) the left bar's annotation button opened no palette"
palette_at=$(stacking | grep -nx "$palette" | cut -d: -f1)
layer_at=$(stacking | grep -nx "$layer" | cut -d: -f1)
[ -n "$palette_at" ] && [ "$palette_at" -gt "$layer_at" ] \
    || fail "c) the annotation palette lies below the drawing layer"
log "c) the annotation palette lies above the drawing layer"
palette_x=$(xwininfo -id "$palette" | awk '/Absolute upper-left X/ { print $NF }')
palette_y=$(xwininfo -id "$palette" | awk '/Absolute upper-left Y/ { print $NF }')
palette_gone() { ! all_viewable "$palette"; }
click_at $((palette_x + pos_x[palette.close])) $((palette_y + pos_y[palette.close]))
wait_until 5 palette_gone || fail "c) the palette's close button did not close it"

# --- d) Minimise and restore ----------------------------------------------------------------------
family=("$main_window" "$layer" "$left_bar" "$right_bar" "$left_tab" "$right_tab")
if [ "$desktop" = openbox ]; then
    xdotool windowminimize "$main_window"
    wait_until 5 none_viewable "${family[@]}" || fail "d) minimising the main window left" \
        "windows of its own on the screen"
    import -window root "$work/windows-minimised.png" 2>/dev/null
    log "d) minimised: the drawing layer, the bars and the tabs went with the main window"
    xdotool windowactivate "$main_window"
    wait_until 5 all_viewable "${family[@]}" || fail "d) restoring the main window did not bring" \
        "back the drawing layer, the bars and the tabs"
    sleep 0.5
    check_stacking "d)" restored
    take_still "d)"
    log "d) restored: all back above the main window, and the capture button works"
else
    log "d) no window manager: nothing minimises the main window"
fi

# --- e) The end -----------------------------------------------------------------------------------
ends_by_close_button "e)"

passed=1
log "PASS"
