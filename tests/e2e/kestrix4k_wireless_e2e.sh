#!/usr/bin/env bash
# End-to-end test of the real Kestrix4K program with a wireless camera: run by kx-e2e-wireless-bed
# inside a network of the test's own, where one wireless camera answers the search, serves its
# discovery page behind its account and streams over RTSP. The program starts under an X server
# of its own with the home folder of a new user and no USB camera, and is used as a person would,
# by clicks on its windows:
#   a) the left bar's search button opens the source chooser;
#   b) choosing the wireless camera there searches the network: the list window shows, and
#      "RV300.ini" lists the camera (without the password the camera reported);
#   c) picking the camera in the list opens the login window; the camera's account is typed in;
#   d) "Log In" is accepted (no warning) and the camera's stream appears in the live view (the
#      picture area is neither black nor still);
#   e) the password is nowhere in clear: not in the home folder, not in the program's log;
#   f) the top bar's close button ends the program with exit code 0.
# The program then runs a second time in the same home: choosing the wireless camera shows the
# saved list without a search, the login window offers the saved account, and "Log In" brings the
# stream back.
#
#   kestrix4k_wireless_e2e.sh PROGRAM LAYOUT_PROBE
#
# The camera is named by the bed in KX_E2E_CAMERA_NAME, KX_E2E_CAMERA_ADDRESS, KX_E2E_CAMERA_USER
# and KX_E2E_CAMERA_PASSWORD. Every wait polls against a deadline. On failure the work folder
# (home, program logs, screenshots) is kept and named in the output. With KX_E2E_SHOTS set to a
# folder, the last screenshots of the live picture are copied there on success too.
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 PROGRAM LAYOUT_PROBE" >&2
    exit 2
fi
program=$1
probe=$2
for variable in KX_E2E_CAMERA_NAME KX_E2E_CAMERA_ADDRESS KX_E2E_CAMERA_USER \
    KX_E2E_CAMERA_PASSWORD; do
    [ -n "${!variable:-}" ] || { echo "FAIL: $variable is not set (run by the bed)" >&2; exit 2; }
done
camera_address=$KX_E2E_CAMERA_ADDRESS
camera_user=$KX_E2E_CAMERA_USER
camera_password=$KX_E2E_CAMERA_PASSWORD

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e_common.sh
source "$here/e2e_common.sh"

require_tools Xvfb xcompmgr xdotool xwininfo import convert compare
require_files "$program" "$probe"

make_work_folder kx-e2e-wireless
config="$home/.config/Kestrix4K"
trap 'finish_work "live-*.png"' EXIT
# Told to stop (the bed passes ctest's time-out on): the X server and the program end too.
trap 'exit 143' TERM INT

# What a failure shows besides the screen and the log.
report_more() {
    log "settings files:"
    find "$config" -maxdepth 1 -type f -printf '    %s %f\n' 2>/dev/null
}

# A warning box of the program fails the step, with the log's last warning lines.
no_warning() {
    local step=$1 box
    box=$(warning_window)
    [ -z "$box" ] && return 0
    fail_on_warning_box "$step"
}

# window_open NAME: sets the variable "window" to the program's window of that probe name.
window=""
window_open() {
    program_running || return 1
    window=$(window_of_size "$1")
    [ -n "$window" ]
}
window_closed() {
    program_running || return 1
    [ -z "$(window_of_size "$1")" ]
}

# --- a) The source chooser -------------------------------------------------------------------
open_source_chooser() {
    # A click that lands before the bar is ready is lost; a second one follows.
    for _ in 1 2 3; do
        locate_buttons
        click_at "${pos_x[ltb.search]}" "${pos_y[ltb.search]}"
        wait_until 8 window_open search && break
        no_warning "a)"
    done
    [ -n "$window" ] || fail "a) the source chooser did not open after clicking the left bar's" \
        "search button at ${pos_x[ltb.search]},${pos_y[ltb.search]}"
    log "a) source chooser open"
}

# --- b) Choosing the wireless camera: the list -----------------------------------------------
choose_wireless() {
    local chooser=$window
    click_in_window "$chooser" "${pos_x[search.wireless]}" "${pos_y[search.wireless]}"
    # The search takes a few seconds; the list shows once it has ended.
    wait_until 40 window_open list \
        || { no_warning "b)"; fail "b) no camera list after choosing the wireless camera"; }
    no_warning "b)"
    list_window=$window
}

searched() { grep -q "Search AP Device" "$program_log"; }

check_listed_file() {
    local file="$config/RV300.ini"
    [ -f "$file" ] || fail "b) the search left no $file"
    grep -qx 'DeviceNumber=1' "$file" || fail "b) $file does not count one camera:" \
        "$(tr '\n' ' ' <"$file")"
    grep -qx "IP=$camera_address" "$file" || fail "b) $file does not list $camera_address"
    grep -qx 'AccPwd=' "$file" || fail "b) $file keeps the password the camera reported"
}

# --- c) Picking the camera: the login window -------------------------------------------------
pick_camera() {
    for _ in 1 2; do
        click_in_window "$list_window" "${pos_x[list.camera1]}" "${pos_y[list.camera1]}"
        wait_until 8 window_open account && break
    done
    [ -n "$window" ] || fail "c) the login window did not open after picking the camera"
    account_window=$window
    window_closed list || fail "c) the list window stays open after picking the camera"
    log "c) login window open"
}

# Types text into the login window's field NAME (account.name or account.password).
type_into() {
    local field=$1 text=$2
    xdotool windowfocus --sync "$account_window" 2>/dev/null
    click_in_window "$account_window" "${pos_x[$field]}" "${pos_y[$field]}"
    # Whatever the field held goes first.
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --clearmodifiers --delay 20 -- "$text"
}

# --- d) Logging in: the stream in the live view ------------------------------------------------
log_in() {
    xdotool windowfocus --sync "$account_window" 2>/dev/null
    click_in_window "$account_window" "${pos_x[account.login]}" "${pos_y[account.login]}"
    logged_in() {
        [ -n "$(warning_window)" ] && return 0
        window_closed account
    }
    wait_until 20 logged_in || fail "d) the login window neither closed nor warned"
    no_warning "d)"
    log "d) login accepted"
    wait_until 40 picture_is_live \
        || fail "d) the camera's stream did not appear (see $work/picture-$shot.png)"
    no_warning "d)"
    import -window root "$work/live-$session.png" 2>/dev/null
    log "d) the camera's stream is live (window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
}

# --- e) No password in clear -----------------------------------------------------------------
check_no_clear_password() {
    local found
    found=$(grep -rlF -- "$camera_password" "$home" 2>/dev/null)
    [ -z "$found" ] || fail "e) the password is kept in clear in: $found"
    [ -f "$config/RV300_PWD.ini" ] || fail "e) the account was not saved ($config/RV300_PWD.ini)"
    ! grep -qF -- "$camera_password" "$program_log" || fail "e) the program logged the password"
    log "e) the account is saved, the password nowhere in clear"
}

# --- f) Closing --------------------------------------------------------------------------------
close_program() {
    close_by_button "f)"
    [ -n "$question" ] && log "f) close question answered Yes"
    wait_until 20 program_ended || fail "f) the program did not end within 20 s"
    [ "$app_rc" -eq 0 ] || fail "f) the program ended with exit code $app_rc, not 0"
    log "f) program ended with 0"
}

find_program_window() {
    wait_until 30 find_main_window || fail "the main window \"Kestrix 4K\" did not appear"
    locate_buttons
    log "main window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y"
}

start_display

# --- First run: a new user finds, picks and logs in to the camera ---------------------------
[ -z "$(ls -A "$home")" ] || fail "the home folder is not empty at the start"
start_session
find_program_window
open_source_chooser
choose_wireless
searched || fail "b) the list showed without a search, in a home without a saved list"
check_listed_file
log "b) the search listed the camera; RV300.ini holds it without the camera's password"
pick_camera
type_into account.name "$camera_user"
type_into account.password "$camera_password"
log_in
check_no_clear_password
close_program

# --- Second run: the saved list and the saved account ----------------------------------------
start_session
find_program_window
open_source_chooser
choose_wireless
searched && fail "b) the saved list was not used: the program searched the network again"
log "b) the saved list shows without a search"
pick_camera
log_in
check_no_clear_password
close_program

passed=1
log "PASS"
