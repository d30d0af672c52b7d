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

echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
# Each gets a process of its own, so that it starts with cold caches and its memory is its own.
for name in $("$programs/wendrel-bench" --benchmark_list_tests --benchmark_filter="$pattern" 2>/dev/null); do
    wrapper=()
    if [[ $name == RealWindow* ]]; then
        wrapper=(env SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args "-screen 0 1920x1080x24")
    fi
    "${wrapper[@]}" "$programs/wendrel-bench" --benchmark_filter="^$name\$"
    if [[ $name == Save/read ]]; then compare_with_node; fi
done
if [[ Rebuild =~ $pattern ]]; then time_rebuild; fi
