#!/usr/bin/env bash
# The Windows stage of tools/cross.sh, once build-windows is built: what the
# .exe imports, then the command line's invocation tests (this machine's soft
# build) against it under wine, every output byte and exit code compared with
# this machine's program, and the core's texts from a thread of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
jobs="${jobs:-2}"
exe="$root/build-windows/cli/tirvalo-cli.exe"
objdump=x86_64-w64-mingw32-objdump

# Static and stripped: only the system's own DLLs, no symbols.
while read -r dll; do
  case "${dll,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | ole32.dll) ;;
    *)
      echo "tirvalo-cli.exe imports $dll"
      exit 1
      ;;
  esac
done < <("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
if "$objdump" -h "$exe" | grep -q '\.debug'; then
  echo "tirvalo-cli.exe is not stripped"
  exit 1
fi
echo "   tirvalo-cli.exe: $(stat -c %s "$exe") bytes, imports $("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')"

# A prefix of the build's own for each lane of tests: wine writes the Unix
# locale of each program it starts into the prefix's regional settings, so
# programs under other locales side by side would change each other's
# decimal symbol.
export WINEDEBUG=-all
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
prefix_of() { echo "$root/build-windows/wine-$1"; }
for lane in $(seq 1 "$jobs"); do
  (
    export WINEPREFIX="$(prefix_of "$lane")"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot --init >"$root/build-windows/wineboot-$lane.log" 2>&1
    fi
  ) &
done
wait

# wine turns Unix arguments into Windows ones by the Unix locale's charset:
# under C it would lose the Cyrillic before the program saw it. The program
# reads C.UTF-8 as it reads C.
cat >build-windows/tirvalo-cli-wine <<WRAPPER
#!/bin/sh
case "\${LC_ALL:-}" in C | POSIX) LC_ALL=C.UTF-8 ;; esac
WINEPREFIX="\${WINEPREFIX:-$(prefix_of 1)}" WINEDEBUG=-all LC_ALL="\$LC_ALL" exec '$wine' '$exe' "\$@"
WRAPPER
chmod +x build-windows/tirvalo-cli-wine

cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVALO_BUILD_UI=OFF -DTIRVALO_BUILD_BENCH=OFF \
  -DTIRVALO_SOFT_EXTENDED=ON >/dev/null
tests=(cli_tests planning_cli_tests cli_arguments_files_tests)
cmake --build build-soft -j"$jobs" --target "${tests[@]}" thread_texts >/dev/null

# The test programs in $jobs lanes side by side, each lane with its prefix
# and a server that outlives each run by a while: wine is slow, and starting
# a server costs seconds.
start=$SECONDS
rm -f build-windows/failed
pids=()
for lane in $(seq 1 "$jobs"); do
  (
    export WINEPREFIX="$(prefix_of "$lane")"
    # One running already for this prefix serves as well.
    "$wineserver" -p30 2>/dev/null || true
    for ((i = lane - 1; i < ${#tests[@]}; i += jobs)); do
      t="${tests[$i]}"
      TIRVALO_CLI_UNDER_TEST="$root/build-windows/tirvalo-cli-wine" TIRVALO_CLI_SAME_BYTES=1 \
        "build-soft/tests/$t" --gtest_brief=1 >"build-windows/$t.log" 2>&1 || echo "$t" >>"build-windows/failed"
    done
  ) &
  pids+=($!)
done
wait "${pids[@]}"
for t in "${tests[@]}"; do
  echo "   $t under wine:"
  cat "build-windows/$t.log"
done
[ ! -f build-windows/failed ]
echo "   the invocation tests under wine: $((SECONDS - start)) s"

export WINEPREFIX="$(prefix_of 1)"
"$wine" build-windows/tests/thread_texts.exe >build-windows/thread_texts.out 2>build-windows/thread_texts.err || {
  cat build-windows/thread_texts.err
  exit 1
}
build-soft/tests/thread_texts >build-soft/thread_texts.out
cmp build-windows/thread_texts.out build-soft/thread_texts.out
echo "   thread_texts: $(wc -l <build-windows/thread_texts.out) texts from a thread of their own the same as the main" \
  "thread's and this machine's ($(cat build-windows/thread_texts.err))"
