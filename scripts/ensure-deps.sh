#!/usr/bin/env bash
# Installs what building, running and testing need, and only what is missing.
# Usage: ensure-deps.sh [run|test]   (test also brings the tools the tests drive)
set -euo pipefail

want=${1:-test}
run_packages=(
  cmake make g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 xvfb xauth x11-utils imagemagick
  libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
  gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386 gstreamer1.0-libav:i386
  zip nsis fonts-wine
)
# gcc and the 32-bit C library build the stand-in Xinerama of the monitor tests.
test_packages=(googletest xdotool x11-apps python3 lame sox ffmpeg fonts-ipafont-gothic gcc libc6:i386)

packages=("${run_packages[@]}")
[ "$want" = test ] && packages+=("${test_packages[@]}")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
