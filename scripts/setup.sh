#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Sorvane needs.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libxcb1-dev
  libtbb-dev nlohmann-json3-dev libssl-dev libplist-dev
  libgtest-dev googletest
  bootstrap-icons fonts-inter fonts-dejavu-core qt6-image-formats-plugins
  clang-format
  desktop-file-utils appstream libglib2.0-bin
  xvfb xauth
  gdu jdupes rmlint time
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
