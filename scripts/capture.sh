#!/usr/bin/env bash
# Captures a picture of every page of every tool (a new record and each worked example) and the
# data file's rows once the worked examples are saved, from the real program running offscreen on
# a 1280 x 800 screen at 96 dots per inch (tools/capture.cpp), into FOLDER.
#   scripts/capture.sh FOLDER            capture
#   scripts/capture.sh FOLDER BEFORE     capture, then compare with an earlier capture byte by byte
# A change meant to leave behaviour alone captures before and after it and compares the two.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?usage: scripts/capture.sh FOLDER [EARLIER-FOLDER]}"
build="$root/build/capture"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tarnwick_capture -j"$(nproc)" >/dev/null
config="$(mktemp --suffix=.json)"
trap 'rm -f "$config"' EXIT
cat >"$config" <<'JSON'
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
rm -rf "$out"
QT_QPA_PLATFORM="offscreen:configfile=$config" "$build/tarnwick_capture" "$out"
if [ $# -ge 2 ]; then
  diff -r "$2" "$out" && echo "capture: $(ls "$out" | wc -l) files, all the same as in $2"
fi
