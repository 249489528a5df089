#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing the
# editor need; does nothing when they are all present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev
  qt6-tools-dev qt6-l10n-tools # Linguist's CMake support, lupdate and lrelease
  libgtest-dev libicu-dev libbenchmark-dev
  fonts-ipafont-gothic xvfb xauth
  librsvg2-bin desktop-file-utils appstream shared-mime-info dpkg-dev lintian
  clang-14 libclang-rt-14-dev clang-format-14 valgrind
  bindfs
  adwaita-qt6 # a style the window tests run under too
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
