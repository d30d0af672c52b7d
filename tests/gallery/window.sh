#!/usr/bin/env bash
# Works the gallery in a real window with real mouse and key events. Run it under xvfb-run.
set -euo pipefail
gallery=$1
log=$(mktemp)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -f "$log"' EXIT

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

await() {
    for _ in $(seq 600); do
        grep -q "^$1" "$log" && return
        sleep 0.1
    done
    fail "The gallery never said: $1"
}

# The window is 720 x 640: the canvas is shown at half its size between two bars of 180.
point_at() {
    xdotool mousemove --window "$window" $((180 + $1 / 2)) $(($2 / 2))
}

click() {
    point_at $(sed -n "s/^$1 at //p" "$log")
    xdotool click 1
}

env -u DISPLAY -u WAYLAND_DISPLAY "$gallery" 2>"$log" && fail "It ran without a display"
[ "$(wc -l <"$log")" = 1 ] && grep -q "no display" "$log" || fail "A missing display is not one clear line"

"$gallery" >"$log" &
pid=$!
await ready
window=$(xdotool search --sync --onlyvisible --name '^Gallery$')
read -r _ screen_height < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$HEIGHT" -lt "$screen_height" ] || fail "The window is taller than the screen"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 720 640 windowfocus --sync "$window"

click Disabled
click Primary
await "Primary clicked"
grep -q "Disabled clicked" "$log" && fail "A disabled button took a click"

click NameField
await "NameField clicked"
xdotool type "Rowam"
xdotool key BackSpace n ctrl+c ctrl+v Return
await "submitted RowanRowan"

click ListTab
await "ListTab clicked"
point_at 360 900
xdotool click 5
await "ListPage scrolled"

xdotool windowunmap "$window"
await background
xdotool windowmap --sync "$window" windowfocus --sync "$window"
await foreground

xdotool key Escape
await quit
wait "$pid"
