#!/usr/bin/env bash
# Installs what is missing, builds and opens the calculator window (only the
# targets the window needs); with --web builds the browser page instead and
# opens it in the system's browser, or prints its path without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  page="$(bash tools/web.sh | tail -n 1)"
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    command -v xdg-open >/dev/null && exec xdg-open "$page"
  fi
  echo "The page: $page"
  exit 0
fi
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tirvalo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: opening the window on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/app/tirvalo
fi
exec build/app/tirvalo
