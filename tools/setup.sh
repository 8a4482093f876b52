#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need;
# does nothing (and asks no server) when all of them are there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev help2man gettext
  xvfb xauth
  # The command line's tests build a Russian locale into the build folder
  # from the definitions in this package (nothing system-wide changes), and
  # read the C library's Russian system error texts.
  locales libc-l10n
)
# The tests also fuzz with clang, validate the desktop files, build the
# Debian package and start it, and read the window over AT-SPI.
[ "${1:-}" = "--tests" ] && packages+=(clang clang-format libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file xdotool
  at-spi2-core python3-pyatspi dbus)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
