#!/usr/bin/env bash
# Builds the browser page, build-web/tirvalo.html: one file with the core
# compiled to WebAssembly inside it. Installs Debian's emscripten where it
# is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for p in emscripten nodejs cmake make libfmt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
jobs="$(nproc)"
[ "$jobs" -gt 3 ] && jobs=3
# The optimizing link runs emscripten's tools under node, which finds
# Debian's acorn only there when node is not Debian's own.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# emcmake would run node with a flag that today's node refuses.
toolchain="$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DTIRVALO_BUILD_WEB=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-web -j"$jobs" --target tirvalo_page
echo "$PWD/build-web/tirvalo.html"
