#!/usr/bin/env bash
# Builds the program and starts it for one test: tools/run.sh 48101 (or 48103, 48104).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
cd "$root/build/program"
exec ./vexo-app "${1:-48101}"
