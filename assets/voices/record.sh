#!/bin/bash
# record.sh OUT.ogg WORDS VOICE PITCH LILT SIZE PACE SOUND: one clip, trimmed and levelled.
# The last six are a line of cast.txt.
set -euo pipefail
export LC_ALL=C
out=$1 words=$2 voice=$3 pitch=$4 lilt=$5 size=$6 pace=$7 sound=$8

case $sound in
  plain) room=(highpass 70) ;;
  hall) room=(highpass 110 equalizer 2500 1q 3 pad 0 0.08 reverb 20 60 40 0 12 -9 reverse fade h 0.06 reverse) ;;
  cabin) room=(highpass 280 lowpass 4200 equalizer 1800 1q 3) ;;
  radio) room=(highpass 400 lowpass 3200 overdrive 4 0) ;;
  *) echo "cast.txt: there is no sound called '$sound'" >&2; exit 1 ;;
esac

# Size is made by playing the speech faster or slower, so pitch and pace allow for it beforehand.
read -r mean stretch < <(awk "BEGIN { f = 2 ^ ($size / 1200); print $pitch / f, f / $pace }")

raw=$out.raw.wav trimmed=$out.trimmed.wav
trap 'rm -f "$raw" "$trimmed"' EXIT
flite -voice "$voice" --setf int_f0_target_mean="$mean" --setf int_f0_target_stddev="$lilt" \
  --setf duration_stretch="$stretch" -t "$words" -o "$raw"

trim_start=(silence 1 0.004 -55d fade h 0.005)
sox -R "$raw" "$trimmed" norm -9 speed "${size}c" rate 22050 \
  "${trim_start[@]}" reverse "${trim_start[@]}" reverse pad 0.005 0.02 "${room[@]}" channels 1

# Every clip is brought to the same loudness, and its peaks are held to about half of full scale.
gain=$(sox "$trimmed" -n stats 2>&1 | awk '/^RMS lev/ { print -21 - $4 }')
sox -R "$trimmed" -C 3 "$out" gain "$gain" compand 0.0001,0.03 -70,-70,-11,-11,0,-8 0 -20 0.002
