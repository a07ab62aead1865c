#!/usr/bin/env bash
# Makes docs/home.png, the README's picture of the home page, docs/incident-step.png, the
# incident calculator on Step 2 of its cashier worked incident, and docs/analysis-step.png, the
# before and after analysis on Step 2 of its worked example, from the real program running
# offscreen on a 1280 x 800 screen at 96 dots per inch. Run it again after the look changes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/screenshot"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tarnwick_screenshot -j"$(nproc)"
config="$(mktemp --suffix=.json)"
trap 'rm -f "$config"' EXIT
cat >"$config" <<'JSON'
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
mkdir -p "$root/docs"
QT_QPA_PLATFORM="offscreen:configfile=$config" "$build/tarnwick_screenshot" "$root/docs/home.png" "$@"
echo "wrote $root/docs/home.png"
QT_QPA_PLATFORM="offscreen:configfile=$config" "$build/tarnwick_screenshot" \
  "$root/docs/incident-step.png" 2 1 2
echo "wrote $root/docs/incident-step.png"
QT_QPA_PLATFORM="offscreen:configfile=$config" "$build/tarnwick_screenshot" \
  "$root/docs/analysis-step.png" 1 1 2 1
echo "wrote $root/docs/analysis-step.png"
