#!/bin/bash
# record.sh OUT.ogg WORDS VOICE PITCH LILT SIZE PACE SOUND: one clip, trimmed and levelled.
# The last six are a line of cast.txt.
set -euo pipefail
out=$1 words=$2 voice=$3 pitch=$4 lilt=$5 size=$6 pace=$7 sound=$8

case $sound in
  plain) room=(highpass 70) ;;
  hall) room=(highpass 110 equalizer 2500 1q 3 pad 0 0.08 reverb 25 60 45 0 12 -5 reverse fade h 0.06 reverse) ;;
  cabin) room=(highpass 280 lowpass 4200 equalizer 1800 1q 3) ;;
  radio) room=(highpass 400 lowpass 3200 overdrive 4 0) ;;
  *) echo "cast.txt: there is no sound called '$sound'" >&2; exit 1 ;;
esac

# Size is made by playing the speech faster or slower, so pitch and pace allow for it beforehand.
read -r mean stretch < <(LC_ALL=C awk "BEGIN { f = 2 ^ ($size / 1200); print $pitch / f, f / $pace }")

spoken=$out.wav
trap 'rm -f "$spoken"' EXIT
flite -voice "$voice" --setf int_f0_target_mean="$mean" --setf int_f0_target_stddev="$lilt" \
  --setf duration_stretch="$stretch" -t "$words" -o "$spoken"

trim_start=(silence 1 0.004 -46d fade h 0.005)
even_out=(compand "0.003,0.08" "6:-70,-70,-28,-24,0,-14" 0 -20 0.003)
sox -R "$spoken" -C 3 "$out" norm -9 speed "${size}c" rate 22050 \
  "${trim_start[@]}" reverse "${trim_start[@]}" reverse pad 0 0.025 \
  "${room[@]}" channels 1 "${even_out[@]}" norm -7
