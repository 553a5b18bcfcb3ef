#!/usr/bin/env bash
# End-to-end test of the real Kestrix4K program: starts it under an X server of its own with the
# virtual camera and a fresh home folder, then uses it as a person would, by clicks on its
# buttons:
#   a) the live picture appears (a screenshot of the picture area is neither black nor still),
#      and the bars around it show their buttons;
#   b) the left bar's capture button writes a JPEG into the capture folder;
#   c) the right bar's record button and the record window's record and stop buttons write an MP4
#      that ffprobe reads;
#   d) the top bar's close button, pressed during a second recording and answered with Yes,
#      stops that recording, keeps all of it, and ends the program with exit code 0.
#
#   kestrix4k_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout: given the main window's geometry it prints where the buttons are,
# from the bars' own layout code. Every wait polls against a deadline. On failure the work folder
# (settings, captures, program log, screenshots) is kept and named in the output.
set -uo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM LAYOUT_PROBE CAMERAS_JSON" >&2
    exit 2
fi
program=$1
probe=$2
cameras=$3

# Decimal seconds, and comparisons of two decimals.
now() { date +%s.%N; }
greater() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

started_at=$(now)
log() {
    printf '[e2e %5.1fs] %s\n' "$(awk -v a="$(now)" -v b="$started_at" 'BEGIN { print a - b }')" \
        "$*"
}

for tool in Xvfb xcompmgr xdotool xwininfo import convert compare ffprobe; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (install the packages of scripts/packages.txt)" >&2
        exit 1
    fi
done
for file in "$program" "$probe" "$cameras"; do
    [ -e "$file" ] || { echo "FAIL: $file does not exist" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kx-e2e.XXXXXX")
captures="$work/captures"
mkdir -p "$work/home/.config/Kestrix4K" "$work/home/.cache" "$work/home/.local/share" \
    "$work/runtime" "$captures"
chmod 700 "$work/runtime"

xvfb_pid=""
compositor_pid=""
app_pid=""
app_rc=""
passed=0

stop_pid() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

finish() {
    if [ -n "$app_pid" ] && [ -z "$app_rc" ]; then
        stop_pid "$app_pid"
    fi
    stop_pid "$compositor_pid"
    stop_pid "$xvfb_pid"
    if [ "$passed" -eq 1 ]; then
        rm -rf "$work"
    else
        echo "work folder kept: $work"
    fi
}
trap finish EXIT

# Windows of the program as "id x y width height name", one a line (mapped ones only). Two
# commands whatever the number of windows: a poll stays cheap on a busy machine.
program_windows() {
    local visible line id
    visible=" $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | tr '\n' ' ') "
    # '     0x400013 "Kestrix 4K": ("Kestrix4K" "Kestrix4K")  1022x630+129+197  +129+197'
    local pattern='^ *(0x[0-9a-f]+) ("(.*)"|\(has no name\)):.* '
    pattern+='([0-9]+)x([0-9]+)[-+0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+)$'
    while IFS= read -r line; do
        [[ $line =~ $pattern ]] || continue
        id=$((BASH_REMATCH[1]))
        [[ $visible == *" $id "* ]] || continue
        printf '%s %s %s %s %s %s\n' "$id" "${BASH_REMATCH[6]}" "${BASH_REMATCH[7]}" \
            "${BASH_REMATCH[4]}" "${BASH_REMATCH[5]}" "${BASH_REMATCH[3]}"
    done < <(xwininfo -root -children 2>/dev/null)
}

fail() {
    log "FAIL: $*"
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$work/failure.png" 2>/dev/null && log "screen: $work/failure.png"
        if [ -n "$app_pid" ] && [ -z "$app_rc" ]; then
            log "program windows (id x y width height name):"
            program_windows | sed 's/^/    /'
        fi
    fi
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
    log "program log (last lines):"
    tail -n 40 "$work/program.log" 2>/dev/null | sed 's/^/    /'
    exit 1
}

# wait_until SECONDS COMMAND...: true as soon as COMMAND succeeds, false once SECONDS have passed.
wait_until() {
    local deadline
    deadline=$(awk -v a="$(now)" -v b="$1" 'BEGIN { printf "%.3f", a + b }')
    shift
    while true; do
        "$@" && return 0
        greater "$(now)" "$deadline" && return 1
        sleep 0.1
    done
}

program_running() {
    [ -z "$app_rc" ] && kill -0 "$app_pid" 2>/dev/null
}

# Reaps the program once it has ended and keeps its exit code.
program_ended() {
    if kill -0 "$app_pid" 2>/dev/null; then
        return 1
    fi
    if [ -z "$app_rc" ]; then
        wait "$app_pid"
        app_rc=$?
    fi
    return 0
}

# --- The X server, with a compositing manager for the translucent annotation layer ---------
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {display_fd}>&-
display_known() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_until 10 display_known
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor_pid=$!
log "X server on $DISPLAY"

# --- A fresh user: settings with the capture folder, nothing else ------------------------------
# Recording sound needs a sound card, which test machines lack; the recording tests of the
# camera library cover sound with the virtual microphone.
cat >"$work/home/.config/Kestrix4K/PIVRA.ini" <<EOF
[BASIC_INFO]
CapturePath=$captures
EnableAudioRecorder=0
EOF

env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
    HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CACHE_HOME="$work/home/.cache" \
    XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb \
    QT_LOGGING_RULES="kestrix.*.debug=true" \
    KESTRIX4K_VIRTUAL_CAMERAS="$cameras" \
    "$program" >"$work/program.log" 2>&1 &
app_pid=$!
log "started $program (pid $app_pid)"

# --- The main window and where its buttons are ----------------------------------------------
main_window=""
find_main_window() {
    program_running || return 1
    # --all: xdotool's default joins the conditions with "or".
    main_window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kestrix 4K$' \
        2>/dev/null | head -n 1)
    [ -n "$main_window" ]
}
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"

# Reads the main window's geometry: sets WIN_X, WIN_Y, WIN_W and WIN_H.
read_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$main_window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# Asks the probe where the buttons are for the window's present geometry: sets pos_x[NAME] and
# pos_y[NAME] for each of the probe's lines.
declare -A pos_x pos_y
located_for=""
locate_buttons() {
    read_geometry
    [ "$located_for" = "$WIN_X $WIN_Y $WIN_W $WIN_H" ] && return 0
    located_for="$WIN_X $WIN_Y $WIN_W $WIN_H"
    local name px py
    while read -r name px py; do
        pos_x[$name]=$px
        pos_y[$name]=$py
    done < <("$probe" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" 2>>"$work/probe.log")
    [ -n "${pos_x[ltb.capture]:-}" ] || fail "the layout probe printed nothing"
}

# No --sync: it waits for a motion that never comes when the pointer is there already.
click_at() {
    xdotool mousemove "$1" "$2" click 1
}

click_in_window() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# --- a) The live picture appears -------------------------------------------------------------
# The picture area lies between the bars (58 pixels wide each) and below the 55-pixel top bar;
# its middle holds the camera picture in every aspect ratio.
shot=0
# Not black, and not one flat colour either: the test pattern has bars of many colours.
shows_test_pattern() {
    local stats
    stats=$(convert "$1" -colorspace Gray -format '%[fx:mean] %[fx:standard_deviation]' info:) \
        || return 1
    greater "${stats% *}" 0.1 && greater "${stats#* }" 0.05
}
picture_is_live() {
    program_running || return 1
    read_geometry
    local w=$((WIN_W - 2 * 58)) h=$((WIN_H - 55))
    local crop="$((w / 2))x$((h / 2))+$((WIN_X + 58 + w / 4))+$((WIN_Y + 55 + h / 4))"
    shot=$((shot + 1))
    import -window root -crop "$crop" +repage "$work/picture-$shot.png" 2>/dev/null || return 1
    shows_test_pattern "$work/picture-$shot.png" || return 1
    [ "$shot" -ge 2 ] || return 1
    # Live: the picture moves between two looks.
    local changed
    changed=$(compare -metric AE -fuzz 5% "$work/picture-$((shot - 1)).png" \
        "$work/picture-$shot.png" null: 2>&1)
    [ "${changed%%.*}" -gt 0 ] 2>/dev/null
}
wait_until 20 picture_is_live \
    || fail "a) the live picture did not appear (see $work/picture-$shot.png)"
log "a) live picture shown (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"

# The bars around the picture show their buttons: light pictures on black. A bar that stays
# black leaves the user without its buttons; the steps below still run (they click where the
# buttons are), and the test fails at the end.
problems=()
bar_drawn() {
    local name=$1 crop=$2 brightest
    import -window root -crop "$crop" +repage "$work/bar-$name.png" 2>/dev/null || return 1
    brightest=$(convert "$work/bar-$name.png" -colorspace Gray -format '%[fx:maxima]' info:) \
        || return 1
    greater "$brightest" 0.5
}
black_bars=""
bars_drawn() {
    read_geometry
    black_bars=""
    bar_drawn top "${WIN_W}x55+$WIN_X+$WIN_Y" || black_bars+=" top"
    bar_drawn left "58x$((WIN_H - 55))+$WIN_X+$((WIN_Y + 55))" || black_bars+=" left"
    bar_drawn right "58x$((WIN_H - 55))+$((WIN_X + WIN_W - 58))+$((WIN_Y + 55))" \
        || black_bars+=" right"
    [ -z "$black_bars" ]
}
if wait_until 5 bars_drawn; then
    log "a) top, left and right bars drawn"
else
    problems+=("a) bars that stay black:$black_bars (see $work/bar-*.png)")
    log "FAIL (going on): ${problems[-1]}"
fi

# --- b) Capture through the left bar writes a JPEG -------------------------------------------
count_files() {
    find "$captures" -maxdepth 1 -type f -name "*.$1" | wc -l
}
newest_file() {
    find "$captures" -maxdepth 1 -type f -name "*.$1" -printf '%T@ %p\n' | sort -n | tail -n 1 \
        | cut -d ' ' -f 2-
}
jpeg_written() { [ "$(count_files jpg)" -ge 1 ]; }

# The bar's buttons become usable once the picture runs; a click on a button not usable yet is
# lost, so a second one follows when nothing was written.
for _ in 1 2; do
    locate_buttons
    click_at "${pos_x[ltb.capture]}" "${pos_y[ltb.capture]}"
    wait_until 8 jpeg_written && break
done
jpeg_written || fail "b) no JPEG in the capture folder after clicking the left bar's capture" \
    "button at ${pos_x[ltb.capture]},${pos_y[ltb.capture]}"
jpeg=$(newest_file jpg)
codec=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height \
    -of csv=p=0 "$jpeg")
case "$codec" in
mjpeg,*) ;;
*) fail "b) $jpeg is no JPEG picture (ffprobe: $codec)" ;;
esac
shows_test_pattern "$jpeg" || fail "b) $jpeg does not show the camera's picture"
log "b) capture wrote $(basename "$jpeg") ($codec)"

# --- c) Record from the record window writes an MP4 ------------------------------------------
record_window=""
find_record_window() {
    program_running || return 1
    record_window=$(program_windows | awk -v w="${pos_x[record.window.size]}" \
        -v h="${pos_y[record.window.size]}" '$4 == w && $5 == h { print $1; exit }')
    [ -n "$record_window" ]
}
for _ in 1 2; do
    locate_buttons
    click_at "${pos_x[rtb.record]}" "${pos_y[rtb.record]}"
    wait_until 8 find_record_window && break
done
[ -n "$record_window" ] || fail "c) the record window did not open after clicking the right" \
    "bar's record button at ${pos_x[rtb.record]},${pos_y[rtb.record]}"
log "c) record window open"

mp4_count_before=0
recording_started() { [ "$(count_files mp4)" -gt "$mp4_count_before" ]; }
file_size() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Starts a recording from the record window and waits until pictures reach the file. A press
# during the window's cool-down after a stop is ignored by design, so presses repeat until the
# file appears; presses during a recording are ignored too.
start_recording() {
    mp4_count_before=$(count_files mp4)
    local deadline=$(($(date +%s) + 15))
    while ! recording_started; do
        [ "$(date +%s)" -lt "$deadline" ] || fail "$1 no MP4 appeared after pressing record"
        program_running || fail "$1 the program ended while starting a recording"
        find_record_window \
            && click_in_window "$record_window" "${pos_x[record.record]}" "${pos_y[record.record]}"
        wait_until 1 recording_started
    done
    recording=$(newest_file mp4)
    local first_size
    size_above() { [ "$(file_size "$recording")" -gt "$1" ]; }
    wait_until 10 size_above 0 || fail "$1 $recording stays empty"
    first_size=$(file_size "$recording")
    wait_until 10 size_above "$first_size" || fail "$1 $recording does not grow"
    # The record window hides and the main window's buttons stay disabled while the recording
    # gets ready; both come back together.
    wait_until 10 find_record_window || fail "$1 the record window did not come back"
}

mp4_duration() {
    ffprobe -v error -show_entries format=duration -of csv=p=0 "$1" 2>/dev/null
}

# ffprobe reads the file and finds a video stream and a positive duration.
mp4_readable() {
    local duration video
    duration=$(mp4_duration "$1")
    video=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 \
        "$1" 2>/dev/null)
    [ -n "$video" ] && [ -n "$duration" ] && greater "$duration" 0
}

start_recording "c)"
log "c) recording into $(basename "$recording")"
first_recording=$recording
# The recorder writes fragments as it goes, so ffprobe reads the file while it grows: the end of
# a recording shows as the program's own line "PreviewForm::StopRecord() OK". While the recording
# gets ready the record window is hidden; its stop button is pressed once it shows again.
stops_logged() { grep -c "PreviewForm::StopRecord() OK" "$work/program.log"; }
stops_before=$(stops_logged)
recording_stopped() { [ "$(stops_logged)" -gt "$stops_before" ]; }
stop_deadline=$(($(date +%s) + 15))
until recording_stopped; do
    [ "$(date +%s)" -lt "$stop_deadline" ] \
        || fail "c) the recording did not stop after pressing the record window's stop button"
    program_running || fail "c) the program ended while stopping the recording"
    find_record_window \
        && click_in_window "$record_window" "${pos_x[record.stop]}" "${pos_y[record.stop]}"
    wait_until 2 recording_stopped
done
stopped_size=$(file_size "$first_recording")
size_kept() { [ "$(file_size "$first_recording")" -eq "$stopped_size" ]; }
# Nothing is written after the stop (a second look after the length of a few pictures).
sleep 0.5
size_kept || fail "c) $first_recording still grows after the recording stopped"
mp4_readable "$first_recording" || fail "c) ffprobe cannot read $first_recording"
log "c) stop: ffprobe reads $(basename "$first_recording"), $(mp4_duration "$first_recording") s"

# --- d) Closing during a recording finishes the file and ends the program with 0 -------------
stops_before=$(stops_logged)
start_recording "d)"
second_recording=$recording
log "d) recording into $(basename "$second_recording")"
duration_before_close=$(mp4_duration "$second_recording")

question=""
asked_or_ended() {
    program_running || return 0
    question=$(program_windows | awk '$6 == "Warning" { print $1; exit }')
    [ -n "$question" ]
}
# A click that lands while the buttons are still disabled is lost; another follows. Once the
# question is up, the box is modal and the main window takes no more clicks.
for _ in 1 2 3; do
    locate_buttons
    click_at "${pos_x[mtb.close]}" "${pos_y[mtb.close]}"
    wait_until 4 asked_or_ended && break
done
asked_or_ended || fail "d) neither the quit question nor the end of the program followed the" \
    "top bar's close button at ${pos_x[mtb.close]},${pos_y[mtb.close]}"
if [ -n "$question" ]; then
    log "d) quit question shown; answering Yes"
    # Return presses the default button, Yes. The box takes the keyboard focus first; without a
    # window manager nobody else gives it.
    xdotool windowfocus --sync "$question" 2>/dev/null
    xdotool key --clearmodifiers Return
    question_gone() {
        program_running || return 0
        ! program_windows | awk '{print $1}' | grep -qx "$question"
    }
    if ! wait_until 3 question_gone; then
        xdotool key --window "$question" Return
        wait_until 5 question_gone || fail "d) the quit question did not take the answer Yes"
    fi
else
    log "d) the program ended without asking (was the recording running?)"
fi
wait_until 20 program_ended || fail "d) the program did not end within 20 s of the answer"
[ "$app_rc" -eq 0 ] || fail "d) the program ended with exit code $app_rc, not 0"
recording_stopped || fail "d) the program ended without stopping the recording first"
mp4_readable "$second_recording" \
    || fail "d) $second_recording is not finished after closing (ffprobe cannot read it)"
duration_after_close=$(mp4_duration "$second_recording")
# What was recorded before the close is all there.
at_least "$duration_after_close" "${duration_before_close:-0}" \
    || fail "d) $second_recording lasts $duration_after_close s after closing, less than the" \
        "${duration_before_close} s it had before"
log "d) program ended with 0; ffprobe reads $(basename "$second_recording"), \
$duration_after_close s (${duration_before_close:-0} s before the close)"

if [ ${#problems[@]} -gt 0 ]; then
    for problem in "${problems[@]}"; do
        log "FAIL: $problem"
    done
    exit 1
fi
passed=1
log "PASS"
