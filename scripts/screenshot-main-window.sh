#!/usr/bin/env bash
# Writes doc/screenshots/main-window.png: the program as a user sees it right after opening a
# small garden from the command line, on an X server of its own, with fresh settings.
# Usage: scripts/screenshot-main-window.sh [build folder, default build]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="$here/doc/screenshots/main-window.png"
work="$(mktemp -d "${TMPDIR:-/tmp}/hortivo-shot.XXXXXX")"
trap 'kill "${app:-}" "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A garden of the sample catalogue's plants, two labels, a guide line and a dimension line.
project="$work/Ogród przy domu.vdl"
{
  printf '%s\r\n' '---- verdel 1.270403 save ----' 2
  printf '%s\r\n' '-12.000000 9.000000' 'Altana' '6.000000 -10.000000' 'Warzywnik'
  printf '%s\r\n' '0.000000 ' 6 '1 40' trawa01.jpg snieg.jpg ziemia.jpg snieg.jpg 0 '40.00 30.00' 41
  printf '%s\r\n' 1 '64 64 150.000000 12.000000 0 0' 0
  printf '%s\r\n' 1 '5.000000 2.000000 26' '35.000000 2.000000 26'
  printf '%s\r\n' 1 '0.000000 15.000000 24' '40.000000 15.000000 24'
  printf '%s\r\n' 0
  for i in 1 2 3 4 5; do printf '%s\r\n' '0.000000 1.700000 -12.000000' '0.000000 1.700000 1.000000' '0.000000 1.000000 0.000000'; done
  plants=(10:-14:-8 20:-6:-9 30:8:8 40:14:-6 60:-14:6 70:-2:4 100:3:-2 110:-9:0 130:12:2 170:-3:10)
  printf '%s\r\n' "${#plants[@]}"
  for p in "${plants[@]}"; do
    IFS=: read -r id x z <<<"$p"
    printf '%s\r\n' 'Object{' '1 1' "$id 0 0 0.000000" "$x.000000 0.000000 $z.000000" \
      '1.000000 1.000000 1.000000' '0.000000 0.000000 1.000000' '0.000000' 0 0 '}'
  done
} >"$project"

fifo="$work/display"
mkfifo -m 600 "$fifo"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
read -r -t 20 display <"$fifo"
export DISPLAY=":$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 LIBGL_ALWAYS_SOFTWARE=1
export HORTIVO_CONFIG_DIR="$work/config" XDG_RUNTIME_DIR="$work/runtime" HORTIVO_DOCUMENTS_DIR="$work"
export ASAN_OPTIONS="detect_leaks=0"
mkdir -p "$HORTIVO_CONFIG_DIR" && mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/hortivo" "$project" &
app=$!
# The plan shows at once; the 3D view needs its first frames from the software GL.
sleep 8
mkdir -p "$(dirname "$out")"
import -window root -crop 1024x768+0+0 "$out"
echo "wrote $out"
