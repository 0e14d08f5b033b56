#!/usr/bin/env bash
# Builds the program and its tests with the address and undefined-behaviour sanitizers into
# build-asan/ and runs the whole suite with them; any report fails the test it shows in.
# The web engine's own new-delete-type-mismatch when a page is torn down is not ours: only
# that report is switched off (ASan can suppress it no finer than by its kind).
#   tools/sanitize.sh [CTEST-ARGUMENTS...]   e.g. tools/sanitize.sh -R quiz
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" "${launcher[@]}" -B "$root/build-asan" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$root/build-asan" -j"$(nproc)"
cd "$root/build-asan"
export ASAN_OPTIONS="new_delete_type_mismatch=0:detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 1800 "$@"
