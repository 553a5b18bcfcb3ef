#!/usr/bin/env bash
# End-to-end test of the shape and text tools over the live picture in the real Kestrix4K
# program: under an X server of its own, with the virtual camera and the empty home folder of a
# new user, by clicks, mouse drags and typing as a person would:
#   a) a still taken with nothing drawn is the camera's picture;
#   b) the right bar's ellipse and arrow (first page) and rectangle, line and text (second page)
#      each become the annotation tool, and a drag over the live picture draws each shape;
#      a click with the text tool and typing place a text;
#   c) a still taken then shows all five in the palette's colour where they were drawn, where
#      the still with nothing drawn showed none of it: the rectangle's four sides, the ellipse's
#      four extremes, the line, the arrow's shaft and its head (which a line has not) and the
#      typed text; the rectangle is not filled;
#   d) the top bar's close button ends the program with exit code 0.
#
#   kestrix4k_shapes_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout (button places, and the palette colour with --ink). On failure
# the work folder (home, program log, screenshots) is kept and named in the output.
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

make_work_folder kx-e2e-shapes
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "shapes-*.png"' EXIT

report_more() {
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
    import -window root "$work/shapes-screen.png" 2>/dev/null
    log "screen at the failure: $work/shapes-screen.png"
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
read -r picture_w picture_h <<<"$(identify -format '%w %h' "$blank_still")"
log "a) still with nothing drawn: ${picture_w}x${picture_h}"

palette_ink "a)"
log "the palette's colour: $ink_index ($ink)"

# --- b) The shape tools of the right bar -------------------------------------------------------
tool_is() { grep -q "^Annotation_Tool_Index=$1\$" "$settings"; }
# choose NAME NUMBER: clicks the right bar's button NAME until the annotation tool is NUMBER.
# Pages: a first click that does not take turns the bar's page once (a button of the other
# page has a blank place, or a tool of this page, where NAME is).
choose() {
    local name=$1 number=$2
    locate_buttons
    click_at "${pos_x[rtb.$name]}" "${pos_y[rtb.$name]}"
    if ! wait_until 3 tool_is "$number"; then
        click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
        sleep 0.5
        click_at "${pos_x[rtb.$name]}" "${pos_y[rtb.$name]}"
        wait_until 5 tool_is "$number" || fail "b) the right bar's $name at" \
            "${pos_x[rtb.$name]},${pos_y[rtb.$name]} did not make tool $number current"
    fi
    log "b) $name chosen on the right bar"
}
# drag X1 Y1 X2 Y2: a press, twenty moves and a release, in screen pixels.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 step
    xdotool mousemove "$x1" "$y1" mousedown 1
    for step in $(seq 1 20); do
        xdotool mousemove $((x1 + (x2 - x1) * step / 20)) $((y1 + (y2 - y1) * step / 20))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.3
}

# The first page's tools first: the bar shows it when the program starts, and the second page's
# places hold the camera buttons on the first.
choose ellipse 2
wait_until 5 find_drawing_layer "$picture_w" "$picture_h" \
    || fail "b) no drawing layer over the picture"
# Screen places by percent of the drawing layer.
sx() { echo $((layer_x + layer_w * $1 / 100)); }
sy() { echo $((layer_y + layer_h * $1 / 100)); }

ellipse=("$(sx 52)" "$(sy 15)" "$(sx 76)" "$(sy 40)")
drag "${ellipse[@]}"
choose arrow 14
arrow=("$(sx 18)" "$(sy 86)" "$(sx 45)" "$(sy 86)")
drag "${arrow[@]}"

click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
sleep 0.5
choose rectangle 1
rectangle=("$(sx 18)" "$(sy 15)" "$(sx 42)" "$(sy 40)")
drag "${rectangle[@]}"
choose line 3
line=("$(sx 18)" "$(sy 60)" "$(sx 45)" "$(sy 60)")
drag "${line[@]}"
choose text 5
text_x=$(sx 55)
text_y=$(sy 60)
click_at "$text_x" "$text_y"
sleep 0.5
xdotool type --delay 80 "WWWWWWWW"
sleep 0.3
# The text button again leaves the text tool: the box is no longer being edited.
click_at "${pos_x[rtb.text]}" "${pos_y[rtb.text]}"
wait_until 5 tool_is 0 || fail "b) the text button clicked again did not leave the text tool"
sleep 0.5
import -window root "$work/shapes-drawn.png" 2>/dev/null
log "b) ellipse, arrow, rectangle, line and text drawn (see $work/shapes-drawn.png)"

# --- c) The still shows all five -------------------------------------------------------------------
sleep 1.1
take_still "c)"
drawn_still=$jpeg
[ "$drawn_still" != "$blank_still" ] || fail "c) the still with the drawing replaced the first"
read -r drawn_w drawn_h <<<"$(identify -format '%w %h' "$drawn_still")"
[ "$drawn_w $drawn_h" = "$picture_w $picture_h" ] \
    || fail "c) the still with the drawing is ${drawn_w}x${drawn_h}, not ${picture_w}x${picture_h}"

# ink_pixels FILE X Y W H (picture pixels): how many pixels of the box show the palette colour.
ink_pixels() {
    local r g b
    read -r r g b <<<"$ink"
    convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 12% -fill black +opaque "rgb($r,$g,$b)" \
        -fill white -opaque "rgb($r,$g,$b)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# drawn_at X Y [HALF]: the drawn still has the colour in the box of half-size HALF (screen
# pixels, 6 by default) about the screen point X, Y, where the blank still had at most a trace.
drawn_at() {
    local half=${3:-6} px py side
    px=$(picture_x $(($1 - half)))
    py=$(picture_y $(($2 - half)))
    side=$(($(picture_x $(($1 + half))) - px))
    [ "$(ink_pixels "$drawn_still" "$px" "$py" "$side" "$side")" -ge 4 ] \
        && [ "$(ink_pixels "$blank_still" "$px" "$py" "$side" "$side")" -lt 4 ]
}
# expect_drawn WHAT X Y [HALF]
expect_drawn() {
    drawn_at "$2" "$3" "${4:-6}" && return 0
    local px py
    px=$(picture_x "$2")
    py=$(picture_y "$3")
    convert "$drawn_still" -crop "240x240+$((px - 120))+$((py - 120))" +repage \
        "$work/shapes-missing.png" 2>/dev/null
    fail "c) the still does not show the $1 at screen $2,$3 (picture $px,$py; see" \
        "$work/shapes-missing.png and $work/shapes-drawn.png)"
}

read -r x1 y1 x2 y2 <<<"${rectangle[*]}"
expect_drawn "rectangle's top" $(((x1 + x2) / 2)) "$y1"
expect_drawn "rectangle's bottom" $(((x1 + x2) / 2)) "$y2"
expect_drawn "rectangle's left side" "$x1" $(((y1 + y2) / 2))
expect_drawn "rectangle's right side" "$x2" $(((y1 + y2) / 2))
! drawn_at $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) 12 || fail "c) the rectangle is filled"
log "c) rectangle from $x1,$y1 to $x2,$y2 in the still"

read -r x1 y1 x2 y2 <<<"${ellipse[*]}"
expect_drawn "ellipse's top" $(((x1 + x2) / 2)) "$y1"
expect_drawn "ellipse's bottom" $(((x1 + x2) / 2)) "$y2"
expect_drawn "ellipse's left" "$x1" $(((y1 + y2) / 2))
expect_drawn "ellipse's right" "$x2" $(((y1 + y2) / 2))
# Its box's corners lie outside it.
! drawn_at $((x1 + 3)) $((y1 + 3)) 3 || fail "c) the ellipse reaches its box's corner"
log "c) ellipse in the box $x1,$y1 to $x2,$y2 in the still"

read -r x1 y1 x2 y2 <<<"${line[*]}"
for share in 2 5 8; do
    expect_drawn "line" $((x1 + (x2 - x1) * share / 10)) "$y1"
done
log "c) line from $x1 to $x2 at $y1 in the still"

read -r x1 y1 x2 y2 <<<"${arrow[*]}"
for share in 2 5 8; do
    expect_drawn "arrow's shaft" $((x1 + (x2 - x1) * share / 10)) "$y1"
done
# The head's barbs leave the tip at 30 degrees backwards, above and below the shaft.
barbs=$(( $(ink_pixels "$drawn_still" "$(picture_x $((x2 - 40)))" "$(picture_y $((y1 - 22)))" \
    "$(($(picture_x "$x2") - $(picture_x $((x2 - 40)))))" \
    "$(($(picture_y $((y1 - 6))) - $(picture_y $((y1 - 22)))))") ))
[ "$barbs" -ge 6 ] || fail "c) the arrow has no head above its shaft at its end $x2,$y1" \
    "($barbs pixels of the colour)"
read -r x1 y1 x2 y2 <<<"${line[*]}"
line_barbs=$(ink_pixels "$drawn_still" "$(picture_x $((x2 - 40)))" "$(picture_y $((y1 - 22)))" \
    "$(($(picture_x "$x2") - $(picture_x $((x2 - 40)))))" \
    "$(($(picture_y $((y1 - 6))) - $(picture_y $((y1 - 22)))))")
[ "$line_barbs" -lt 6 ] || fail "c) the line has a head like the arrow's ($line_barbs pixels)"
log "c) arrow with its head in the still ($barbs pixels of the head above the shaft)"

# The typed text right of and below the click. Its strokes are a pixel or two wide, which the
# JPEG's colour subsampling blends with the blue behind them: count the pixels where red stands
# well above green and blue.
reddish_pixels() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -fx 'r-max(g,b)>0.3?1:0' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
text_px=$(picture_x "$text_x")
text_py=$(picture_y "$text_y")
text_side_w=$(($(picture_x $((text_x + 160))) - text_px))
text_side_h=$(($(picture_y $((text_y + 40))) - text_py))
text_ink=$(reddish_pixels "$drawn_still" "$text_px" "$text_py" "$text_side_w" "$text_side_h")
blank_text_ink=$(reddish_pixels "$blank_still" "$text_px" "$text_py" "$text_side_w" "$text_side_h")
[ "$text_ink" -ge 150 ] && [ "$blank_text_ink" -lt 20 ] \
    || fail "c) the still shows no typed text right of $text_x,$text_y ($text_ink red pixels," \
        "$blank_text_ink before)"
convert "$drawn_still" -resize 50% "$work/shapes-still.png" 2>/dev/null
log "c) the typed text in the still ($text_ink red pixels)"

# --- d) The close button ends the program -----------------------------------------------------
ends_by_close_button "d)"

passed=1
log "PASS"
