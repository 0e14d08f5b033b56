#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the package build need (as root),
# or names them. Further package names on the command line are installed as well
# (tools/check_package.sh asks for lintian this way).
set -euo pipefail
packages=(cmake make g++ pkg-config qt6-base-dev qt6-webengine-dev qt6-webchannel-dev libgl-dev
          libgtest-dev libx11-dev libxss-dev fonts-dejavu-core fonts-liberation2
          fp-utils desktop-file-utils xdg-utils appstream appstream-compose
          dpkg-dev file xvfb dbus at-spi2-core python3-pyatspi "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root (sudo apt-get install ${missing[*]}) and run this command again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
