#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the package build need (as root),
# or names them. Further package names on the command line are installed as well
# (tools/check_package.sh asks for lintian this way). clang and its sanitizer runtimes (the
# fuzz harnesses, tools/sanitize.sh) are installed as root too; without them the rest still
# builds, and tools/test.sh leaves the fuzz harnesses out.
set -euo pipefail
packages=(cmake make g++ pkg-config qt6-base-dev qt6-webengine-dev qt6-webchannel-dev qt6-charts-dev libgl-dev
          libgtest-dev libx11-dev libxss-dev fonts-dejavu-core fonts-liberation2 poppler-utils
          fp-utils desktop-file-utils xdg-utils appstream appstream-compose
          dpkg-dev file man-db manpages groff xvfb dbus at-spi2-core python3-pyatspi python3-gi "$@")
wanted=(clang-14 libclang-rt-14-dev)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root (sudo apt-get install ${missing[*]}) and run this command again." >&2
  exit 1
fi
for p in "${wanted[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
