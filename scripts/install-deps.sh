#!/usr/bin/env bash
# Installs the Debian 12 packages of the whole stack, only those that are missing.
# Used by both commands of the README (run and test) and by CI.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build ccache pkg-config mold lld
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # independent readers of the spreadsheets the build and the exports write
  python3-xlrd python3-openpyxl
  # an independent reader of the old DBF tables the converter writes
  python3-dbf
  # an independent reader of the RTF the program writes
  unrtf
  # independent readers of the PDF files the old reports print and export
  poppler-utils
  # windows, printing, XML, PDF viewing, serial ports; the system's font configuration
  qt6-base-dev qt6-base-dev-tools qt6-pdf-dev qt6-serialport-dev libqt6svg6 libfontconfig-dev
  # Qt's own dialogs in Spanish and Catalan
  qt6-translations-l10n
  # database engines
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libmariadb-dev mariadb-server mariadb-client
  libsqlite3-dev
  # archives, compression, network, TLS
  libzip-dev zlib1g-dev libcurl4-openssl-dev libssl-dev
  # mail messages that carry backup archives (MIME parts, encoded headers)
  libgmime-3.0-dev
  # reports, spreadsheets, spelling, stack traces
  libzint-dev libfreexl-dev libxlsxwriter-dev libhunspell-dev hunspell-es hunspell-ca
  libboost-stacktrace-dev
  # services: CD burning (xorriso reads the burnt images back in the tests), PDF splicing, old metafiles, help archives, drives, printers
  libburn-dev libisofs-dev xorriso libqpdf-dev libwmf-dev libchm-dev fp-utils libudev-dev libcups2-dev
  # reading back the barcodes that report tests print
  libzbar-dev
  # offscreen/X tests of windows
  xvfb xauth
  # the program's display connection state, when it breaks
  libxcb1-dev
  # the lock keys read and set on an X display (XKB)
  libx11-dev
  # the hand-run road under a real window manager (scripts/road-xvfb.sh): openbox places and
  # focuses the windows as a desktop does, xdotool types and clicks
  openbox xdotool
  # installed faces that stand in for the program's private fonts (Liberation Sans and Mono)
  fonts-liberation2 fonts-dejavu-core
  # the standard PostScript faces that libwmf draws a metafile's texts with (it draws nothing without them)
  fonts-urw-base35
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Package scripts must not start system services (the tests start their own private servers).
policy=/usr/sbin/policy-rc.d
created_policy=0
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod +x "$policy"
  created_policy=1
fi
trap '[ $created_policy -eq 1 ] && $SUDO rm -f "$policy"' EXIT
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
