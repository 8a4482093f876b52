#!/usr/bin/env bash
# Starts the program on a virtual display with the accessibility bus and
# prints what a screen reader gets over AT-SPI (tools/atspi_read.py);
# --check after the program checks it instead.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/app/tirvalo}"
shift || true
exec xvfb-run -a dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$0" &
  pid=$!
  /usr/bin/python3 tools/atspi_read.py "$(basename "$0")" "$@"
  status=$?
  kill $pid 2>/dev/null || true
  exit $status' "$program" "$@" 2> >(grep -v -e "^dbus-daemon" -e "XDG_RUNTIME_DIR" -e "SpiRegistry" >&2)
