#!/bin/sh
# Byte code of every test and benchmark program, for refactorings of the
# compiler that must not change it. Usage:
#   tests/pascal/bytecode_check.sh BUILD_DIR save   (before the change)
#   tests/pascal/bytecode_check.sh BUILD_DIR check  (after: fails on a difference)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
dump="$1/tests/pascal/pascal_bytecode_dump"
saved="$1/bytecode.saved"
"$dump" "$root"/tests/pascal/programs/*.pas "$root"/bench/pascal/programs/*.pas > "$1/bytecode.now"
case "$2" in
  save) mv "$1/bytecode.now" "$saved" ;;
  check) cmp -s "$saved" "$1/bytecode.now" || { diff "$saved" "$1/bytecode.now" | head -40; exit 1; } ;;
esac
