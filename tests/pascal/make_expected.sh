#!/bin/sh
# Regenerates the expected output of every test program with Free Pascal in
# Delphi mode. Usage: tests/pascal/make_expected.sh [program.pas...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $# -gt 0 ] || set -- "$here"/programs/*.pas
for src in "$@"; do
  name=$(basename "$src" .pas)
  cp "$src" "$work/$name.pas"
  (cd "$work" && fpc -Mdelphi -O1 "$name.pas" > "$work/$name.log" 2>&1) || { cat "$work/$name.log"; exit 1; }
  "$work/$name" > "$here/programs/$name.out"
done
