#!/bin/bash
# One seed and one script give one save, whether the frames are drawn or not; another seed gives another.
set -euo pipefail
drive=$1
given=$(dirname "$(realpath "$0")")/../journeys/saves/returning-party.json
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# play NAME FLAGS...
play() {
    printf '%s\n' "given $given" enter 'wait 90' 'monkey 30' 'away 3600' 'wait 60' "save $folder/$1.json" |
        "$drive" "${@:2}" -
}

play first --seed 7
play again --seed 7
play drawn --seed 7 --draw
play other --seed 8
diff "$folder/first.json" "$folder/again.json"
diff "$folder/first.json" "$folder/drawn.json"
! cmp --silent "$folder/first.json" "$folder/other.json"
