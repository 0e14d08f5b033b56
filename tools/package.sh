#!/usr/bin/env bash
# tools/package.sh [BUILD_DIR]: builds the Debian package vexo_<version>_<arch>.deb in
# BUILD_DIR (default build-deb).
#
# A package build: Release, without the test suite (-DBUILD_TESTING=OFF; tools/test.sh
# builds and runs it), with Debian's build and hardening flags (-DVEXO_PACKAGE_BUILD=ON),
# and every recorded time taken from the changelog (SOURCE_DATE_EPOCH), so that the same
# commit always makes the same package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-deb}")
"$root/tools/deps.sh"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/install/desktop/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
# Files the build copies keep their permissions; a checkout's umask must not show in the package.
umask 022
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVEXO_PACKAGE_BUILD=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/vexo_*.deb
