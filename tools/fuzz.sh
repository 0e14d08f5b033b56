#!/usr/bin/env bash
# Builds the libFuzzer harnesses (tests/fuzz) with clang into build-fuzz/ and runs each for
# SECONDS (default 60) on its seed corpus; what a run finds is kept in
# build-fuzz/tests/fuzz/corpus/, inputs that break a harness in build-fuzz/tests/fuzz/crashes/.
#   tools/fuzz.sh [SECONDS] [HARNESS...]    e.g. tools/fuzz.sh 600 results_file history
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/tools/deps.sh"
# Optimised lightly, with line tables for the sanitizers' reports: quick to build for CI.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" "${launcher[@]}" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++-14 -DVEXO_FUZZ=ON -DBUILD_TESTING=OFF \
      -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DVEXO_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target vexo_fuzzers
cd "$root/build-fuzz"
if [ $# -eq 0 ]; then
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -R '^fuzz\.'
else
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -R "^fuzz\.($(IFS='|'; echo "$*"))\$"
fi
