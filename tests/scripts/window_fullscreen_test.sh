#!/usr/bin/env bash
# Full screen under a private X server, with no window manager and then with one: the
# first window fits the screen, Alt+Enter shows the whole title letter-boxed into the
# size the window really has and back to the size the window had, and the settings file
# follows; a headless run leaves a broken settings file alone and says nothing of it, and
# a window run warns of it and leaves it alone too.
# Called as: bash window_fullscreen_test.sh <wendle-binary> <source-dir>
set -u
wendle=$1
source_dir=$2
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"
settings="$XDG_CONFIG_HOME/wendle/settings.ini"
readonly green='rgb(0,170,0)'
use_sanitizer_settings
# Standard error must hold the program's own lines only: LeakSanitizer's table of the
# suppressions it used is not one of them.
export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

# Headless: the settings are neither read (no warning) nor written.
mkdir -p "$(dirname "$settings")"
printf 'scale = lots\n' >"$settings"
: >"$workdir/empty.demo"
"$wendle" --headless --demo "$workdir/empty.demo" --data "$source_dir/data" >/dev/null 2>"$workdir/err.log"
[ -s "$workdir/err.log" ] && fail "a headless run spoke of the settings"
[ "$(cat "$settings")" = "scale = lots" ] || fail "a headless run changed the settings file"
rm "$settings"

# Standard error holds the program's own lines only: no display (Wayland's library would
# complain of XDG_RUNTIME_DIR first) ...
only_own_lines() {  # what
    if grep -v '^wendle: ' "$workdir/err.log" | grep -q .; then
        fail "$1: standard error holds more than the program's own lines"
    fi
}
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER timeout 10 "$wendle" \
    --data "$source_dir/data" >/dev/null 2>"$workdir/err.log"
only_own_lines "with no display"

start_x_server 1280x1024 || exit 1

# ... and SDL's own choice of sound driver, with or without a sound card.
env -u SDL_AUDIODRIVER timeout -s INT 2 "$wendle" --data "$source_dir/data" >/dev/null 2>"$workdir/err.log"
only_own_lines "sound"

# A window run reads a broken settings file, says so, and leaves it as it is: the same
# bytes and the same time of change, since nothing was changed in the window.
printf 'scale = lots\nvolume = 50\n' >"$settings"
touch -d '2001-02-03 04:05:06' "$settings"
cp -p "$settings" "$workdir/settings.before"
SDL_AUDIODRIVER=dummy "$wendle" --mute --data "$source_dir/data" >/dev/null 2>"$workdir/err.log" &
wendle_pid=$!
[ -n "$(wendle_window)" ] || fail "broken settings: no window appeared ($(x_server_report))"
sleep 1
kill "$wendle_pid"
wait "$wendle_pid" 2>/dev/null
wendle_pid=""
grep -q "^wendle: $settings line 1" "$workdir/err.log" || fail "broken settings: no warning naming the file"
cmp -s "$settings" "$workdir/settings.before" || fail "a window run changed a broken settings file: $(cat "$settings")"
[ "$(stat -c %y "$settings")" = "$(stat -c %y "$workdir/settings.before")" ] ||
    fail "a window run rewrote a broken settings file (changed at $(stat -c %y "$settings"))"
rm "$settings"


# The menu box's top and bottom edges, y = 100 and 150 of 200, where the letter-boxed
# picture puts them in the window's rectangle: most of each band must be green.
box_on_screen() {  # window-x window-y window-width window-height
    local view_x view_y view_w view_h edge band top
    read -r view_x view_y view_w view_h <<<"$(letterbox_view "$3" "$4")"
    import -window root "$workdir/screen.png" 2>/dev/null || return 1
    for edge in 100 150; do
        top=$(($2 + view_y + edge * view_h / 200 - 1))
        band=$(colour_count "$workdir/screen.png" "$green" $((80 * view_w / 320)) $((view_h / 200 + 3)) \
            $(($1 + view_x + 110 * view_w / 320)) "$top")
        [ "$band" -ge $((70 * view_w / 320)) ] || return 1
    done
    # Nothing of the picture outside its rectangle: the bars above and below are black.
    if [ "$view_y" -gt 1 ]; then
        [ "$(colour_count "$workdir/screen.png" 'rgb(0,0,0)' "$3" "$view_y" "$1" "$2")" -eq $(($3 * view_y)) ] ||
            return 1
    fi
    return 0
}

# Looks for the box for up to 10 s in the window as it now is; prints the geometry seen.
expect_box() {  # what
    local X Y WIDTH HEIGHT
    for _ in $(seq 1 40); do
        read -r X Y WIDTH HEIGHT <<<"$(window_geometry "$window")"
        box_on_screen "$X" "$Y" "$WIDTH" "$HEIGHT" && { echo "$WIDTH x $HEIGHT at $X,$Y"; return 0; }
        sleep 0.25
    done
    echo "$1: the whole menu box was not where the letter-boxed picture puts it (window ${WIDTH}x${HEIGHT} at $X,$Y)"
    cp "$workdir/screen.png" "${TMPDIR:-/tmp}/window_fullscreen_test_failed.png" 2>/dev/null
    return 1
}

# Prints what expect_box saw, or fails with it.
look_for_box() {  # label what
    local seen
    seen=$(expect_box "$2") || fail "$seen"
    echo "window_fullscreen_test: $1: $2: $seen"
}

setting() { grep -E "^$1 = " "$settings" 2>/dev/null | sed 's/.* = //'; }

run_session() {  # label
    SDL_AUDIODRIVER=dummy "$wendle" --mute --scale 5 --data "$source_dir/data" >"$workdir/out.log" \
        2>"$workdir/err.log" &
    wendle_pid=$!
    window=$(wendle_window)
    [ -n "$window" ] || fail "$1: no window appeared ($(x_server_report))"
    read -r X Y WIDTH HEIGHT <<<"$(window_geometry "$window")"
    # --scale 5 asks for 1600 x 1200; the screen has 1280 x 1024.
    [ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 1024 ] && [ $((WIDTH * 3)) -eq $((HEIGHT * 4)) ] ||
        fail "$1: the first window is ${WIDTH}x${HEIGHT}, not 4:3 within the screen"
    local windowed="$WIDTH x $HEIGHT"
    look_for_box "$1" "first window"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    xdotool key --window "$window" alt+Return
    sleep 0.5
    look_for_box "$1" "full screen"
    read -r X Y WIDTH HEIGHT <<<"$(window_geometry "$window")"
    [ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 1024 ] || fail "$1: full screen is ${WIDTH}x${HEIGHT}"
    [ "$(setting fullscreen)" = yes ] || fail "$1: the settings do not say full screen: $(cat "$settings")"
    xdotool key --window "$window" alt+Return
    sleep 0.5
    look_for_box "$1" "back in a window"
    read -r X Y WIDTH HEIGHT <<<"$(window_geometry "$window")"
    [ "$WIDTH x $HEIGHT" = "$windowed" ] || fail "$1: back in a window at $WIDTH x $HEIGHT, not the $windowed it had"
    [ "$(setting fullscreen)" = no ] || fail "$1: the settings still say full screen"
    kill "$wendle_pid"
    wait "$wendle_pid" 2>/dev/null
    wendle_pid=""
    grep -v '^wendle: no sound' "$workdir/err.log" | grep -q . && fail "$1: unexpected messages on standard error"
    return 0
}

run_session "no window manager"

if command -v openbox >/dev/null; then
    openbox >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    trap 'kill "$wm_pid" 2>/dev/null; cleanup' EXIT
    sleep 1
    run_session "openbox"
else
    echo "window_fullscreen_test: openbox is not installed; the window manager's part is skipped"
fi
echo "window_fullscreen_test: passed"
