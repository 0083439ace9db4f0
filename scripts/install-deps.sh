#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang-tidy
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  # The voice process's engines: speech-dispatcher through its client
  # library, flite through its own, played through PulseAudio.
  libspeechd-dev flite1-dev speech-dispatcher speech-dispatcher-espeak-ng
  libxcb-keysyms1-dev libxkbcommon-dev
  libxcb-damage0-dev
  qt6-qpa-plugins libqt6svg6
  fonts-urw-base35 fonts-liberation2 fonts-droid-fallback
  xvfb xauth xdotool x11-utils imagemagick
  # The screen reader's view of the running program: a session bus of the
  # test's own and the accessibility bus launched on it.
  dbus-daemon at-spi2-core
  poppler-utils
  valgrind
  pulseaudio pulseaudio-utils libpulse-dev
  # What every desktop has: the suite must pass with the desktop's opener present.
  xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
