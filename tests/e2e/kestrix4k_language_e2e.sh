#!/usr/bin/env bash
# End-to-end test of the language choice in the real Kestrix4K program: under an X server of its
# own, with the virtual camera and the empty home folder of a new user, by clicks and keys as a
# person would:
#   a) a new user's program speaks English: the options page's language caption is left-aligned,
#      and choosing Deutsch in the options page's language list asks "Notice"; Yes ends the
#      program with exit code 1 and saves Language=3;
#   b) started again, the program loads the German translation (no "translator load fail" in its
#      log) and asks the same question in German ("Hinweis") when العربية is chosen; Yes ends it
#      again and saves Language=15;
#   c) started again in Arabic, the question is asked in Arabic ("تنبيه"; answered No), and the
#      options page's language caption is right-aligned: its text ends at the caption's right
#      edge instead of starting at its left.
#
#   kestrix4k_language_e2e.sh PROGRAM LAYOUT_PROBE CAMERAS_JSON
#
# LAYOUT_PROBE is kx-e2e-layout (button places). On failure the work folder (home, program logs,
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

make_work_folder kx-e2e-language
trap 'finish_work "caption-*.png"' EXIT
report_more() { :; }

settings_file="$home/.config/Kestrix4K/PIVRA.ini"
saved_language() { sed -n 's/^Language=//p' "$settings_file" 2>/dev/null | tr -d '\r'; }

# The options page, opened by its tab until its language list is where the probe says.
open_options() {
    local step=$1
    locate_buttons
    click_at "${pos_x[mtb.options]}" "${pos_y[mtb.options]}"
    sleep 1
    log "$step options page opened"
}

# The program's window titled TITLE: sets "question" to its id.
question=""
asked() {
    program_running || return 1
    question=$(program_windows | awk -v t="$1" '$6 == t { print $1; exit }')
    [ -n "$question" ]
}

# choose_language STEP DOWNS TITLE: opens the language list, moves DOWNS entries down (negative:
# up) and takes the entry; the program must then ask its restart question titled TITLE.
choose_language() {
    local step=$1 downs=$2 title=$3 key=Down count
    [ "$downs" -lt 0 ] && key=Up
    count=${downs#-}
    for _ in 1 2 3; do
        locate_buttons
        click_at "${pos_x[options.language]}" "${pos_y[options.language]}"
        sleep 0.5
        xdotool key --clearmodifiers --repeat "$count" --delay 50 "$key"
        xdotool key --clearmodifiers Return
        wait_until 5 asked "$title" && break
    done
    asked "$title" || fail "$step choosing a language asked no question titled \"$title\"" \
        "(windows: $(program_windows | awk '{ print $6 }' | tr '\n' ' '))"
    log "$step the restart question is titled \"$title\""
}

# answer KEY: Return takes the default button (Yes), Escape the No button.
answer() {
    local step=$1 key=$2
    xdotool windowfocus --sync "$question" 2>/dev/null
    xdotool key --clearmodifiers "$key"
    question_gone() {
        program_running || return 0
        ! program_windows | awk '{ print $1 }' | grep -qx "$question"
    }
    if ! wait_until 3 question_gone; then
        xdotool key --window "$question" "$key"
        wait_until 5 question_gone || fail "$step the question did not take the key $key"
    fi
}

# The columns of the language caption that hold text (light pixels on the dark page): prints the
# first and last such column, counted from the caption's left edge.
caption_ink() {
    local name=$1 x=${pos_x[options.language.caption]} y=${pos_y[options.language.caption]}
    local w=${pos_x[options.language.caption.size]} h=${pos_y[options.language.caption.size]}
    import -window root -crop "${w}x${h}+$x+$y" +repage "$work/caption-$name.png" 2>/dev/null \
        || return 1
    # Light pixels kept, the rest black; the trim box's offset and width give the text's columns.
    convert "$work/caption-$name.png" -colorspace Gray -threshold 50% -trim \
        -format '%X %w' info: 2>/dev/null | awk '{ x = $1 + 0; print x, x + $2 - 1 }'
}

started_and_shown() {
    wait_until 20 find_main_window || fail "$1 the main window \"Kestrix 4K\" did not appear"
    wait_until 20 picture_is_live \
        || fail "$1 the live picture did not appear (see $work/picture-$shot.png)"
}

ends_with() {
    local step=$1 code=$2
    wait_until 20 program_ended || fail "$step the program did not end after the answer Yes"
    [ "$app_rc" -eq "$code" ] || fail "$step the program ended with exit code $app_rc, not $code"
}

start_display

# --- a) English, then Deutsch ------------------------------------------------------------------
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
started_and_shown "a)"
open_options "a)"
read -r ink_left ink_right < <(caption_ink english) \
    || fail "a) no screenshot of the language caption"
caption_w=${pos_x[options.language.caption.size]}
log "a) English caption text in columns $ink_left to $ink_right of $caption_w"
[ "$ink_left" -le 10 ] && [ "$ink_right" -lt $((caption_w * 2 / 3)) ] \
    || fail "a) the English caption is not at the left (see $work/caption-english.png)"
# English (0) to Deutsch (3).
choose_language "a)" 3 Notice
answer "a)" Return
ends_with "a)" 1
[ "$(saved_language)" = 3 ] || fail "a) Language is \"$(saved_language)\" after Deutsch, not 3"
log "a) the program ended with 1 and saved Language=3"

# --- b) German, then العربية ---------------------------------------------------------------------
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
started_and_shown "b)"
! grep -q "translator load fail" "$program_log" \
    || fail "b) the German translation did not load: $(grep 'translator load fail' "$program_log")"
open_options "b)"
# Deutsch (3) to العربية (15).
choose_language "b)" 12 Hinweis
answer "b)" Return
ends_with "b)" 1
[ "$(saved_language)" = 15 ] || fail "b) Language is \"$(saved_language)\" after Arabic, not 15"
log "b) the question was German; the program ended with 1 and saved Language=15"

# --- c) Arabic ---------------------------------------------------------------------------------
start_session KESTRIX4K_VIRTUAL_CAMERAS="$cameras"
started_and_shown "c)"
! grep -q "translator load fail" "$program_log" \
    || fail "c) the Arabic translation did not load: $(grep 'translator load fail' "$program_log")"
open_options "c)"
read -r ink_left ink_right < <(caption_ink arabic) || fail "c) no screenshot of the language caption"
log "c) Arabic caption text in columns $ink_left to $ink_right of $caption_w"
[ "$ink_right" -ge $((caption_w - 10)) ] && [ "$ink_left" -gt $((caption_w / 3)) ] \
    || fail "c) the Arabic caption is not right-aligned (see $work/caption-arabic.png)"
# العربية (15) to 日本の (16), answered No: the language stays.
choose_language "c)" 1 "تنبيه"
answer "c)" Escape
sleep 0.5
program_running || fail "c) the program ended after the answer No"
[ "$(saved_language)" = 15 ] || fail "c) Language is \"$(saved_language)\" after No, not 15"
log "c) the question was Arabic; No kept Language=15"
ends_by_close_button "c)"

passed=1
log "PASS"
