#!/usr/bin/env bash
# A script that should fail does, at the right line and for the right reason; otherwise journeys would prove nothing.
set -uo pipefail
drive=$1
status=0

# fails MESSAGE LINE...
fails() {
    local message=$1 output
    shift
    if output=$(printf '%s\n' "$@" | "$drive" --lang en - 2>&1) || [[ $output != *"-:$#: "*"$message"* ]]; then
        echo "Expected \"$message\" at line $# of: $*"$'\n'"$output"
        status=1
    fi
}

fails "no such command" "# comment" "" "dance"
fails "write it as: hold TARGET SECONDS" "hold Somewhere"
fails "not in view" "tap Nowhere"
fails "not in view" "kill" "restart" "expect Nowhere"
fails "still in view" "offline on" "wait 5" "expect 재시도" "absent 재시도"
fails "is covered" "offline on" "wait 5" "expect 재시도" "tap titleImage"
fails "has not got beyond" "offline on" "restart" "enter"
fails "it is 1" "enter" "player /fellowshipCount >= 2"

save=$(mktemp)
trap 'rm "$save"' EXIT
sed 's/"userNameCode": 1/&, "userName": "가나다라마바사아자차카타파하"/' "$(dirname "$0")/../journeys/saves/crafter.json" >"$save"
fails "overflows" "given $save" "enter" "proofread"
fails "is not translated" "given $save" "enter" "proofread"
exit $status
