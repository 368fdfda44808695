#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, but
# only those that are missing, so that a set-up machine starts at once. The
# real-window journey runs the game in a virtual X server (xvfb), reads its
# screen through Xlib (libx11-dev, which SDL's own headers pull in too) and
# moves its pointer through the XTEST extension's library (libxtst6); the
# server draws the game's error message in a font of xfonts-75dpi.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont libpng-dev
  clang libclang-rt-dev
  xvfb libx11-dev libxtst6 xfonts-75dpi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
