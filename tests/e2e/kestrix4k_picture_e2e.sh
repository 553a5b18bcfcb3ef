#!/usr/bin/env bash
# End-to-end test of the annotation palette and of a picture opened from the capture browser, in
# the real Kestrix4K program under an X server of its own, with the virtual camera and the empty
# home folder of a new user, by clicks and mouse drags as a person would:
#   a) the left bar's annotation settings button opens the palette; a swatch clicked there is in
#      the settings file at once, and the next stroke over the live picture has its colour;
#   b) a still opened from the browser gets the picture bar; a stroke drawn with its Free hand and
#      its Save button keep the drawing in the still's file;
#   c) the bar's Positive and Negative button inverts the picture shown, and again turns it back;
#   d) back in the browser, the share menu's cloud drive entry opens the upload window;
#   e) the top bar's close button ends the program with exit code 0.
#
#   kestrix4k_picture_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# On failure the work folder (home, program log, screenshots) is kept and named in the output.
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

require_tools Xvfb xcompmgr xdotool xwininfo import convert identify ffprobe compare
require_files "$program" "$probe" "$cameras"

make_work_folder kx-e2e-picture
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "picture-*.png"' EXIT

report_more() {
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
}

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
# inverse "R G B" "R G B": the second is the negative of the first as the screen shows it. The
# translucent drawing layer over the picture dims both alike, so each channel's two values add
# up to the same sum, near 255.
inverse() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        split(a, p, " "); split(b, q, " "); low = 999; high = -1
        for (i = 1; i <= 3; ++i) { s = p[i] + q[i]; if (s < low) low = s; if (s > high) high = s }
        exit !(high - low <= 12 && low >= 200) }'
}

# A drag with the left button held from (x1, y) to (x2, y) in twenty steps.
drag() {
    local x1=$1 x2=$2 y=$3
    xdotool mousemove "$x1" "$y" mousedown 1
    for step in $(seq 1 20); do
        xdotool mousemove $((x1 + (x2 - x1) * step / 20)) "$y"
        sleep 0.05
    done
    xdotool mouseup 1
}

# The drawing layer: the program's window over the picture, just below the top bar, with the
# picture's shape (picture_w x picture_h). Sets layer_x, layer_y, layer_w, layer_h.
find_layer() {
    read_geometry
    local layer
    layer=$(program_windows | awk -v top=$((WIN_Y + 55)) -v pw="$picture_w" -v ph="$picture_h" \
        -v main="$main_window" -v half=$((WIN_W / 2)) '
        $1 != main && $3 == top && $4 >= half {
            shape = ($4 / $5) / (pw / ph)
            if (shape > 0.99 && shape < 1.01) { print $2, $3, $4, $5; exit }
        }')
    [ -n "$layer" ] || return 1
    read -r layer_x layer_y layer_w layer_h <<<"$layer"
}

start_display
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live || fail "the live picture did not appear (see $work/picture-$shot.png)"
log "live picture shown (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"

# --- a) The palette's colour is the next stroke's ---------------------------------------------
# Blue, which no default names: the settings start with red (4).
colour=12
ink=$("$probe" --ink "$colour" 2>/dev/null) || fail "a) the probe knows no colour $colour"
palette=""
palette_shown() { palette=$(window_of_size palette); [ -n "$palette" ]; }
locate_buttons
for _ in 1 2 3; do
    click_at "${pos_x[ltb.annotation]}" "${pos_y[ltb.annotation]}"
    wait_until 5 palette_shown && break
done
palette_shown || fail "a) the left bar's annotation settings button at" \
    "${pos_x[ltb.annotation]},${pos_y[ltb.annotation]} opened no palette of" \
    "${pos_x[palette.window.size]}x${pos_y[palette.window.size]}"
log "a) palette shown"
colour_stored() { grep -q "^Annotation_ColorState=$colour" "$settings"; }
click_in_window "$palette" "${pos_x[palette.swatch$colour]}" "${pos_y[palette.swatch$colour]}"
wait_until 5 colour_stored || fail "a) the swatch of colour $colour did not reach $settings"
log "a) swatch $colour chosen: \"Annotation_ColorState=$colour\" in the settings file"
click_in_window "$palette" "${pos_x[palette.close]}" "${pos_y[palette.close]}"
palette_gone() { ! palette_shown; }
wait_until 5 palette_gone || fail "a) the palette's close button did not close it"

tool_is_pen() { grep -q '^Annotation_Tool_Index=6' "$settings"; }
for _ in 1 2; do
    click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
    sleep 0.5
    click_at "${pos_x[rtb.freehand]}" "${pos_y[rtb.freehand]}"
    wait_until 5 tool_is_pen && break
done
tool_is_pen || fail "a) the right bar's pencil did not make the pen current"
picture_w=1920 picture_h=1080
wait_until 5 find_layer || fail "a) no drawing layer over the live picture"
from_x=$((layer_x + layer_w * 3 / 10))
to_x=$((layer_x + layer_w * 7 / 10))
line_y=$((layer_y + layer_h * 3 / 10))
drag "$from_x" "$to_x" "$line_y"
mid_x=$(((from_x + to_x) / 2))
live_ink() { near "$(pixel_of root "$mid_x" "$line_y")" "$ink" 8; }
wait_until 5 live_ink || {
    import -window root "$work/picture-live-ink.png" 2>/dev/null
    fail "a) the stroke at $mid_x,$line_y shows $(pixel_of root "$mid_x" "$line_y"), not the" \
        "palette's colour $ink (see $work/picture-live-ink.png)"
}
log "a) the stroke over the live picture has the palette's colour $ink"

# --- b) A still opened from the browser, drawn on with the bar's Free hand and saved -----------
take_still "b)"
still=$jpeg
read -r picture_w picture_h <<<"$(identify -format '%w %h' "$still")"
locate_buttons
click_at "${pos_x[mtb.playback]}" "${pos_y[mtb.playback]}"
sleep 1.5
locate_buttons
opened=""
for _ in 1 2 3; do
    # A double click opens; a single one checks the file.
    xdotool mousemove "${pos_x[browser.cell1]}" "${pos_y[browser.cell1]}" click --repeat 2 \
        --delay 80 1
    sleep 1.5
    locate_buttons
    # The picture view sizes the window to the picture: the layer then has the still's shape.
    if find_layer; then
        opened=1
        break
    fi
done
[ -n "$opened" ] || fail "b) a double click on the browser's first cell at" \
    "${pos_x[browser.cell1]},${pos_y[browser.cell1]} opened no picture of ${picture_w}x${picture_h}"
log "b) $(basename "$still") opened (window ${WIN_W}x${WIN_H}, layer ${layer_w}x${layer_h})"

saved_before=$(stat -c %Y.%s "$still")
click_at "${pos_x[pp.freehand]}" "${pos_y[pp.freehand]}"
sleep 0.5
from_x=$((layer_x + layer_w * 3 / 10))
to_x=$((layer_x + layer_w * 7 / 10))
line_y=$((layer_y + layer_h * 6 / 10))
drag "$from_x" "$to_x" "$line_y"
mid_x=$(((from_x + to_x) / 2))
wait_until 5 live_ink || {
    import -window root "$work/picture-drawn.png" 2>/dev/null
    fail "b) no ink at $mid_x,$line_y after the drag with Free hand (see $work/picture-drawn.png)"
}
still_changed() { [ "$(stat -c %Y.%s "$still")" != "$saved_before" ]; }
sleep 1.1 # the file's time is kept in seconds
click_at "${pos_x[pp.save]}" "${pos_y[pp.save]}"
wait_until 8 still_changed || fail "b) the bar's Save button did not write $(basename "$still")"
no_warning "b)"
py=$(picture_y "$line_y")
for share in 2 5 8; do
    px=$(picture_x $((from_x + (to_x - from_x) * share / 10)))
    seen=$(pixel_of "$still" "$px" "$py")
    near "$seen" "$ink" 24 || {
        cp "$still" "$work/picture-saved.jpg"
        fail "b) the saved still shows $seen at $px,$py on the stroke, not the ink $ink" \
            "(see $work/picture-saved.jpg)"
    }
done
read -r saved_w saved_h <<<"$(identify -format '%w %h' "$still")"
[ "$saved_w $saved_h" = "$picture_w $picture_h" ] \
    || fail "b) the saved still is ${saved_w}x${saved_h}, not ${picture_w}x${picture_h}"
log "b) Save kept the drawing in $(basename "$still") (ink $ink at row $py)"

# --- c) Positive and Negative ----------------------------------------------------------------
# A point of the picture away from the stroke.
spot_x=$((layer_x + layer_w / 4))
spot_y=$((layer_y + layer_h / 4))
before=$(pixel_of root "$spot_x" "$spot_y")
click_at "${pos_x[pp.invert]}" "${pos_y[pp.invert]}"
negative_shown() { inverse "$before" "$(pixel_of root "$spot_x" "$spot_y")"; }
wait_until 5 negative_shown || fail "c) Positive and Negative showed" \
    "$(pixel_of root "$spot_x" "$spot_y") at $spot_x,$spot_y, not the inverse of $before"
after=$(pixel_of root "$spot_x" "$spot_y")
click_at "${pos_x[pp.invert]}" "${pos_y[pp.invert]}"
positive_shown() { near "$(pixel_of root "$spot_x" "$spot_y")" "$before" 12; }
wait_until 5 positive_shown || fail "c) a second Positive and Negative did not turn the picture back"
log "c) Positive and Negative showed $after for $before and turned it back"

# --- d) The share menu opens the upload window -----------------------------------------------
# In the picture view the top bar shows only its full-screen and close buttons; close leads back
# to the browser.
lines_before=$(wc -l <"$program_log")
back_in_browser() { tail -n +"$lines_before" "$program_log" | grep -q "PreviewForm::MTBCloseThumbnail"; }
locate_buttons
click_at "${pos_x[mtb.close]}" "${pos_y[mtb.close]}"
wait_until 5 back_in_browser || fail "d) the top bar's close button did not lead back to the browser"
sleep 1
no_warning "d)"
locate_buttons
upload_shown() { grep -q "CloudUploadForm::CloudUploadFormShow service 0" "$program_log"; }
for _ in 1 2; do
    click_at "${pos_x[ptb.share]}" "${pos_y[ptb.share]}"
    sleep 1
    click_at "${pos_x[share.drive]}" "${pos_y[share.drive]}"
    wait_until 5 upload_shown && break
done
upload_shown || fail "d) the share menu's cloud drive entry at" \
    "${pos_x[share.drive]},${pos_y[share.drive]} opened no upload window"
import -window root "$work/picture-upload.png" 2>/dev/null
log "d) the share menu opened the upload window (see $work/picture-upload.png)"
# The upload window holds the rest of the window while it is up: its Cancel closes it.
lines_before=$(wc -l <"$program_log")
click_at "${pos_x[upload.cancel]}" "${pos_y[upload.cancel]}"
sleep 1

# --- e) The close button ends the program ----------------------------------------------------
ends_by_close_button "e)"

passed=1
log "PASS"
