#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Vantrix
# needs. Safe to run again: packages already present are skipped, and apt is
# only touched when something is missing.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config ccache
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev lua5.4 python3 fp-compiler
  # the file types (with their Japanese names) that file dialogs list
  shared-mime-info
  # GUI toolkit and its widgets
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqscintilla2-qt6-dev qt6-charts-dev
  qt6-translations-l10n
  fonts-ipafont-gothic fonts-ipafont-mincho
  # speech read-out
  libespeak-ng-dev espeak-ng-data libpcaudio-dev
  # the command-line benchmark's reference calculator
  bc
  # locale collation (grid sorting, StrConv), ciphers, code pages, GIF, JavaScript
  libicu-dev libcrypto++-dev libuchardet-dev libgif-dev qt6-declarative-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
