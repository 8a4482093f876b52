#!/usr/bin/env bash
# Starts the calculator on a virtual X server, types the given keys into it
# and saves a PNG of the window.
#   tools/screenshot.sh OUT.png [clock period duration]
# The three optional values are typed into the clock, period and duration
# fields (units left as they start), then "Рассчитать" is pressed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:?usage: tools/screenshot.sh OUT.png [clock period duration]}")"
shift
exe="${TIRVALO_EXE:-build/app/tirvalo}"
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (xvfb, xdotool, imagemagick)"; exit 1; }
done
export TIRVALO_EXE="$exe" OUT="$out" CLOCK="${1:-}" PERIOD="${2:-}" DURATION="${3:-}"
exec xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  "$TIRVALO_EXE" & pid=$!
  for _ in $(seq 50); do
    win=$(xdotool search --name "^Tirvalo$" 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 0.5
  type_into() {  # field x y (client coordinates), text
    xdotool mousemove --window "$win" "$1" "$2" click 1
    xdotool key --window "$win" End
    xdotool type --window "$win" --delay 30 "$3"
  }
  if [ -n "$CLOCK$PERIOD$DURATION" ]; then
    type_into 60 245 "$CLOCK"
    type_into 60 117 "$PERIOD"
    type_into 60 181 "$DURATION"
    xdotool mousemove --window "$win" 300 236 click 1
    sleep 0.3
  fi
  import -window "$win" "$OUT"
  kill "$pid"
'
