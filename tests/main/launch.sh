#!/usr/bin/env bash
# Starts the real game from a foreign directory, and wherever it cannot start expects one clear line.
set -euo pipefail
game=$1
project=$2
scratch=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/data

fail() {
    echo "$1" >&2
    cat ./*.log >&2
    exit 1
}

# refuses TEXT COMMAND...
refuses() {
    local text=$1 status=0
    shift
    timeout 60 "$@" >refusal.log 2>&1 || status=$?
    [ "$status" = 1 ] && [ "$(wc -l <refusal.log)" = 1 ] && grep -q "$text" refusal.log ||
        fail "Expected exit code 1 and one line with \"$text\"; the code was $status"
}

refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "server's address" "$game" --server nowhere
touch file
refuses "cannot be created" "$game" --data-dir file/folder
echo "<fontconfig><cachedir>$scratch</cachedir></fontconfig>" >fonts.conf
refuses "font" env FONTCONFIG_FILE="$scratch/fonts.conf" "$game"

mkdir copy
cp "$game" copy/wendrel
refuses '"resources" was not found' copy/wendrel
cp -r "$project/resources" "$project/content" copy
rm copy/resources/Json/buildInfo.json
refuses "buildInfo.json" copy/wendrel

"$game" >game.log 2>&1 &
pid=$!
for _ in $(seq 1200); do
    grep -qs '"Start"' data/wendrel/analytics.log && break
    kill -0 "$pid" || fail "The game ended by itself"
    sleep 0.1
done
grep -q '"Start"' data/wendrel/analytics.log || fail "The game never logged in"
refuses "already running" "$game"
kill "$pid"
wait "$pid" || fail "The game did not quit cleanly when it was told to"
[ ! -s game.log ] || fail "The game reported a fault"
