#!/usr/bin/env bash
# Installs the Debian packages Calverdon needs, for one of two purposes:
#   program  building and running the program (`make run`)
#   test     that, and the tests, benchmarks, sanitizer and fuzz builds (`make test`; the
#            default)
# Does nothing when every package is already present. With --list it only prints the packages
# the purpose needs and those of them that are missing, and installs nothing.
# Usage: scripts/install-deps.sh [program|test] [--list]
set -euo pipefail

purpose=test
list_only=false
for arg in "$@"; do
  case "$arg" in
    program | test) purpose=$arg ;;
    --list) list_only=true ;;
    *) echo "usage: $0 [program|test] [--list]" >&2; exit 2 ;;
  esac
done

program_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libqt6sql6-sqlite  # qt6-base-dev also holds the Qt SQL headers
  libngspice0-dev ngspice  # the simulator in the process and as a program
  fonts-dejavu-core fonts-liberation2  # the window's fonts and the datasheets'
  xdg-utils  # xdg-open: the desktop's viewer for the datasheets
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev  # the sanitizer build and the fuzz targets
  llvm  # llvm-symbolizer: the sanitizers' reports name functions and lines
  xvfb xauth  # xvfb-run: the program on a virtual display
  poppler-utils  # pdftoppm: the printing tests look at the printed page
)

packages=("${program_packages[@]}")
[ "$purpose" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if $list_only; then
  echo "$purpose needs: ${packages[*]}"
  echo "missing: ${missing[*]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
"${SUDO[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
