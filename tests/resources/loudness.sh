#!/usr/bin/env bash
# Fails when an effect or a track is near clipping, silent or out of step with the others, or a loop has a seam.
set -euo pipefail
resources=$1
status=0

# figure NAME FILE [EFFECT...]: one figure of sox's statistics, over all channels.
figure() {
    local name=$1 file=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 | sed -n "s/^$name  *\([^ ]*\).*/\1/p"
}

# expect FILE WHAT VALUE LEAST MOST
expect() {
    awk -v value="$3" "BEGIN { exit !(value ~ /[0-9]/ && value >= $4 && value <= $5) }" && return
    echo "${1#"$resources"/}: $2 is $3, not within $4 to $5"
    status=1
}

# The jump from the last sample to the first, as a multiple of the largest step in the samples around it.
seam() {
    { sox "$1" -t dat - remix 1 trim -200s; sox "$1" -t dat - remix 1 trim 0 200s; } | awk '
        /^;/ { next }
        { step = $2 > last ? $2 - last : last - $2; last = $2; count++ }
        count == 201 { jump = step }
        count > 1 && count != 201 && step > usual { usual = step }
        END { print jump / usual }'
}

for effect in "$resources"/Sounds/*/*.ogg; do
    expect "$effect" "the peak (dB)" "$(figure "Pk lev dB" "$effect")" -20 -1
    # The padding lets sox's 50 ms window settle before a short sound starts.
    expect "$effect" "the loudest moment (dB)" "$(figure "RMS Pk dB" "$effect" pad 0.3 0.3)" -25.5 -17.5
done
for track in "$resources"/Music/*.ogg; do
    expect "$track" "the peak (dB)" "$(figure "Pk lev dB" "$track")" -20 -1
    expect "$track" "the loudness (dB)" "$(figure "RMS lev dB" "$track")" -26 -24
    if grep -q '^N:loop' "$resources/Music/source/$(basename "$track" .ogg).abc"; then
        expect "$track" "the jump at the seam" "$(seam "$track")" 0 1.5
    fi
done
exit $status
