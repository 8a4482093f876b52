#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (60 by default), starting from the seeds in tests/fuzz/corpus.
# Any finding fails the run and is left as crash-* in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash tools/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DTIRVALO_BUILD_FUZZ=ON
mkdir -p build-fuzz/findings
# The targets are the ones tests/fuzz/CMakeLists.txt builds.
for exe in build-fuzz/tests/fuzz/*_fuzz; do
  target=$(basename "$exe" _fuzz)
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  log="build-fuzz/findings/$target.log"
  if ! "$exe" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix=build-fuzz/findings/ "$work" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz target $target found a fault"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  echo "fuzz $target: $runs runs in ${seconds}s, no findings"
done
