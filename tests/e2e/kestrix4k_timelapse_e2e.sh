#!/usr/bin/env bash
# End-to-end test of full screen and the time lapse in the real Kestrix4K program: under an X
# server of its own, with the virtual camera and the empty home folder of a new user, by clicks
# as a person would:
#   a) the top bar's full-screen button fills the screen, and a click on each part of the button
#      that then shows at the top-right corner (left, middle, right and the four corners) brings
#      the window back to its size;
#   b) the left bar's time-lapse button opens the time-lapse window, a window of its own drawn
#      on its own dark background (the live picture does not show through it);
#   c) with the interval set to 1 second, its Start button starts a time lapse that writes
#      stills named "<name>-yyyy-MM-dd-hh-mm-ss.jpg" (the name "Vosmar" of a new user) into the
#      capture folder; the progress window's stop button ends it, and no more stills come;
#   d) the top bar's close button ends the program with exit code 0.
#
#   kestrix4k_timelapse_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout (button places). On failure the work folder (home, program log,
# screenshots) is kept and named in the output.
set -uo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM LAYOUT_PROBE CAMERAS_JSON" >&2
    exit 2
fi
program=$1
probe=$2
cameras=$3

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e_common.sh
source "$here/e2e_common.sh"

require_tools Xvfb xcompmgr xdotool xwininfo import convert compare identify ffprobe
require_files "$program" "$probe" "$cameras"

make_work_folder kx-e2e-timelapse
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "timelapse-*.png"' EXIT

report_more() {
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
}

start_display
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live \
    || fail "a) the live picture did not appear (see $work/picture-$shot.png)"
log "a) live picture shown (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"

# --- a) Every part of the full-screen button --------------------------------------------------
screen_size=$(xwininfo -root | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')
read -r screen_w screen_h <<<"$screen_size"
normal_geometry="$WIN_X $WIN_Y $WIN_W $WIN_H"
full_screen() { read_geometry; [ "$WIN_W $WIN_H" = "$screen_w $screen_h" ]; }
windowed() { read_geometry; [ "$WIN_X $WIN_Y $WIN_W $WIN_H" = "$normal_geometry" ]; }
# The exit button in full screen: the program's small window at the screen's top-right corner.
exit_button=""
find_exit_button() {
    exit_button=$(program_windows | awk -v right="$screen_w" \
        '$3 == 0 && $2 + $4 == right && $4 < 100 && $5 < 100 { print $2, $3, $4, $5; exit }')
    [ -n "$exit_button" ]
}
# Parts as shares (percent) of the button's width and height.
for part in "left 5 50" "middle 50 50" "right 95 50" "top-left 5 5" "top-right 95 5" \
    "bottom-left 5 95" "bottom-right 95 95"; do
    read -r part_name share_x share_y <<<"$part"
    locate_buttons
    click_at "${pos_x[mtb.fullscreen]}" "${pos_y[mtb.fullscreen]}"
    wait_until 5 full_screen || fail "a) the full-screen button at ${pos_x[mtb.fullscreen]}," \
        "${pos_y[mtb.fullscreen]} did not fill the ${screen_w}x${screen_h} screen"
    wait_until 5 find_exit_button || fail "a) no button at the top-right corner in full screen"
    read -r bx by bw bh <<<"$exit_button"
    px=$((bx + (bw - 1) * share_x / 100))
    py=$((by + (bh - 1) * share_y / 100))
    # The pointer is moved there first, so that the click is not the first event there.
    xdotool mousemove "$px" "$py"
    sleep 0.2
    click_at "$px" "$py"
    wait_until 5 windowed || {
        import -window root "$work/timelapse-fullscreen-$part_name.png" 2>/dev/null
        fail "a) a click on the $part_name of the full-screen button (at $px,$py of the" \
            "${bw}x${bh} button at $bx,$by) did not leave full screen"
    }
done
log "a) each part of the full-screen button (left, middle, right, corners) left full screen"

# --- b) The time-lapse window ----------------------------------------------------------------------
panel=""
find_panel() {
    panel=$(program_windows | awk -v w="${pos_x[timelapse.window.size]}" \
        -v h="${pos_y[timelapse.window.size]}" '$4 == w && $5 == h { print $2, $3; exit }')
    [ -n "$panel" ]
}
# The bar's buttons become usable once the picture runs: a lost click is followed by another.
locate_buttons
for _ in 1 2 3; do
    click_at "${pos_x[ltb.timelapse]}" "${pos_y[ltb.timelapse]}"
    wait_until 4 find_panel && break
done
[ -n "$panel" ] || fail "b) the left bar's time-lapse button at ${pos_x[ltb.timelapse]}," \
    "${pos_y[ltb.timelapse]} opened no ${pos_x[timelapse.window.size]}x${pos_y[timelapse.window.size]} window"
read -r panel_x panel_y <<<"$panel"
panel_crop="${pos_x[timelapse.window.size]}x${pos_y[timelapse.window.size]}+$panel_x+$panel_y"
# Drawn on its own: two looks a moment apart are the same (the picture below moves), and dark.
import -window root -crop "$panel_crop" +repage "$work/timelapse-panel-1.png" 2>/dev/null
sleep 0.5
import -window root -crop "$panel_crop" +repage "$work/timelapse-panel-2.png" 2>/dev/null
moved=$(compare -metric AE "$work/timelapse-panel-1.png" "$work/timelapse-panel-2.png" null: 2>&1)
[ "${moved%%.*}" = 0 ] || fail "b) the live picture shows through the time-lapse window" \
    "($moved pixels changed; see $work/timelapse-panel-*.png)"
panel_mean=$(convert "$work/timelapse-panel-2.png" -colorspace Gray -format '%[fx:mean]' info:)
greater 0.3 "$panel_mean" || fail "b) the time-lapse window is not dark (mean $panel_mean)"
log "b) time-lapse window open at $panel_x,$panel_y, drawn on its own (mean $panel_mean)"

# --- c) A time lapse of 1-second stills ----------------------------------------------------------------
# The interval field: everything in it replaced by the smallest interval allowed.
click_at $((panel_x + ${pos_x[timelapse.interval]})) $((panel_y + ${pos_y[timelapse.interval]}))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 1
sleep 0.3
no_warning "c)"
stills_pattern='^Vosmar-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}\.jpg$'
count_stills() {
    find "$captures" -maxdepth 1 -type f -name 'Vosmar-*.jpg' -printf '%f\n' 2>/dev/null \
        | grep -cE "$stills_pattern"
}
stills_before=$(count_stills)
two_stills() { [ "$(count_stills)" -ge $((stills_before + 2)) ]; }
click_at $((panel_x + ${pos_x[timelapse.start]})) $((panel_y + ${pos_y[timelapse.start]}))
started_stills=$(now)
wait_until 10 two_stills || fail "c) the time lapse wrote $(count_stills) stills named" \
    "Vosmar-yyyy-MM-dd-hh-mm-ss.jpg in 10 seconds, not 2"
no_warning "c)"
find_panel && fail "c) the time-lapse window stayed open after Start"
grep -q '^TimeLapseInterval=1' "$settings" \
    || fail "c) the settings file does not keep the interval 1 ($(grep TimeLapse "$settings"))"
still=$(find "$captures" -maxdepth 1 -type f -name 'Vosmar-*.jpg' -printf '%T@ %p\n' | sort -n \
    | tail -n 1 | cut -d ' ' -f 2-)
codec=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 "$still")
[ "$codec" = mjpeg ] || fail "c) $still is no JPEG picture (ffprobe: $codec)"
shows_test_pattern "$still" || fail "c) $still does not show the camera's picture"
log "c) time lapse wrote $(count_stills) stills in" \
    "$(awk -v a="$(now)" -v b="$started_stills" 'BEGIN { printf "%.1f", a - b }') s, the last" \
    "$(basename "$still")"

# The progress window's stop button, inside the drawing layer: the program's window over the
# picture, just below the top bar.
read_geometry
layer=$(program_windows | awk -v top=$((WIN_Y + 55)) -v main="$main_window" \
    -v half=$((WIN_W / 2)) '$1 != main && $3 == top && $4 >= half { print $2, $3; exit }')
[ -n "$layer" ] || fail "c) no drawing layer over the picture"
read -r layer_x layer_y <<<"$layer"
stop_x=$((layer_x + ${pos_x[process.stop]}))
stop_y=$((layer_y + ${pos_y[process.stop]}))
click_at "$stop_x" "$stop_y"
sleep 0.5
stills_at_stop=$(count_stills)
sleep 2.5
[ "$(count_stills)" -eq "$stills_at_stop" ] || fail "c) the progress window's stop button at" \
    "$stop_x,$stop_y did not end the time lapse ($stills_at_stop stills, then $(count_stills))"
no_warning "c)"
log "c) the progress window's stop button ended the time lapse after $stills_at_stop stills"

# --- d) The close button ends the program -----------------------------------------------------
ends_by_close_button "d)"

passed=1
log "PASS"
