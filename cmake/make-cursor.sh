#!/bin/sh
# Makes a cursor file from a text picture: convert writes an icon, whose
# header differs from a cursor's only in its type word and in the two words
# that a cursor uses for its hot spot.
#   make-cursor.sh CONVERT PICTURE.xpm OUT.cur HOTX HOTY
set -e
convert_tool=$1 picture=$2 out=$3 hotx=$4 hoty=$5
"$convert_tool" "$picture" -define icon:auto-resize=32 "ICO:$out"
byte() { printf "\\$(printf '%03o' "$1")"; }
{ byte 2; byte 0; } | dd of="$out" bs=1 seek=2 conv=notrunc status=none
{ byte "$hotx"; byte 0; byte "$hoty"; byte 0; } | dd of="$out" bs=1 seek=10 conv=notrunc status=none
