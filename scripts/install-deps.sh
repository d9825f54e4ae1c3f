#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need.
# Idempotent: when everything is present it prints nothing and touches nothing.
set -euo pipefail

packages=(
  # toolchain and test harness
  build-essential cmake ninja-build ccache pkg-config lld
  libgtest-dev libgmock-dev libbenchmark-dev
  # content generators and their checks
  python3
  # game data
  libsqlite3-dev libfmt-dev librapidxml-dev zlib1g-dev
  # engine, input, text
  libogre-1.12-dev ogre-1.12-tools libois-dev libfreetype-dev libzzip-dev
  fonts-dejavu-core fonts-liberation2
  # sound
  libopenal-dev libvorbis-dev vorbis-tools
  # embedded browser and the page scripts
  libwpewebkit-1.1-dev libwpebackend-fdo-1.0-dev libwayland-dev
  libjs-jquery libjs-jquery-datatables libjs-chart.js
  # desktop tools
  qtbase5-dev libqt5xml5
  # headless windows for tests
  xvfb xauth libgl1-mesa-dri libglu1-mesa-dev mesa-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}; run as root to install them" >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
