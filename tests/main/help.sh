#!/usr/bin/env bash
# Asks every program for its --help from a foreign directory: each answers with a usage and writes nothing, neither
# there nor in the project.
set -euo pipefail
project=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/data

# What a program could overwrite in the project, as one line of sizes and times.
project_files() {
    find "$project/tests/journeys/saves" "$project/content" "$project/resources/Json" -type f -printf '%p %s %T@\n' |
        sort
}

before=$(project_files)
status=0
for program in "$@"; do
    name=$(basename "$program")
    if ! timeout 60 "$program" --help >"$scratch/answer" 2>&1; then
        echo "$name --help failed:" >&2
        cat "$scratch/answer" >&2
        status=1
    elif ! grep -qi "usage" "$scratch/answer"; then
        echo "$name --help gave no usage:" >&2
        head -n 5 "$scratch/answer" >&2
        status=1
    fi
    rm "$scratch/answer"
    if [ -n "$(ls -A "$scratch")" ]; then
        echo "$name --help wrote into the working directory: $(ls -A "$scratch")" >&2
        rm -rf "${scratch:?}"/*
        status=1
    fi
    if [ "$(project_files)" != "$before" ]; then
        echo "$name --help changed the project's files" >&2
        before=$(project_files)
        status=1
    fi
done
exit $status
