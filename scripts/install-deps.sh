#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only when one is missing.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libsqlite3-dev libpng-dev zlib1g-dev
  libjpeg-dev libgtest-dev fonts-liberation2 fonts-crosextra-carlito fonts-dejavu-core
  fonts-roboto-slab poppler-utils sqlite3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
