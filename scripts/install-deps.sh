#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only when one is missing.
set -euo pipefail
# The real-input test runs the program on an X server of its own (xvfb) under a window manager
# (openbox), types with xdotool and reads the fields back over a session bus as a screen reader
# does (dbus-daemon, at-spi2-core).
packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libsqlite3-dev libpng-dev zlib1g-dev
  libjpeg-dev libgtest-dev fonts-liberation2 fonts-crosextra-carlito fonts-dejavu-core
  fonts-roboto-slab poppler-utils sqlite3 locales clang-format xvfb openbox xdotool dbus-daemon
  at-spi2-core)
missing=()
# A locale with a decimal comma lets the tests show that the program's numbers ignore it.
comma_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ] || return 0
  [ "$(id -u)" -eq 0 ] && localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
}
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  comma_locale
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
comma_locale
