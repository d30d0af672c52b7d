#!/usr/bin/env bash
# run.sh PROGRAM_FOLDER [PATTERN]: prints the figures of all benchmarks, or of those whose names match.
set -euo pipefail
programs=$1
pattern=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

compare_with_node() {
    printf 'given "%s"\nenter\nwait 2\nsave "%s"\n' "$here/../journeys/saves/late-game.json" "$scratch/save.json" |
        "$programs/wendrel-drive" -
    node "$here/json.js" "$scratch/save.json"
}

# As after a change to one of the heavier game files.
time_rebuild() {
    local build=$programs/..
    cmake --build "$build" --target wendrel >/dev/null
    rm "$build/CMakeFiles/core_objects.dir/src/player/Player.cpp.o"
    TIMEFORMAT="$(printf '%-32s' Rebuild)  wallSeconds %1R"
    { time CCACHE_DISABLE=1 cmake --build "$build" --target wendrel >/dev/null; } 2>&1
}

# figure LINE_NAME COUNTER: a counter of a line printed so far, the mean where the line was printed more than once.
figure() {
    awk -v name="$1" -v key="$2" '
        $1 == name { for (i = 2; i < NF; ++i) if ($i == key) { sum += $(i + 1); ++count } }
        END { if (count) print sum / count }' "$scratch/figures"
}

# beside NAME LINE COUNTER ANCHOR_LINE ANCHOR_COUNTER: the ratio of a figure to its yardstick from the same run.
beside() {
    local value anchor
    value=$(figure "$2" "$3")
    anchor=$(figure "$4" "$5")
    [[ -n $value && -n $anchor ]] || return 0
    awk -v name="$1" -v value="$value" -v anchor="$anchor" 'BEGIN { printf "%-32s  ratio %.2f\n", name, value / anchor }'
}

# given NAME LINE: a ratio that a benchmark measured itself, of two works in turn.
given() {
    local value
    value=$(figure "$2" ratio)
    [[ -n $value ]] || return 0
    awk -v name="$1" -v value="$value" 'BEGIN { printf "%-32s  ratio %.2f\n", name, value }'
}

# against NAME LINE COUNTER GOAL: a figure beside a fixed goal, where there is no program to measure it against.
against() {
    local value
    value=$(figure "$2" "$3")
    [[ -n $value ]] || return 0
    awk -v name="$1" -v value="$value" -v goal="$4" 'BEGIN { printf "%-32s  ratio %.2f\n", name, value / goal }'
}

touch "$scratch/figures"
echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
# Each gets a process of its own, so that it starts with cold caches and its memory is its own.
for name in $("$programs/wendrel-bench" --benchmark_list_tests --benchmark_filter="$pattern" 2>/dev/null); do
    wrapper=()
    if [[ $name == RealWindow* ]]; then
        # Tall enough for the window to open at the canvas's own 720 by 1280 pixels.
        wrapper=(env SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args "-screen 0 1600x1440x24")
    fi
    "${wrapper[@]}" "$programs/wendrel-bench" --benchmark_filter="^$name\$" | tee -a "$scratch/figures"
    if [[ $name == RealWindow/iterations* ]] && grep -q '^RealWindow/bareSdl ' "$scratch/figures"; then
        # The bare program again after the game, which it is measured against, since a core's speed can drift within
        # the minute that they take.
        "${wrapper[@]}" "$programs/wendrel-bench" --benchmark_filter='^RealWindow/bareSdl/' | tee -a "$scratch/figures"
    fi
    if [[ $name == Save/read ]]; then compare_with_node | tee -a "$scratch/figures"; fi
done
beside "Save/read beside Node" Save/read ms Node/JSON.parse ms
given "Save/read beside simdjson" Save/readBesideSimdjson
beside "RealWindow beside bare SDL" RealWindow cpuMsPerFrame RealWindow/bareSdl cpuMsPerFrame
beside "Uploads at 10 beside the disk" Server/uploads/10 perSecond Server/uploads/disk perSecond
against "p99 at 10 beside 20 ms" Server/uploads/10 wallMsP99 20
against "Besieged p99 beside 250 ms" Server/siege/200/60 wallMsP99 250
against "Longest call beside 50 ms" Server/crowd/200/180 longestCallMs 50
if [[ Rebuild =~ $pattern ]]; then time_rebuild; fi
