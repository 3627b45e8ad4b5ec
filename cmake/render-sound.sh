#!/bin/sh
# Renders a sound recipe into a mono WAV file. docs/sound.md describes the recipes.
# Usage: render-sound.sh RECIPE OUTPUT
set -eu

recipe=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
headroom=24 # dB kept free for resonant filters and for the sum of the layers.
sox="sox -R -V1 --buffer 131072"

fail() {
    echo "$recipe: $1" >&2
    exit 1
}

# Appends a layer's effect chain to $chains. Arguments: level, start, attack, decay, source, "|", effects.
add_layer() {
    level=$1
    start=$(($2 * rate / 1000))
    attack=$(($3 * rate / 1000))
    decay=$(($4 * rate / 1000))
    length=$((attack + decay))
    shift 4

    chain=
    for word in synth "$@"; do
        case $word in
        synth) chain="$chain synth ${length}s" ;; # A sweep has to know how long it is.
        '|') chain="$chain gain -$headroom" ;;
        *) chain="$chain $word" ;;
        esac
    done

    # Three straight fades multiply into a curve that dies away like a struck thing, yet ends on exact silence.
    fall="fade t 0 ${length}s ${decay}s"
    chain="$chain fade h ${attack}s $fall $fall $fall norm $((level - headroom)) pad ${start}s"
    chains="${chains:+$chains : newfile :} $chain"
}

chains= finish= tail=0 peak=
while read -r keyword rest || [ -n "$keyword" ]; do
    case $keyword in
    '' | '#'*) ;;
    layer) add_layer $rest ;;
    finish) finish=$rest tail=2 ;;
    peak) peak=$rest ;;
    *) fail "unknown keyword '$keyword'" ;;
    esac
done <"$recipe"
[ -n "$chains" ] && [ -n "$peak" ] || fail "a recipe needs a layer and a peak"

$sox -r $rate -c 1 -n "$work/layer.sox" $chains

set --
for layer in "$work"/layer*.sox; do
    set -- "$@" -v 1 "$layer"
done
[ $# -eq 3 ] || set -- --combine mix "$@"

# The tail leaves room for reverb; whatever stays inaudible is cut off the end again.
$sox "$@" -b 16 -D "$output" pad 0 $tail $finish channels 1 highpass 30 \
    norm -1 reverse silence 1 1s -56d fade h 0.01 reverse fade h 8s norm "$peak"
