#!/usr/bin/env bash
# The core, its tests and tirvalo-cli on other machines, where long double is
# not the x87 format and the core computes in its software extended type:
#   soft   this machine with -DTIRVALO_SOFT_EXTENDED=ON: every core and
#          command-line test
#   arm64  Debian's cross compiler; the core tests under qemu, and the
#          command line's invocation tests (built for this machine) running
#          the arm64 tirvalo-cli under qemu
#   wasm   Debian's emscripten; the core tests under node, and the command
#          line's invocation tests running the WebAssembly tirvalo-cli under
#          node (built without gettext: its catalogue is compiled in)
#   windows Debian's mingw-w64: a static tirvalo-cli.exe on the software
#          extended type; the command line's invocation tests run it under
#          wine and compare every output byte and exit code with this
#          machine's program, and the core's texts from a thread of its own
#          (tools/cross/windows.sh)
# Installs what it needs from Debian; googletest is built from its sources
# for each target. Usage: tools/cross.sh [soft] [arm64] [wasm] [windows] (all
# four when none is named).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(soft arm64 wasm windows)

packages=(g++ cmake make libgtest-dev googletest nlohmann-json3-dev libcli11-dev libfmt-dev
  g++-aarch64-linux-gnu qemu-user emscripten nodejs g++-mingw-w64-x86-64-posix wine wine64 zip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

core_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVALO_BUILD_UI=OFF -DTIRVALO_BUILD_BENCH=OFF)
cross_targets=(core_tests tirvalo-cli)

# A prefix for the target: googletest built for it, and the header-only
# libraries (their headers and CMake packages) that serve any machine.
target_prefix() {
  local name="$1" prefix="$root/build-$1-deps/prefix"
  shift
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  ln -sfn /usr/include/CLI "$prefix/include/CLI"
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  ln -sfn /usr/include/fmt "$prefix/include/fmt"
  for package in CLI11 nlohmann_json; do
    rm -rf "$prefix/share/cmake/$package"
    cp -r "/usr/share/cmake/$package" "$prefix/share/cmake/"
  done
  if [ ! -f "$prefix/lib/libgtest.a" ]; then
    "$@" cmake -S /usr/src/googletest -B "$root/build-$name-deps/googletest" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_GMOCK=OFF "${googletest_flags[@]}" >/dev/null
    cmake --build "$root/build-$name-deps/googletest" -j"$jobs" >/dev/null
    cmake --install "$root/build-$name-deps/googletest" >/dev/null
  fi
  echo "$prefix"
}

# The invocation tests of this machine's soft build, run against another
# machine's program.
invocations_against() {
  local program="$1"
  cmake -S . -B build-soft "${core_flags[@]}" -DTIRVALO_SOFT_EXTENDED=ON >/dev/null
  cmake --build build-soft -j"$jobs" --target cli_tests >/dev/null
  TIRVALO_CLI_UNDER_TEST="$program" build-soft/tests/cli_tests --gtest_brief=1
}

for stage in "${stages[@]}"; do
  start=$SECONDS
  case "$stage" in
    soft)
      echo "-- this machine on the software extended type"
      # The differential test is left out: it checks SoftExtended whatever
      # the core computes in, and the native build runs it.
      cmake -S . -B build-soft "${core_flags[@]}" -DTIRVALO_SOFT_EXTENDED=ON >/dev/null
      cmake --build build-soft -j"$jobs" --target core_tests cli_tests >/dev/null
      build-soft/tests/core_tests --gtest_brief=1
      build-soft/tests/cli_tests --gtest_brief=1
      ;;
    arm64)
      echo "-- arm64 under qemu"
      googletest_flags=()
      prefix="$(target_prefix arm64 env CMAKE_TOOLCHAIN_FILE="$root/tools/cross/aarch64-linux-gnu.cmake")"
      cmake -S . -B build-arm64 "${core_flags[@]}" -DCMAKE_TOOLCHAIN_FILE="$root/tools/cross/aarch64-linux-gnu.cmake" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CXX_FLAGS="-isystem $prefix/include" \
        >/dev/null
      cmake --build build-arm64 -j"$jobs" --target "${cross_targets[@]}" >/dev/null
      run=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
      "${run[@]}" build-arm64/tests/core_tests --gtest_brief=1
      cat >build-arm64/tirvalo-cli-qemu <<EOF
#!/bin/sh
exec ${run[*]} '$root/build-arm64/cli/tirvalo-cli' "\$@"
EOF
      chmod +x build-arm64/tirvalo-cli-qemu
      invocations_against "$root/build-arm64/tirvalo-cli-qemu"
      ;;
    wasm)
      echo "-- WebAssembly under node"
      # emcmake would run node with a flag that today's node refuses.
      emscripten=(env CMAKE_TOOLCHAIN_FILE="$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake")
      googletest_flags=(-Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions)
      prefix="$(target_prefix wasm "${emscripten[@]}")"
      # Emscripten catches no exception unless asked; the core throws its
      # errors. One file: this emscripten would fetch() a separate .wasm,
      # which node refuses for a path.
      "${emscripten[@]}" cmake -S . -B build-wasm "${core_flags[@]}" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_CXX_FLAGS="-isystem $prefix/include -fexceptions" \
        -DCMAKE_EXE_LINKER_FLAGS="-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1" >/dev/null
      cmake --build build-wasm -j"$jobs" --target "${cross_targets[@]}" >/dev/null
      node build-wasm/tests/core_tests.js --gtest_brief=1
      # node puts a writable /dev/null in place of a closed standard
      # output, which would hide a failed write: hold it on a read-only one,
      # as the native program does itself.
      cat >build-wasm/tirvalo-cli-node <<EOF
#!/bin/sh
if ! (exec 3>&1) 2>/dev/null; then exec node '$root/build-wasm/cli/tirvalo-cli.js' "\$@" 1</dev/null; fi
exec node '$root/build-wasm/cli/tirvalo-cli.js' "\$@"
EOF
      chmod +x build-wasm/tirvalo-cli-node
      invocations_against "$root/build-wasm/tirvalo-cli-node"
      ;;
    windows | windows-exe)
      echo "-- Windows under wine"
      toolchain="$root/tools/cross/x86_64-w64-mingw32.cmake"
      googletest_flags=()
      prefix="$(target_prefix windows env CMAKE_TOOLCHAIN_FILE="$toolchain")"
      cmake -S . -B build-windows "${core_flags[@]}" -DTIRVALO_SOFT_EXTENDED=ON -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CXX_FLAGS="-isystem $prefix/include" \
        >/dev/null
      cmake --build build-windows -j"$jobs" --target tirvalo-cli thread_texts >/dev/null
      # windows-exe: only the program, for tools/package.sh.
      if [ "$stage" = windows ]; then jobs="$jobs" bash tools/cross/windows.sh; fi
      ;;
    *)
      echo "unknown stage: $stage" >&2
      exit 2
      ;;
  esac
  echo "   $stage: $((SECONDS - start)) s"
done
