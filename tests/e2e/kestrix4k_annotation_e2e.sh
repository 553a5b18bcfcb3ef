#!/usr/bin/env bash
# End-to-end test of drawing over the live picture in the real Kestrix4K program: under an X
# server of its own, with the virtual camera and the empty home folder of a new user, by clicks
# and a mouse drag as a person would:
#   a) a still taken with nothing drawn is the camera's picture at the camera's full size;
#   b) the right bar's pencil (on its second page) makes the pen current, and a drag over the
#      live picture leaves ink on the screen;
#   c) a still taken then holds the ink at the drawn place, at the camera's full size, in the
#      pen's colour, with the camera's picture around it, and is encoded at the high quality a
#      drawn still gets while the still with nothing drawn was not re-encoded at it;
#   d) with a second stroke drawn, the pencil switched off (the select tool), a rectangle dragged
#      over both strokes selects them, the Delete key takes both off the screen and the left
#      bar's undo brings both back;
#   e) the right bar's pixel eraser dragged across both strokes cuts each in two (their ends stay,
#      their middles go), and the left bar's Clear All takes every piece off the screen;
#   f) the top bar's close button then ends the program with exit code 0 (the pieces, held by the
#      clear, are freed once).
#
#   kestrix4k_annotation_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout (button places, and the pen's ink with --ink). On failure the
# work folder (home, program log, screenshots) is kept and named in the output.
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

require_tools Xvfb xcompmgr xdotool xwininfo import convert identify ffprobe
require_files "$program" "$probe" "$cameras"

make_work_folder kx-e2e-annotation
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "ink-*.png"' EXIT

report_more() {
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
}

# The quality a drawn still is encoded at (the program's StillWriter::kDrawingStillQuality).
drawn_quality=95

# "r g b" of a pixel of an image file, or of the screen with "root".
pixel_of() {
    local source=$1 x=$2 y=$3
    if [ "$source" = root ]; then
        import -window root -crop "1x1+$x+$y" +repage "$work/pixel.png" 2>/dev/null || return 1
        source="$work/pixel.png"
        x=0 y=0
    fi
    convert "$source" -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" info:
}
# near "R G B" "R G B" LIMIT: the largest difference of the three is at most LIMIT.
near() {
    awk -v a="$1" -v b="$2" -v limit="$3" 'BEGIN {
        split(a, p, " "); split(b, q, " "); worst = 0
        for (i = 1; i <= 3; ++i) { d = p[i] - q[i]; if (d < 0) d = -d; if (d > worst) worst = d }
        exit !(worst <= limit) }'
}

start_display
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live \
    || fail "a) the live picture did not appear (see $work/picture-$shot.png)"
log "a) live picture shown (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"

# --- a) A still with nothing drawn -------------------------------------------------------------
take_still "a)"
blank_still=$jpeg
camera_size=$(identify -format '%w %h' "$blank_still")
read -r picture_w picture_h <<<"$camera_size"
blank_quality=$(identify -format '%Q' "$blank_still")
log "a) still with nothing drawn: ${picture_w}x${picture_h}, quality $blank_quality"
[ "$blank_quality" != "$drawn_quality" ] \
    || fail "a) the still with nothing drawn was encoded again at the drawn-still quality"

# --- b) The pencil and a stroke over the live picture --------------------------------------------
palette_ink "b)"
log "b) the pen's ink: colour $ink_index ($ink)"

tool_is_pen() { grep -q '^Annotation_Tool_Index=6' "$settings"; }
locate_buttons
for _ in 1 2; do
    click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
    sleep 0.5
    click_at "${pos_x[rtb.freehand]}" "${pos_y[rtb.freehand]}"
    wait_until 5 tool_is_pen && break
done
tool_is_pen || fail "b) the right bar's pencil at ${pos_x[rtb.freehand]},${pos_y[rtb.freehand]}" \
    "did not make the pen current"
log "b) pencil chosen on the right bar"

wait_until 5 find_drawing_layer "$picture_w" "$picture_h" \
    || fail "b) no drawing layer over the picture"

# A stroke from 30 % to 70 % of the picture's width at 40 % of its height, clear of the bars.
from_x=$((layer_x + layer_w * 3 / 10))
to_x=$((layer_x + layer_w * 7 / 10))
line_y=$((layer_y + layer_h * 4 / 10))
xdotool mousemove "$from_x" "$line_y" mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 20)) "$line_y"
    sleep 0.05
done
xdotool mouseup 1
mid_x=$(((from_x + to_x) / 2))
ink_on_screen() { near "$(pixel_of root "$mid_x" "$line_y")" "$ink" 8; }
wait_until 5 ink_on_screen || {
    import -window root "$work/ink-screen.png" 2>/dev/null
    fail "b) no ink on the screen at $mid_x,$line_y after the drag (see $work/ink-screen.png)"
}
log "b) stroke drawn over the live picture from $from_x to $to_x at $line_y"

# --- c) A still with the drawing -------------------------------------------------------------------
# Stills are named by the second.
sleep 1.1
take_still "c)"
drawn_still=$jpeg
[ "$drawn_still" != "$blank_still" ] || fail "c) the still with the drawing replaced the first"
read -r drawn_w drawn_h <<<"$(identify -format '%w %h' "$drawn_still")"
[ "$drawn_w $drawn_h" = "$picture_w $picture_h" ] \
    || fail "c) the still with the drawing is ${drawn_w}x${drawn_h}, the camera's ${picture_w}x${picture_h}"
drawn_quality_read=$(identify -format '%Q' "$drawn_still")
[ "$drawn_quality_read" = "$drawn_quality" ] \
    || fail "c) the still with the drawing is encoded at quality $drawn_quality_read, not $drawn_quality"

py=$(picture_y "$line_y")
# Along the stroke (inside its ends), the still shows the ink; the JPEG may move a colour a little.
for share in 1 3 5 7 9; do
    sx=$((from_x + (to_x - from_x) * share / 10))
    px=$(picture_x "$sx")
    seen=$(pixel_of "$drawn_still" "$px" "$py")
    near "$seen" "$ink" 24 || {
        convert "$drawn_still" -crop "200x120+$((px - 100))+$((py - 60))" +repage \
            "$work/ink-still.png" 2>/dev/null
        fail "c) the still shows $seen at $px,$py on the stroke, not the ink $ink" \
            "(see $work/ink-still.png)"
    }
done
# Well above and below the stroke the camera's picture shows, not ink.
inked_around=0
for share in 1 3 5 7 9; do
    px=$(picture_x $((from_x + (to_x - from_x) * share / 10)))
    for dy in -60 60; do
        near "$(pixel_of "$drawn_still" "$px" $((py + dy)))" "$ink" 24 && inked_around=$((inked_around + 1))
    done
done
[ "$inked_around" -lt 5 ] || fail "c) the still shows ink all around the stroke's place"
shows_test_pattern "$drawn_still" || fail "c) the still with the drawing lost the camera's picture"
convert "$drawn_still" -crop "400x160+$(($(picture_x "$from_x") - 40))+$((py - 80))" +repage \
    "$work/ink-still.png" 2>/dev/null
log "c) the still holds the ink from $(picture_x "$from_x") to $(picture_x "$to_x") at row $py" \
    "of ${picture_w}x${picture_h}, quality $drawn_quality_read"

# --- d) Select both strokes by a rectangle, delete them, undo ------------------------------------
second_y=$((layer_y + layer_h * 55 / 100))
xdotool mousemove "$from_x" "$second_y" mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove $((from_x + (to_x - from_x) * step / 20)) "$second_y"
    sleep 0.05
done
xdotool mouseup 1
# How many of five points along each stroke show the ink on the screen.
inked_points() {
    local count=0 share row
    for row in "$line_y" "$second_y"; do
        for share in 1 3 5 7 9; do
            near "$(pixel_of root $((from_x + (to_x - from_x) * share / 10)) "$row")" "$ink" 8 \
                && count=$((count + 1))
        done
    done
    echo "$count"
}
both_inked() { [ "$(inked_points)" -ge 10 ]; }
none_inked() { [ "$(inked_points)" -le 1 ]; }
wait_until 5 both_inked || {
    import -window root "$work/ink-two.png" 2>/dev/null
    fail "d) the second stroke at $second_y is not on the screen (see $work/ink-two.png)"
}
tool_is_pointer() { grep -q '^Annotation_Tool_Index=0' "$settings"; }
click_at "${pos_x[rtb.freehand]}" "${pos_y[rtb.freehand]}"
wait_until 5 tool_is_pointer || fail "d) the pencil clicked again did not leave the pen"
# From empty canvas above and left of both strokes to below and right of them.
xdotool mousemove $((layer_x + layer_w * 2 / 10)) $((layer_y + layer_h * 3 / 10)) mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove $((layer_x + layer_w * (20 + step * 6) / 100)) \
        $((layer_y + layer_h * (30 + step * 4) / 100))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
xdotool key Delete
wait_until 5 none_inked || {
    import -window root "$work/ink-deleted.png" 2>/dev/null
    fail "d) the strokes are still on the screen after the rectangle and Delete" \
        "(see $work/ink-deleted.png)"
}
log "d) both strokes selected by a rectangle and deleted with the Delete key"
click_at "${pos_x[ltb.undo]}" "${pos_y[ltb.undo]}"
wait_until 5 both_inked || {
    import -window root "$work/ink-undone.png" 2>/dev/null
    fail "d) the left bar's undo did not bring both strokes back (see $work/ink-undone.png)"
}
log "d) the left bar's undo brought both strokes back"

# --- e) Cut both strokes with the pixel eraser, then Clear All ----------------------------------
tool_is_eraser() { grep -q '^Annotation_Tool_Index=9' "$settings"; }
click_at "${pos_x[rtb.eraser]}" "${pos_y[rtb.eraser]}"
wait_until 5 tool_is_eraser || fail "e) the right bar's eraser did not make the eraser current"
xdotool mousemove "$mid_x" $((line_y - layer_h * 8 / 100)) mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove "$mid_x" $((line_y - layer_h * 8 / 100 + (second_y - line_y + layer_h * 16 / 100) * step / 20))
    sleep 0.05
done
xdotool mouseup 1
# The middle of each stroke is gone, both ends are still there.
inked_at() { near "$(pixel_of root "$1" "$2")" "$ink" 8; }
cut_in_two() {
    local row
    for row in "$line_y" "$second_y"; do
        ! inked_at "$mid_x" "$row" || return 1
        inked_at $((from_x + (to_x - from_x) / 10)) "$row" || return 1
        inked_at $((from_x + (to_x - from_x) * 9 / 10)) "$row" || return 1
    done
}
wait_until 5 cut_in_two || {
    import -window root "$work/ink-erased.png" 2>/dev/null
    fail "e) the eraser did not cut both strokes in two (see $work/ink-erased.png)"
}
log "e) the pixel eraser cut both strokes at $mid_x"
click_at "${pos_x[ltb.clear]}" "${pos_y[ltb.clear]}"
wait_until 5 none_inked || {
    import -window root "$work/ink-cleared.png" 2>/dev/null
    fail "e) the left bar's Clear All left pieces on the screen (see $work/ink-cleared.png)"
}
log "e) the left bar's Clear All took every piece off the screen"

# --- f) The close button ends the program -----------------------------------------------------
ends_by_close_button "f)"

passed=1
log "PASS"
