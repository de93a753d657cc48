#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
#   install-deps.sh [fuzz]
# With "fuzz", also clang and its runtime libraries with libFuzzer and the sanitizers.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libsqlite3-dev sqlite3 libshp-dev fonts-liberation2
          libgl-dev libbenchmark-dev xvfb xauth desktop-file-utils appstream
          poppler-utils qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
          libpq-dev postgresql-15)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
