#!/usr/bin/env bash
# Saves pictures of the real windows after typing an example into them.
#   tools/screenshot.sh MAIN.png [DETAILS.png] [clock period duration]
# The values are typed into the clock, period and duration fields (units as
# they start) and "Рассчитать" is pressed; with DETAILS.png the details
# window is opened with Ctrl+I and saved too.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: tools/screenshot.sh MAIN.png [DETAILS.png] [clock period duration]"; exit 2; }
bash tools/build.sh build >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/screenshot/tirvalo_screenshot "$@"
