#!/usr/bin/env bash
# End-to-end test of the real Kestrix4K program: starts it under an X server of its own with the
# virtual camera and the home folder of a new user (empty: no settings file, no Documents folder),
# then uses it as a person would, by clicks on its buttons:
#   a) the live picture appears (a screenshot of the picture area is neither black nor still),
#      and the bars around it show their buttons;
#   p) every page of the top bar (playback, options, about, then the live picture again) is
#      drawn on its own background: still, not blank, not the live picture showing through, and
#      no "Loading" panel left on it; the options page lists the virtual camera's microphone and
#      shows the saved storage folder;
#   b) the left bar's capture button writes a JPEG into "~/Documents/Kestrix 4K", which the
#      program creates;
#   c) the right bar's record button and the record window's record and stop buttons write an MP4
#      that ffprobe reads, with no warning on the way;
#   d) the top bar's close button, pressed during a second recording and answered with Yes,
#      stops that recording, keeps all of it, and ends the program with exit code 0.
# The program then runs a second time in the same home, now with its settings file and capture
# folder present, and passes the same steps. A third run in a new home takes a still, a recording
# and another still, then:
#   e) the browser shows a thumbnail for each;
#   f) a click on each still checks it, and the bar's Save to PDF, answered with the dialog's
#      proposed name, writes a document of two pages (pdfinfo);
#   e) a double click on the newest still opens it, and the close button ends the program.
# A fourth run in a new home whose settings pick the camera's 3840x2160 MJPEG format:
#   g) the live picture appears, a still is a 3840x2160 JPEG, the record button stays off (an
#      MJPEG picture 3840 wide is not recorded), and the close button ends the program.
#
#   kestrix4k_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout: given the main window's geometry it prints where the buttons are,
# from the bars' own layout code. Every wait polls against a deadline. On failure the work folder
# (home, program logs, screenshots) is kept and named in the output. With KX_E2E_SHOTS set to a
# folder, the screenshots of the pages are copied there on success too.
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

require_tools Xvfb xcompmgr xdotool xwininfo import convert compare ffprobe pdfinfo
require_files "$program" "$probe" "$cameras"

make_work_folder kx-e2e
captures="$home/Documents/Kestrix 4K"
settings="$home/.config/Kestrix4K/PIVRA.ini"
trap 'finish_work "page-*.png"' EXIT

# What a failure shows besides the screen and the log.
report_more() {
    log "captures (bytes name):"
    find "$captures" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
}

# --- One session of the program: start, use, close ---------------------------------------------
start_program() {
    skipped_notices_seen=0
    start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
}

start_display

# --- a) The live picture appears -------------------------------------------------------------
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

# --- p) Every page is drawn on its own background --------------------------------------------
# Below the top bar a page covers the whole window (the side bars hide with the live picture).
# Drawn on its own: two looks a moment apart are the same (the live picture would move through
# a see-through page), and something is drawn (not one flat colour). Each page has its own look
# on top of that, checked by page_look.
page_stats=""
page_settled() {
    local name=$1 first="$work/page-$session-$1-a.png" second="$work/page-$session-$1.png"
    read_geometry
    local crop="${WIN_W}x$((WIN_H - 55))+$WIN_X+$((WIN_Y + 55))"
    import -window root -crop "$crop" +repage "$first" 2>/dev/null || return 1
    sleep 0.3
    import -window root -crop "$crop" +repage "$second" 2>/dev/null || return 1
    local changed
    changed=$(compare -metric AE -fuzz 2% "$first" "$second" null: 2>&1)
    [ "${changed%%.*}" -eq 0 ] 2>/dev/null || return 1
    # Grey mean and standard deviation.
    page_stats=$(convert "$second" -colorspace Gray -format \
        '%[fx:mean] %[fx:standard_deviation]' info:)
}
page_blank() { ! greater "${page_stats#* }" 0.02; }
# A panel ("Loading / Please Wating...") the program showed and has not taken away.
panel_left_up() {
    local last
    last=$(grep -E 'ErrorForm (shown|closed)' "$program_log" | tail -n 1)
    [[ $last == *"ErrorForm shown"* ]] && echo "${last#*ErrorForm shown: }"
}
# open_page NAME TAB [blank]: "blank" accepts a page of one flat colour (the empty browser).
open_page() {
    local name=$1 tab=$2 blank=${3:-} attempt panel
    for attempt in 1 2; do
        locate_buttons
        click_at "${pos_x[$tab]}" "${pos_y[$tab]}"
        # Screenshots are slow on a busy machine: none of the page still being switched.
        sleep 0.5
        wait_until 8 page_settled "$name" && break
    done
    page_settled "$name" || fail "p) the $name page is not drawn on its own background (the" \
        "live picture moves through it; see $work/page-$session-$name.png)"
    if [ -z "$blank" ] && page_blank; then
        fail "p) the $name page shows nothing (see $work/page-$session-$name.png)"
    fi
    panel=$(panel_left_up)
    [ -z "$panel" ] || fail "p) the $name page stays under the panel \"$panel\"" \
        "(see $work/page-$session-$name.png)"
    log "p) $name page drawn (grey mean and deviation: $page_stats)"
}
open_pages() {
    # The browser lists the captures; with none yet it is empty.
    if [ "$(count_files jpg)" -eq 0 ] && [ "$(count_files mp4)" -eq 0 ]; then
        open_page playback mtb.playback blank
    else
        open_page playback mtb.playback
    fi
    open_page options mtb.options
    # The options page: light texts on black.
    greater 0.35 "${page_stats% *}" \
        || fail "p) the options page is not dark (grey mean ${page_stats% *};" \
            "see $work/page-$session-options.png)"
    # It lists the virtual camera's microphone and shows the saved storage folder.
    grep -q "optionform_4k microphones: Virtual microphone of 1" "$program_log" \
        || fail "p) the options page does not list the virtual microphone (see the program log)"
    grep -qF "optionform_4k storage folder: $captures" "$program_log" \
        || fail "p) the options page does not show the storage folder $captures"
    log "p) the options page lists the virtual microphone and shows the storage folder"
    open_page about mtb.about
    # Back to the live picture, which moves again.
    locate_buttons
    click_at "${pos_x[mtb.preview]}" "${pos_y[mtb.preview]}"
    wait_until 10 picture_is_live \
        || fail "p) the live picture did not come back (see $work/picture-$shot.png)"
    log "p) back on the live picture"
}

# --- c) Record from the record window writes an MP4 ------------------------------------------
record_window=""
find_record_window() {
    program_running || return 1
    record_window=$(program_windows | awk -v w="${pos_x[record.window.size]}" \
        -v h="${pos_y[record.window.size]}" '$4 == w && $5 == h { print $1; exit }')
    [ -n "$record_window" ]
}
open_record_window() {
    record_window=""
    for _ in 1 2; do
        locate_buttons
        click_at "${pos_x[rtb.record]}" "${pos_y[rtb.record]}"
        wait_until 8 find_record_window && break
        no_warning "c)"
    done
    [ -n "$record_window" ] || fail "c) the record window did not open after clicking the right" \
        "bar's record button at ${pos_x[rtb.record]},${pos_y[rtb.record]}"
    log "c) record window open"
}

close_record_window() {
    record_window_gone() { ! find_record_window; }
    for _ in 1 2; do
        locate_buttons
        click_at "${pos_x[rtb.record]}" "${pos_y[rtb.record]}"
        wait_until 5 record_window_gone && break
    done
    record_window_gone || fail "c) the record window stays open after a second click on the" \
        "right bar's record button"
    log "c) record window closed"
}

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
        no_warning "$1"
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
    no_warning "$1"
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

# The recorder writes fragments as it goes, so ffprobe reads the file while it grows: the end of
# a recording shows as the program's own line "PreviewForm::StopRecord() OK".
stops_logged() { grep -c "PreviewForm::StopRecord() OK" "$program_log"; }
stops_before=0
recording_stopped() { [ "$(stops_logged)" -gt "$stops_before" ]; }

record_and_stop() {
    open_record_window
    stops_before=$(stops_logged)
    local pressed_at
    pressed_at=$(now)
    start_recording "c)"
    log "c) recording into $(basename "$recording")"
    local first_recording=$recording
    # While the recording gets ready the record window is hidden; its stop button is pressed
    # once it shows again.
    local stop_deadline=$(($(date +%s) + 15))
    until recording_stopped; do
        [ "$(date +%s)" -lt "$stop_deadline" ] \
            || fail "c) the recording did not stop after pressing the record window's stop button"
        program_running || fail "c) the program ended while stopping the recording"
        find_record_window \
            && click_in_window "$record_window" "${pos_x[record.stop]}" "${pos_y[record.stop]}"
        wait_until 2 recording_stopped
    done
    local stopped_size
    stopped_size=$(file_size "$first_recording")
    # Nothing is written after the stop (a second look after the length of a few pictures).
    sleep 0.5
    [ "$(file_size "$first_recording")" -eq "$stopped_size" ] \
        || fail "c) $first_recording still grows after the recording stopped"
    mp4_readable "$first_recording" || fail "c) ffprobe cannot read $first_recording"
    # The file lasts no longer than the recording ran (sound and picture keep time).
    local ran duration
    ran=$(awk -v a="$(now)" -v b="$pressed_at" 'BEGIN { print a - b }')
    duration=$(mp4_duration "$first_recording")
    greater "$duration" "$ran" && fail "c) $first_recording lasts $duration s, but the recording" \
        "ran only $ran s (streams: $(ffprobe -v error -show_entries stream=codec_type,duration \
            -of csv=p=0 "$first_recording" | tr '\n' ' '))"
    no_warning "c)"
    log "c) stop: ffprobe reads $(basename "$first_recording")," \
        "$(mp4_duration "$first_recording") s"
}

# --- e) The browser shows the captures; a double click opens a still -------------------------
# The page lists the stills and recordings oldest first, fifteen at most: each shows its picture
# (a recording's frame comes from a worker, so it may follow a moment later) and the cell after
# the last stays empty. A double click on the newest still opens it in place of the live
# picture: the test pattern, standing still.
browser_cell_shot() {
    local cell=$1 w=${pos_x[browser.cell.size]} h=${pos_y[browser.cell.size]}
    local cx=${pos_x[browser.cell$cell]} cy=${pos_y[browser.cell$cell]}
    # The thumbnail fills the upper part of its cell; the name is written below it.
    local crop="$((w * 3 / 5))x$((h * 2 / 5))+$((cx - w * 3 / 10))+$((cy - h / 2 + h / 10))"
    import -window root -crop "$crop" +repage "$work/cell-$session-$cell.png" 2>/dev/null
}
cell_shows_picture() {
    browser_cell_shot "$1" && shows_test_pattern "$work/cell-$session-$1.png"
}
cell_empty() {
    browser_cell_shot "$1" || return 1
    local deviation
    deviation=$(convert "$work/cell-$session-$1.png" -colorspace Gray \
        -format '%[fx:standard_deviation]' info:) || return 1
    ! greater "$deviation" 0.02
}
page_built() { grep -c "LoadVideoImageData page 1 shows $1 files" "$program_log"; }
picture_opened() {
    read_geometry
    local w=$((WIN_W - 2 * 58)) h=$((WIN_H - 55))
    local crop="$((w / 2))x$((h / 2))+$((WIN_X + 58 + w / 4))+$((WIN_Y + 55 + h / 4))"
    import -window root -crop "$crop" +repage "$work/opened-$session-a.png" 2>/dev/null \
        || return 1
    shows_test_pattern "$work/opened-$session-a.png" || return 1
    sleep 0.3
    import -window root -crop "$crop" +repage "$work/opened-$session.png" 2>/dev/null || return 1
    local changed
    changed=$(compare -metric AE -fuzz 2% "$work/opened-$session-a.png" \
        "$work/opened-$session.png" null: 2>&1)
    [ "${changed%%.*}" -eq 0 ] 2>/dev/null
}
# --- f) Two checked stills saved to PDF ----------------------------------------------------------
# A click on a cell checks it once the double-click time has passed (the log's line then counts
# the files checked before it). Save to PDF asks for a file with the dialog "Save to PDF", which
# proposes "unnamed.pdf" in the capture folder; Return takes it.
checks_logged() { grep -c "slot_processSelectListWidgetItem::itemSelect()" "$program_log"; }
check_cell() {
    local cell=$1 before
    before=$(checks_logged)
    click_at "${pos_x[browser.cell$cell]}" "${pos_y[browser.cell$cell]}"
    cell_checked() { [ "$(checks_logged)" -gt "$before" ]; }
    wait_until 5 cell_checked || fail "f) a click on thumbnail $cell checked nothing"
}
save_dialog=""
find_save_dialog() {
    save_dialog=$(program_windows | awk '/ Save to PDF$/ { print $1; exit }')
    [ -n "$save_dialog" ]
}
pdf_pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
export_two_stills() {
    local first=$1 second=$2 document="$captures/unnamed.pdf"
    [ ! -e "$document" ] || fail "f) $document exists before the export"
    check_cell "$first"
    check_cell "$second"
    locate_buttons
    for _ in 1 2; do
        click_at "${pos_x[ptb.pdf]}" "${pos_y[ptb.pdf]}"
        wait_until 8 find_save_dialog && break
        no_warning "f)"
    done
    [ -n "$save_dialog" ] || fail "f) Save to PDF at ${pos_x[ptb.pdf]},${pos_y[ptb.pdf]} asked" \
        "for no file"
    log "f) two stills checked; the dialog \"Save to PDF\" is open"
    xdotool windowfocus --sync "$save_dialog" 2>/dev/null
    xdotool key --clearmodifiers Return
    dialog_gone() { ! find_save_dialog; }
    wait_until 5 dialog_gone || fail "f) the dialog \"Save to PDF\" did not take Return"
    two_pages() { [ "$(pdf_pages "$document")" = 2 ]; }
    if ! wait_until 20 two_pages; then
        local pages
        pages=$(pdf_pages "$document")
        fail "f) $document has ${pages:-no} pages, not 2"
    fi
    no_warning "f)"
    log "f) $(basename "$document") written: $(pdfinfo "$document" | awk -F': *' \
        '/^Pages:|^Page size:/ { printf "%s %s; ", $1, $2 }')"
}

browse_and_open() {
    local files=$(($(count_files jpg) + $(count_files mp4)))
    [ "$files" -le 15 ] || fail "e) more captures than one page holds ($files)"
    local built_before
    built_before=$(page_built "$files")
    locate_buttons
    click_at "${pos_x[mtb.playback]}" "${pos_y[mtb.playback]}"
    more_pages_built() { [ "$(page_built "$files")" -gt "$built_before" ]; }
    wait_until 10 more_pages_built \
        || fail "e) the browser did not show a page of $files captures (see the program log)"
    local cell
    for cell in $(seq 1 "$files"); do
        wait_until 10 cell_shows_picture "$cell" \
            || fail "e) thumbnail $cell of $files shows no picture (see $work/cell-$session-$cell.png)"
    done
    if [ "$files" -lt 15 ]; then
        cell_empty $((files + 1)) || fail "e) the browser shows more than $files thumbnails" \
            "(see $work/cell-$session-$((files + 1)).png)"
    fi
    log "e) browser shows $files thumbnails"
    no_warning "e)"
    # Oldest first: still, recording, still.
    export_two_stills 1 3

    local opens_before
    opens_before=$(grep -c "ListWidgetItemClicked" "$program_log")
    xdotool mousemove "${pos_x[browser.cell$files]}" "${pos_y[browser.cell$files]}" \
        click --repeat 2 --delay 100 1
    opened_logged() { [ "$(grep -c "ListWidgetItemClicked" "$program_log")" -gt "$opens_before" ]; }
    wait_until 8 opened_logged || fail "e) a double click on the newest still opened nothing"
    wait_until 8 picture_opened \
        || fail "e) the opened still is not shown (see $work/opened-$session.png)"
    no_warning "e)"
    log "e) double click opened the newest still"

    # The top bar's close button over an opened picture closes the picture; pressed again, with
    # nothing recording, it ends the program without a question.
    local closes_before
    closes_before=$(grep -c "MTBCloseThumbnail" "$program_log")
    locate_buttons
    click_at "${pos_x[mtb.close]}" "${pos_y[mtb.close]}"
    picture_closed() { [ "$(grep -c "MTBCloseThumbnail" "$program_log")" -gt "$closes_before" ]; }
    wait_until 8 picture_closed || fail "e) the close button did not close the opened picture"
    sleep 0.5
    click_at "${pos_x[mtb.close]}" "${pos_y[mtb.close]}"
    wait_until 20 program_ended || fail "e) the program did not end after its close button"
    [ "$app_rc" -eq 0 ] || fail "e) the program ended with exit code $app_rc, not 0"
    log "e) program ended with 0"
}

# --- d) Closing during a recording finishes the file and ends the program with 0 -------------
close_while_recording() {
    stops_before=$(stops_logged)
    start_recording "d)"
    local second_recording=$recording
    log "d) recording into $(basename "$second_recording")"
    local duration_before_close
    duration_before_close=$(mp4_duration "$second_recording")

    close_by_button "d)"
    if [ -z "$question" ]; then
        log "d) the program ended without asking (was the recording running?)"
    fi
    wait_until 20 program_ended || fail "d) the program did not end within 20 s of the answer"
    [ "$app_rc" -eq 0 ] || fail "d) the program ended with exit code $app_rc, not 0"
    recording_stopped || fail "d) the program ended without stopping the recording first"
    mp4_readable "$second_recording" \
        || fail "d) $second_recording is not finished after closing (ffprobe cannot read it)"
    local duration_after_close
    duration_after_close=$(mp4_duration "$second_recording")
    # What was recorded before the close is all there.
    at_least "$duration_after_close" "${duration_before_close:-0}" \
        || fail "d) $second_recording lasts $duration_after_close s after closing, less than" \
            "the ${duration_before_close} s it had before"
    log "d) program ended with 0; ffprobe reads $(basename "$second_recording")," \
        "$duration_after_close s (${duration_before_close:-0} s before the close)"
}

# --- A whole session -----------------------------------------------------------------------------
run_session() {
    start_program
    wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
    wait_until 20 picture_is_live \
        || fail "a) the live picture did not appear (see $work/picture-$shot.png)"
    log "a) live picture shown (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
    if wait_until 5 bars_drawn; then
        log "a) top, left and right bars drawn"
    else
        problems+=("a) session $session: bars that stay black:$black_bars (see $work/bar-*.png)")
        log "FAIL (going on): ${problems[-1]}"
    fi
    open_pages
    take_still
    record_and_stop
    close_while_recording
}

# First run: nothing of the program exists in the home folder.
[ -z "$(ls -A "$home")" ] || fail "the home folder is not empty at the start"
run_session
[ -f "$settings" ] || fail "the first run left no settings file $settings"
# The folders the program made for the user: the user's own permissions, as mkdir would give.
for folder in "$home/Documents" "$captures"; do
    mode=$(stat -c %a "$folder" 2>/dev/null)
    [ "$mode" = 755 ] || fail "$folder has permissions ${mode:-none}, not 755"
done
log "first run: settings file and \"$captures\" (755) made"

# Second run in the same home: settings file and capture folder present, earlier captures kept.
captures_before=$(find "$captures" -maxdepth 1 -type f | wc -l)
run_session
[ "$(find "$captures" -maxdepth 1 -type f | wc -l)" -eq $((captures_before + 3)) ] \
    || fail "the second run did not add one still and two recordings to the $captures_before" \
        "captures of the first"
log "second run passed in the same home"

# Third run, in a home of its own: two stills and a recording, then the browser.
home="$work/home-browse"
captures="$home/Documents/Kestrix 4K"
mkdir -p "$home"
start_program
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 20 picture_is_live \
    || fail "a) the live picture did not appear (see $work/picture-$shot.png)"
take_still
record_and_stop
# The left bar's capture button is off while the record window is open.
close_record_window
take_still
browse_and_open
log "third run passed: the browser showed and opened the captures"

# --- g) The camera's 4K MJPEG format ---------------------------------------------------------
# A fourth run, in a home of its own whose settings pick the virtual camera's 3840x2160 MJPEG
# format (the clip the build made, through the MJPEG decoder pool as a 4K camera's pictures
# go): the live picture moves, a still is a 3840x2160 JPEG, and the record button stays off,
# since an MJPEG picture 3840 wide is not recorded.
# The camera lists 1920x1080, 1280x720 at 30 and at 15 fps, 640x480, then 3840x2160: the
# resolution setting counts them from 0.
uhd_resolution=4
home="$work/home-4k"
captures="$home/Documents/Kestrix 4K"
mkdir -p "$home/.config/Kestrix4K"
printf '[BASIC_INFO]\nResolution=%s\n' "$uhd_resolution" >"$home/.config/Kestrix4K/PIVRA.ini"
start_program
wait_until 20 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
wait_until 30 picture_is_live \
    || fail "g) the 4K live picture did not appear (see $work/picture-$shot.png)"
log "g) 4K live picture shown"
# The program waits half a second for a still; the first 4K stills of a stream take longer on a
# busy machine (the encoder warms up), so the picture runs a moment first and more clicks follow.
sleep 3
take_still "g)" 4
still_size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0 \
    "$jpeg")
[ "$still_size" = "3840,2160" ] || fail "g) the still of the 4K format is $still_size, not 3840,2160" \
    "(was the clip $(dirname "$cameras")/virtual-camera-2160p.mjpeg made?)"
log "g) the still is 3840x2160"
locate_buttons
click_at "${pos_x[rtb.record]}" "${pos_y[rtb.record]}"
! wait_until 3 find_record_window || fail "g) the record window opened for a 4K MJPEG picture"
log "g) the record button stays off at 3840x2160 MJPEG"
close_by_button "g)"
wait_until 20 program_ended || fail "g) the program did not end after its close button"
[ "$app_rc" -eq 0 ] || fail "g) the program ended with exit code $app_rc, not 0"
log "fourth run passed: the 4K format shows, and its still is 3840x2160"

if [ ${#problems[@]} -gt 0 ]; then
    for problem in "${problems[@]}"; do
        log "FAIL: $problem"
    done
    exit 1
fi
passed=1
log "PASS"
