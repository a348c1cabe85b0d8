#!/bin/bash
# render.sh KRAV-FOLEY FOLDER: every sound effect, as FOLDER/NAME.ogg.
set -euo pipefail
foley=$1 folder=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$foley" "$work"
mkdir -p "$folder"
for samples in "$work"/*.f64; do
  sox -R -r 22050 -c 1 "$samples" -C 7 "$folder/$(basename "$samples" .f64).ogg"
done
