#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit and window
# tests, the browser page in chromium, the core and command line on other
# machines (tools/cross.sh: arm64, WebAssembly, Windows), the same again under
# AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for
# FUZZ_SECONDS (60 unless set), and the Debian package and the Windows zip.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests
jobs="$(nproc)"

echo "== house style"
bash tools/format.sh

echo "== tests"
bash tools/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== the browser page in chromium"
bash tools/web_test.sh

echo "== reading the window over AT-SPI"
bash tools/atspi_read.sh build/app/tirvalo --check

echo "== other machines: the software extended type here, arm64 under qemu, WebAssembly under node, Windows under wine"
bash tools/cross.sh

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash tools/build.sh build-asan -DTIRVALO_SANITIZE=ON -DTIRVALO_BUILD_BENCH=OFF
(cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs")

echo "== fuzzing"
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"

echo "== package"
bash tools/package.sh
