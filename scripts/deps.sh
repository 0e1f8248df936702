#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs. A no-op when they are all present.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ lld ccache pkg-config git clang-format
  # Qt 6.4 and friends
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-httpserver-dev qt6-websockets-dev qt6-svg-dev
  libssl-dev libgl-dev libfontconfig-dev qt6-qpa-plugins qt6-image-formats-plugins
  # Qt's own texts in Turkish (context menus, the file dialog), shipped with the app
  qt6-translations-l10n
  # a fast JSON reader (header-only) for the longest answers
  rapidjson-dev
  # fonts shipped with the app
  fonts-roboto fonts-material-design-icons-iconfont
  # the colour emoji face the labels fall back to (the system's, not shipped)
  fonts-noto-color-emoji
  # Secret Service for the token store, and a display for screenshots
  dbus dbus-x11 gnome-keyring libsecret-tools xvfb xauth imagemagick
  # an accessibility bus for the screen-reader walk over the client
  at-spi2-core
  # the Windows host and services: mingw-w64, wine to test them, rsvg-convert for the icon
  g++-mingw-w64-x86-64-posix wine wine64 librsvg2-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
