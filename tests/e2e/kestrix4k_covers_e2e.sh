#!/usr/bin/env bash
# End-to-end test of the curtain and the spotlight over the live picture in the real Kestrix4K
# program: under an X server of its own, with the virtual camera and the empty home folder of a
# new user, by clicks as a person would:
#   a) the right bar's curtain button (on its second page) covers the lower two thirds of the
#      live picture with black while the upper third still shows the picture;
#   b) the close button at the drawing layer's top right takes the curtain away;
#   c) the right bar's spotlight button darkens the picture all round while its middle (the
#      spotlight's hole) still shows the picture, and a mouse drag from the hole moves it along;
#   d) the close button takes the spotlight away, and the top bar's close button ends the program
#      with exit code 0.
#
#   kestrix4k_covers_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout (button places). On failure the work folder (home, program log,
# screenshots) is kept and named in the output; KX_E2E_SHOTS names a folder for the screenshots of
# a passing run.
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

require_tools Xvfb xcompmgr xdotool xwininfo import convert
require_files "$program" "$probe" "$cameras"

make_work_folder kx-e2e-covers
trap 'finish_work "cover-*.png"' EXIT
report_more() { :; }

# The camera's picture: the virtual camera's default format.
picture_w=1920
picture_h=1080

# The mean grey (0 to 1) of a part of the layer given in hundredths of its size: LEFT TOP WIDTH
# HEIGHT. The part's screenshot is kept as cover-NAME.png.
mean_of() {
    local name=$1 x=$((layer_x + layer_w * $2 / 100)) y=$((layer_y + layer_h * $3 / 100))
    local w=$((layer_w * $4 / 100)) h=$((layer_h * $5 / 100))
    import -window root -crop "${w}x${h}+$x+$y" +repage "$work/cover-$name.png" 2>/dev/null \
        || return 1
    convert "$work/cover-$name.png" -colorspace Gray -format '%[fx:mean]' info:
}
# A part is dark when it is all but black, and shows the picture when the test pattern is there.
is_dark() { local m; m=$(mean_of "$@") && ! greater "$m" 0.05; }
shows_picture() { local m; m=$(mean_of "$@") && greater "$m" 0.08; }

# The parts looked at: under the curtain, above it, the spotlight's middle and two corners, all
# clear of the bars at the layer's sides.
lower_part() { "$1" "$2-lower" 25 55 50 35; }
upper_part() { "$1" "$2-upper" 25 8 50 20; }
middle_part() { "$1" "$2-middle" 46 46 8 8; }
corner_parts() { "$1" "$2-left" 10 15 12 20 && "$1" "$2-right" 76 70 12 20; }

curtain_shown() { lower_part is_dark curtain && upper_part shows_picture curtain; }
curtain_gone() { lower_part shows_picture curtain-gone; }
spotlight_shown() { corner_parts is_dark spotlight && middle_part shows_picture spotlight; }
spotlight_gone() { corner_parts shows_picture spotlight-gone; }

# The right bar's tool button NAME on its second page, turned to first with "next" when PAGE is
# "turn" (the bar then stays there); a click that lands before the bar takes clicks is tried again.
choose_cover() {
    local name=$1 check=$2 page=$3
    for _ in 1 2 3; do
        locate_buttons
        if [ "$page" = turn ]; then
            click_at "${pos_x[rtb.next]}" "${pos_y[rtb.next]}"
            sleep 0.5
        fi
        click_at "${pos_x[$name]}" "${pos_y[$name]}"
        wait_until 5 "$check" && return 0
    done
    return 1
}
# The close button at the drawing layer's top right (55 pixels square, 58 from the right edge).
close_cover() {
    click_at $((layer_x + layer_w - 113 + 27)) $((layer_y + 27))
}

start_display
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live || fail "the live picture did not appear (see $work/picture-$shot.png)"
wait_until 5 find_drawing_layer "$picture_w" "$picture_h" \
    || fail "no drawing layer over the picture"
log "live picture shown; drawing layer ${layer_w}x${layer_h} at $layer_x,$layer_y"
lower_part shows_picture before || fail "the picture's lower part is dark before any cover"

# --- a) and b) The curtain ---------------------------------------------------------------------
choose_cover rtb.mask curtain_shown turn \
    || fail "a) the curtain button at ${pos_x[rtb.mask]},${pos_y[rtb.mask]} did not cover the" \
        "lower two thirds (see $work/cover-curtain-lower.png, cover-curtain-upper.png)"
log "a) the curtain covers the lower two thirds of the picture"
close_cover
wait_until 5 curtain_gone || fail "b) the close button did not take the curtain away" \
    "(see $work/cover-curtain-gone-lower.png)"
log "b) the close button took the curtain away"

# --- c) and d) The spotlight -------------------------------------------------------------------
choose_cover rtb.spotlight spotlight_shown stay \
    || fail "c) the spotlight button at ${pos_x[rtb.spotlight]},${pos_y[rtb.spotlight]} did not" \
        "darken the picture round a clear middle (see $work/cover-spotlight-*.png)"
log "c) the spotlight darkens the picture round its clear middle"
# A drag from the middle a quarter of the layer to the right takes the hole with it.
drag_x=$((layer_x + layer_w / 2))
drag_y=$((layer_y + layer_h / 2))
xdotool mousemove "$drag_x" "$drag_y" mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove $((drag_x + layer_w / 4 * step / 10)) "$drag_y"
    sleep 0.05
done
xdotool mouseup 1
hole_moved() { middle_part is_dark moved && shows_picture moved-hole 71 46 8 8; }
wait_until 5 hole_moved || fail "c) a drag from the spotlight's hole did not move it" \
    "(see $work/cover-moved-middle.png, cover-moved-hole.png)"
log "c) a drag moved the spotlight's hole a quarter of the picture to the right"
close_cover
wait_until 5 spotlight_gone || fail "d) the close button did not take the spotlight away" \
    "(see $work/cover-spotlight-gone-*.png)"
log "d) the close button took the spotlight away"

ends_by_close_button "d)"

passed=1
log "PASS"
