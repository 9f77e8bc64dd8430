#!/usr/bin/env bash
# Plays one story against the real programs, by mouse, on a virtual display.
# Usage: stories.sh BUILD_FOLDER STORY
set -euo pipefail

build=$1
home=$(mktemp -d)
log=$home/log
prefs=$home/carousel/prefs.json
sound=$home/sound
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$sound
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$log" "$prefs" 2>/dev/null
    exit 1
}

# until_true SECONDS COMMAND...
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.1
    done
}

logged() { grep -qF -- "$1" "$log"; }
saved() { grep -qE "\"$1\": $2,?\$" "$prefs" 2>/dev/null; }
save() { mkdir -p "${prefs%/*}" && echo "$1" >"$prefs"; }

# The sound driver writes what would be heard to a file. These listen to its last half second.
silent() { tail -c 44100 "$sound" | holds_no_sound; }
sounding() { [ -s "$sound" ] && ! silent; }
holds_no_sound() { (($(tr -d '\0' | wc -c) == 0)); }

# The window fills this display, so a place on the canvas is a fixed pixel.
open_display() {
    Xvfb -displayfd 3 -noreset -screen 0 540x960x24 -fbdir "$home" 3>"$home/display" 2>/dev/null &
    until_true 30 test -s "$home/display"
    export DISPLAY=:$(<"$home/display")
}

# The display's file ends with its pixels, of four bytes each.
shows_a_picture() {
    (($(tail -c $((540 * 960 * 4)) "$home/Xvfb_screen0" | od -An -tx4 -w4 | sort -u | wc -l) > 100))
}

# tap X Y, in canvas units from the centre, with y up
tap() { xdotool mousemove $((270 + $1 * 3 / 2)) $((480 - $2 * 3 / 2)) click 1; }

# tap_until X Y COMMAND...
tap_until() { until_true 180 tap_unless "$@"; }
tap_unless() { "${@:3}" || { tap "$1" "$2" && sleep 0.2 && false; }; }

# Popups take no taps while they close, and are hard to hit while they open.
press() { sleep 1 && tap "$@"; }

launch() {
    : >"$log"
    (cd / && exec "$build/${1:-carousel}" 2>>"$log") &
    game=$!
    until_true 60 logged "analytics LevelStart"
}

quit() {
    kill "-$1" $game
    wait $game || fail "exit status $? after SIG$1"
    ! grep -vE '^(info|warning): ' "$log" || fail "the log holds an error or a stray line"
}

# Every bag is tapped as it leaves the drop-off. With three colours the strip cannot fill up, and
# the same taps get through the tutorial.
win_first_level() {
    tap_until 0 -112 logged "LevelStart level=0 attemptNum=2"
    tap_until 100 76 logged "LevelComplete level=0"
}

play_and_resume() {
    open_display
    launch
    until_true 30 shows_a_picture
    win_first_level
    tap_until 0 -112 logged "LevelStart level=1"
    quit TERM
    saved Money 280 && saved TutorialStep 4 || fail "the win was not saved"

    launch
    logged "info: analytics LevelStart level=1 attemptNum=3" || fail "it did not resume"
    quit INT
    saved AttemptNumInLevels '"\[2,3\]"' || fail "the attempt was not saved"
}

lose_and_restart() {
    open_display
    save '{"CurrentLevel": 1, "TutorialStep": 4, "MusicValue": 0}'
    launch
    tap_until 0 -112 logged "LevelStart level=1 attemptNum=2"
    until_true 300 logged "LevelFail level=1 attemptNum=2"
    tap_until 0 -112 logged "LevelStart level=1 attemptNum=3"
    quit TERM
    ! holds_no_sound <"$sound" || fail "no click and no popup was heard"
}

survive_a_kill() {
    open_display
    save '{"Money": 150, "TutorialStep": 4}'
    launch
    tap_until 0 -112 logged "attemptNum=2"
    press -62 -293
    until_true 10 saved Money 50
    kill -KILL $game

    # The second boost can only be paid for with an advert, if the first was remembered.
    launch
    tap_until 0 -112 logged "attemptNum=4"
    until_true 30 logged "Rewarded ad loaded"
    tap_until -62 -293 logged "Rewarded ad displayed"
    quit TERM
}

# The first bag never leaves the drop-off, so the level is lost after some six seconds of play.
wait_while_hidden() {
    local level='{"WinsCount":1,"SpeedMove":3600,"cells":[{"id":0,"cT":14}]}'
    open_display
    save "{\"TutorialStep\": 4, \"Levels\": \"[${level//\"/\\\"}]\"}"
    launch
    local window=$(xdotool search --name '^Carousel$')
    until_true 30 sounding
    tap_until 0 -112 logged "attemptNum=2"

    xdotool windowunmap --sync "$window"
    until_true 30 silent
    sleep 10
    silent && ! logged LevelFail || fail "it played on while hidden"

    xdotool windowmap --sync "$window"
    until_true 30 sounding
    until_true 120 logged LevelFail
    xdotool windowunmap --sync "$window"
    until_true 30 silent
    quit TERM
}

edit_and_copy() {
    open_display
    launch carousel-editor
    tap_until 0 -112 logged "attemptNum=2"
    press -150 159 # the first cell
    press -63 146  # the second kind of piece
    press -62 -296 # Save
    until_true 10 logged '"cells":[{"id":0,"cT":1},{"id":19,'
    logged "info: $(xclip -out -selection clipboard)" && xclip -out -selection clipboard |
        grep -q '^{"ID":0,' || fail "the level is not on the clipboard"
    quit TERM
}

# refuses TEXT COMMAND...
refuses() {
    ! timeout 60 "${@:2}" 2>"$log" || fail "it ran: ${*:2}"
    [ "$(grep -vc '^warning: ' "$log")" = 1 ] && grep -q "^error: .*$1" "$log" ||
        fail "expected one error about $1"
}

refuse_to_start() {
    refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$build/carousel"
    refuses "nonesuch" env SDL_VIDEODRIVER=nonesuch "$build/carousel"

    open_display
    cp -r "$build/carousel" "$build/../data" "$home"
    mv "$home/carousel" "$home/program"
    echo "not a sound" >"$home/data/sound/theme.wav"
    refuses theme.wav "$home/program"
    refuses theme.wav env SDL_AUDIODRIVER=none "$home/program"
    rm "$home/data/art/bags/duffel.svg"
    refuses duffel.svg "$home/program"
}

"$2"
