#!/usr/bin/env bash
# Builds the program and starts it for one test: tools/run.sh 48101 (or 48103, 48104).
# The student's files go to build/student, as an installed program keeps them apart
# from its program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
mkdir -p "$root/build/student"
cd "$root/build/student"
exec "$root/build/program/vexo-app" "${1:-48101}"
