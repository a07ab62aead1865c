#!/usr/bin/env bash
# Checks that every C++ file of the program, its tests, the benchmark and the tools is formatted
# as .clang-format says; prints what differs and fails when a file is not. `clang-format -i FILE`
# formats a file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above differ from .clang-format; run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted as .clang-format says"
