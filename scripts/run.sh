#!/usr/bin/env bash
# Installs what is missing, builds Vantrix (release) and starts it.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target vantrix
exec build/release/vantrix "$@"
