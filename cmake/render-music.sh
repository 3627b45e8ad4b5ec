#!/bin/sh
# Renders an ABC score into a stereo Ogg Vorbis file. docs/sound.md describes the scores and how they loop.
# Usage: render-music.sh SCORE OUTPUT SOUNDFONT
set -eu

score=$1
output=$2
soundfont=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ring=6 # Seconds that the last notes may ring on. A loop starts this far into its file.
sox="sox -R -V1 --buffer 131072"
hall="highpass 35 reverb 68 55 100 100 20 -3"
master="norm -3" # Vorbis overshoots the peaks a little.

# abc2midi succeeds even when a bar has the wrong length, which would pull the voices apart.
abc2midi "$score" -o "$work/tune.mid" >"$work/log"
if grep -E 'Error|Warning' "$work/log" >&2; then
    echo "$score: abc2midi found faults" >&2
    exit 1
fi

fluidsynth -q -n -i -R 0 -C 0 -g 0.25 -r 44100 -z 4096 -o synth.dynamic-sample-loading=1 \
    -O s32 -F "$work/dry.wav" "$soundfont" "$work/tune.mid"

length=$(sed -n 's/^% loop \([0-9.]*\).*/\1/p' "$score")
if [ -z "$length" ]; then
    $sox "$work/dry.wav" -C 3 "$output" $hall $master reverse silence 1 1s -45d fade h 0.5 reverse
    exit
fi

# The tune starts over beneath its own last echoes. Once those have died, the file repeats itself exactly.
$sox "$work/dry.wav" "$work/tune.wav" pad 0 $ring $hall trim 0 "$length+$ring" fade h 0 -0 2
$sox "$work/tune.wav" "$work/again.wav" trim 0 $((ring + 1)) pad "$length"
$sox --combine mix "$work/tune.wav" "$work/again.wav" -C 3 "$output" $master
