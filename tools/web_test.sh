#!/usr/bin/env bash
# The browser page's tests: builds the page and this machine's tirvalo-cli
# (the page is checked against it), installs the pinned JavaScript packages
# (package-lock.json) and Debian's chromium where missing, and runs
# tests/web/ under node's test runner.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
# Debian's node and npm only where there is none: a node installed another
# way (some bring their own npm) is kept. The pinned playwright-core runs on
# Debian 12's node 18.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash tools/web.sh >/dev/null
dir="${TIRVALO_CLI_BUILD:-build}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
jobs="$(nproc)"
[ "$jobs" -gt 3 ] && jobs=3
cmake --build "$dir" -j"$jobs" --target tirvalo-cli >/dev/null
# The lock file pins every package; chromium is Debian's, none is fetched.
if ! cmp -s package-lock.json node_modules/.package-lock.json 2>/dev/null; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
TIRVALO_CLI="$PWD/$dir/cli/tirvalo-cli" node --test tests/web/
