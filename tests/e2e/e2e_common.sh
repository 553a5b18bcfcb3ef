# Shared by the end-to-end scripts (sourced, not run): clocks and waits, the X server, the
# program's windows, the button positions from the layout probe and the live-picture check.
# The sourcing script sets "program" and "probe" (kx-e2e-layout), and "captures" (the capture
# folder) before it takes stills, makes its work folder with make_work_folder and defines
# report_more (what its failures show besides the common part).

# Decimal seconds, and comparisons of two decimals.
now() { date +%s.%N; }
greater() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

started_at=$(now)
log() {
    printf '[e2e %5.1fs] %s\n' "$(awk -v a="$(now)" -v b="$started_at" 'BEGIN { print a - b }')" \
        "$*"
}

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "FAIL: $tool is missing (install the packages of scripts/packages.txt)" >&2
            exit 1
        fi
    done
}

require_files() {
    local file
    for file in "$@"; do
        [ -e "$file" ] || { echo "FAIL: $file does not exist" >&2; exit 1; }
    done
}

# The work folder (kept on failure) with the home folder of a new account (empty) and the
# session's runtime folder: sets work, home and program_log. The usual umask of a new account: the folders the
# program makes get 0755.
passed=0
make_work_folder() {
    umask 022
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    home="$work/home"
    program_log="$work/program-1.log"
    mkdir -p "$home" "$work/runtime"
    chmod 700 "$work/runtime"
}

# The EXIT trap: ends what runs, then removes the work folder once passed is 1 (copying the
# screenshots matching PATTERN to KX_E2E_SHOTS when that names a folder), or names it.
finish_work() {
    stop_display
    if [ "$passed" -eq 1 ]; then
        if [ -n "${KX_E2E_SHOTS:-}" ]; then
            mkdir -p "$KX_E2E_SHOTS" && cp "$work"/$1 "$KX_E2E_SHOTS"/ 2>/dev/null
        fi
        rm -rf "$work"
    else
        echo "work folder kept: $work"
    fi
}

xvfb_pid=""
compositor_pid=""
window_manager_pid=""
app_pid=""
app_rc=""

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

# Ends the program (unless it ended by itself), the compositor and the X server.
stop_display() {
    if [ -n "$app_pid" ] && [ -z "$app_rc" ]; then
        stop_pid "$app_pid"
    fi
    stop_pid "$window_manager_pid"
    stop_pid "$compositor_pid"
    stop_pid "$xvfb_pid"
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

# Windows of the program as "id x y width height name", one a line (mapped ones only). Two
# commands whatever the number of windows: a poll stays cheap on a busy machine. The whole tree:
# under a window manager the program's windows are inside the manager's frames.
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
    done < <(xwininfo -root -tree 2>/dev/null)
}

# Ends the script with a failure: the screen, the program's windows, what the script's own
# report_more shows, and the end of the program's log.
fail() {
    log "FAIL: $*"
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$work/failure.png" 2>/dev/null && log "screen: $work/failure.png"
        if [ -n "$app_pid" ] && [ -z "$app_rc" ]; then
            log "program windows (id x y width height name):"
            program_windows | sed 's/^/    /'
        fi
    fi
    report_more
    log "program log (last lines):"
    tail -n 40 "$program_log" 2>/dev/null | sed 's/^/    /'
    exit 1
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
start_display() {
    local display_fd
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
    # KX_E2E_WINDOW_MANAGER=openbox runs any of the scripts under a window manager.
    [ "${KX_E2E_WINDOW_MANAGER:-}" != openbox ] || start_window_manager
}

# openbox on the X server, with a home of its own (the program's stays that of a new account);
# returns once it manages the screen.
start_window_manager() {
    require_tools openbox xprop
    mkdir -p "$work/openbox-home"
    HOME="$work/openbox-home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    window_manager_pid=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 10 wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"
    log "window manager openbox running"
}

# Starts the next session of the program in home; its output goes to program-N.log. The
# arguments are launch_program's VARIABLE=VALUE words.
session=0
start_session() {
    session=$((session + 1))
    program_log="$work/program-$session.log"
    launch_program "$home" "$@"
    log "session $session: started $program (pid $app_pid)"
}

# Starts "program" as a new account would: the home folder given, no XDG folders (the program
# must find and make its own under HOME), no session bus, and no virtual camera unless one of the
# VARIABLE=VALUE words that follow names one. Output goes to program_log; app_pid is set.
launch_program() {
    local home=$1
    shift
    app_pid="" app_rc="" located_for=""
    env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
        -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_CONFIG_DIRS \
        -u XDG_DATA_DIRS -u KESTRIX4K_VIRTUAL_CAMERAS \
        HOME="$home" \
        XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES="kestrix.*.debug=true" \
        "$@" "$program" >"$program_log" 2>&1 &
    app_pid=$!
}

# --- The main window and where its buttons are ----------------------------------------------
main_window=""
find_main_window() {
    program_running || return 1
    # --all: xdotool's default joins the conditions with "or".
    main_window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kestrix 4K$' \
        2>/dev/null | head -n 1)
    [ -n "$main_window" ]
}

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

# A message box of the program ("Warning" is the title of every warning it shows).
warning_window() {
    program_windows | awk '$6 == "Warning" { print $1; exit }'
}

fail_on_warning_box() {
    import -window root "$work/warning-$session.png" 2>/dev/null
    fail "$1 a warning box is shown (see $work/warning-$session.png and the log's warnings:" \
        "$(grep -i 'warn' "$program_log" | tail -n 3 | tr '\n' ' '))"
}

# Screen points to picture pixels over the drawing layer (find_drawing_layer), which shows the
# whole picture of picture_w by picture_h pixels.
picture_x() { echo $(((($1 - layer_x) * picture_w + layer_w / 2) / layer_w)); }
picture_y() { echo $(((($1 - layer_y) * picture_h + layer_h / 2) / layer_h)); }

# palette_ink STEP: the palette colour of the settings file ("Annotation_ColorState", the file in
# "settings") as "r g b" in "ink", and its index in "ink_index".
palette_ink() {
    ink_index=$(sed -n 's/^Annotation_ColorState=//p' "$settings" | tr -d '\r' | head -n 1)
    [ -n "$ink_index" ] || fail "$1 the settings file $settings names no pen colour"
    ink=$("$probe" --ink "$ink_index" 2>/dev/null) || fail "$1 the probe knows no colour $ink_index"
}

# ends_by_close_button STEP: the top bar's close button ends the program with exit code 0.
ends_by_close_button() {
    close_by_button "$1"
    wait_until 20 program_ended || fail "$1 the program did not end after its close button"
    [ "$app_rc" -eq 0 ] || fail "$1 the program ended with exit code $app_rc, not 0"
    log "$1 program ended with 0"
}

# close_by_button STEP: presses the top bar's close button until the program asks a question or
# ends, and answers a question with Yes. Sets "question" to the question's window, if one came.
question=""
close_by_button() {
    local step=$1
    question=""
    asked_or_ended() {
        program_running || return 0
        question=$(warning_window)
        [ -n "$question" ]
    }
    # A click that lands while the buttons are still disabled is lost; another follows. Once the
    # question is up, the box is modal and the main window takes no more clicks.
    for _ in 1 2 3; do
        locate_buttons
        click_at "${pos_x[mtb.close]}" "${pos_y[mtb.close]}"
        wait_until 4 asked_or_ended && break
    done
    asked_or_ended || fail "$step neither the quit question nor the end of the program followed" \
        "the top bar's close button at ${pos_x[mtb.close]},${pos_y[mtb.close]}"
    [ -n "$question" ] || return 0
    log "$step quit question shown; answering Yes"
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
        wait_until 5 question_gone || fail "$step the quit question did not take the answer Yes"
    fi
}

# The program's mapped window of the size the probe printed for NAME ("NAME.window.size").
window_of_size() {
    program_windows | awk -v w="${pos_x[$1.window.size]}" -v h="${pos_y[$1.window.size]}" \
        '$4 == w && $5 == h { print $1; exit }'
}

# The drawing layer: the program's window over the picture, just below the top bar, with the
# shape of a PICTURE_W x PICTURE_H picture. Sets layer_x, layer_y, layer_w and layer_h.
find_drawing_layer() {
    local layer
    read_geometry
    layer=$(program_windows | awk -v top=$((WIN_Y + 55)) -v pw="$1" -v ph="$2" \
        -v main="$main_window" -v half=$((WIN_W / 2)) '
        $1 != main && $3 == top && $4 >= half {
            shape = ($4 / $5) / (pw / ph)
            if (shape > 0.99 && shape < 1.01) { print $2, $3, $4, $5; exit }
        }')
    [ -n "$layer" ] || return 1
    read -r layer_x layer_y layer_w layer_h <<<"$layer"
}

# --- The live picture --------------------------------------------------------------------------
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

# --- Message boxes --------------------------------------------------------------------------------
# A recording that lost pictures because the machine could not keep up tells the user so, in a
# box that holds nothing up; the log holds the same words. On a busy test machine that is the
# right answer: it is noted and the box closed with its OK button.
skipped_notices_seen=0
skipped_notices() { grep -c "pictures were skipped because the computer could not keep up" \
    "$program_log"; }
close_skipped_notice() {
    local box=$1 notices
    notices=$(skipped_notices)
    [ "$notices" -gt "$skipped_notices_seen" ] || return 1
    skipped_notices_seen=$notices
    log "$(grep "pictures were skipped" "$program_log" | tail -n 1) (told in a box, closed)"
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Return
    notice_gone() { ! program_windows | awk '{print $1}' | grep -qx "$box"; }
    wait_until 3 notice_gone || xdotool key --window "$box" Return
    wait_until 5 notice_gone
}
no_warning() {
    local step=$1 box
    box=$(warning_window)
    [ -z "$box" ] && return 0
    close_skipped_notice "$box" && return 0
    fail_on_warning_box "$step"
}

# --- Stills: the left bar's capture button writes a JPEG into "captures" ------------------------
count_files() {
    find "$captures" -maxdepth 1 -type f -name "*.$1" 2>/dev/null | wc -l
}
newest_file() {
    find "$captures" -maxdepth 1 -type f -name "*.$1" -printf '%T@ %p\n' | sort -n | tail -n 1 \
        | cut -d ' ' -f 2-
}
jpeg_count_before=0
jpeg_written() { [ "$(count_files jpg)" -gt "$jpeg_count_before" ]; }

# take_still [STEP] [ATTEMPTS]: STEP labels the failures and the log line ("b)" unless given);
# the capture button is clicked until a JPEG is written, at most ATTEMPTS times (two unless
# given). Sets jpeg.
take_still() {
    local step=${1:-b)}
    local attempts=${2:-2}
    jpeg_count_before=$(count_files jpg)
    # The bar's buttons become usable once the picture runs; a click on a button not usable yet
    # is lost, so another one follows when nothing was written.
    for _ in $(seq 1 "$attempts"); do
        locate_buttons
        click_at "${pos_x[ltb.capture]}" "${pos_y[ltb.capture]}"
        wait_until 8 jpeg_written && break
        no_warning "$step"
    done
    jpeg_written || fail "$step no JPEG in $captures after clicking the left bar's capture" \
        "button at ${pos_x[ltb.capture]},${pos_y[ltb.capture]}"
    no_warning "$step"
    jpeg=$(newest_file jpg)
    [[ $(basename "$jpeg") =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}\.jpg$ ]] \
        || fail "$step the still is named $(basename "$jpeg"), not yyyy-MM-dd-hh-mm-ss.jpg"
    local codec
    codec=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height \
        -of csv=p=0 "$jpeg")
    case "$codec" in
    mjpeg,*) ;;
    *) fail "$step $jpeg is no JPEG picture (ffprobe: $codec)" ;;
    esac
    shows_test_pattern "$jpeg" || fail "$step $jpeg does not show the camera's picture"
    log "$step capture wrote $jpeg ($codec)"
}
