#!/usr/bin/env bash
# Builds everything and runs every test headless; then, where clang is installed, runs each
# fuzz harness for a few seconds on its seed corpus (tools/fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600
if command -v clang++-14 >/dev/null \
   && dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  started=$(date +%s)
  "$root/tools/fuzz.sh" 5
  echo "The fuzz step took $(( $(date +%s) - started )) s."
else
  echo "clang-14 or libclang-rt-14-dev is not installed: the fuzz harnesses were not run (tools/deps.sh installs them as root)."
fi
