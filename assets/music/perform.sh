#!/bin/bash
# perform.sh SCORE.abc SOUNDFONT OUT.ogg: one tune, at a level that leaves room for speech.
set -euo pipefail
score=$1 font=$2 out=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed "/^%%drums/r $(dirname "$0")/drums.abh" "$score" >"$work/tune.abc"

# abc2midi plays on through a bar of the wrong length, and only grumbles.
if abc2midi "$work/tune.abc" -o "$work/tune.mid" | grep -E 'Error|Warning' >&2; then
  echo "$score has a mistake" >&2
  exit 1
fi
fluidsynth -niq -r 44100 -g 0.3 -O float -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.7 \
  -F "$work/tune.wav" "$font" "$work/tune.mid"
sox -R -V1 "$work/tune.wav" -C 4 "$out" highpass 40 rate 22050 norm -3 \
  compand 0.002,0.2 6:-70,-70,-20,-20,0,-9 0 -20 0.004 \
  reverse silence 1 0.01 -54d fade h 0.3 reverse norm -11
