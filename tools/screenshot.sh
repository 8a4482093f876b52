#!/usr/bin/env bash
# Saves pictures of the real windows after typing an example into them.
#   tools/screenshot.sh [--decode=B1,B2,B3,CLOCK] MAIN.png [DETAILS.png] [clock period duration]
# The values are typed into the clock, period and duration fields (units as
# they start) and "Рассчитать" is pressed; with DETAILS.png the details
# window is opened with Ctrl+I and saved too, after typing the bytes of
# --decode into its decoder. Runs headless unless QT_QPA_PLATFORM is set (for
# a screen of a given size, an Xvfb display with QT_QPA_PLATFORM=xcb).
#   tools/screenshot.sh --planning FOLDER
# takes the example 4 МГц, 1000 мкс, 250 мкс to the planning window (Ctrl+R):
# each tab is saved as FOLDER/planning_*.png, the settings sheet as
# FOLDER/sheet.pdf and, rendered by pdftoppm, FOLDER/sheet.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: tools/screenshot.sh [--decode=B1,B2,B3,CLOCK] MAIN.png [DETAILS.png] [clock period duration]"; exit 2; }
bash tools/build.sh build >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" build/tools/screenshot/tirvalo_screenshot "$@"
if [ "$1" = "--planning" ]; then
  pdftoppm -png -r 80 -singlefile "$2/sheet.pdf" "$2/sheet"
fi
