#!/usr/bin/env bash
# tools/check_package.sh [BUILD_DIR]: builds the Debian package (tools/package.sh) and
# checks it with lintian, pedantic: passes when lintian reports no error, warning or
# hardening tag. Installs lintian through tools/deps.sh. Run by hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh" lintian
deb=$("$root/tools/package.sh" "${1:-$root/build-deb}" | tail -n 1)
report=$(lintian --pedantic --info --display-experimental --tag-display-limit 0 "$deb" 2>&1 || true)
echo "$report"
if echo "$report" | grep -Eq '^[EW]: |hardening'; then
  echo "lintian: $deb has errors, warnings or hardening tags" >&2
  exit 1
fi
echo "lintian: $deb is clean of errors, warnings and hardening tags"
