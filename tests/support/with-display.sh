#!/usr/bin/env bash
# Runs one window-test program on an X server of its own, so window tests running side by side
# never take each other's focus, pointer or keyboard. The server picks a free display itself.
set -u
fifo="$(mktemp -u "${TMPDIR:-/tmp}/hortivo-display.XXXXXX")"
mkfifo -m 600 "$fifo" || exit 2
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
display=""
read -r -t 20 display <"$fifo"
rm -f "$fifo"
if [ -z "$display" ]; then
  kill "$server" 2>/dev/null
  echo "with-display: Xvfb did not start" >&2
  exit 2
fi
export DISPLAY=":$display"
"$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $rc
