#!/usr/bin/env bash
# Installs what is missing, builds and opens the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: opening the window on a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/app/tirvalo
fi
exec build/app/tirvalo
