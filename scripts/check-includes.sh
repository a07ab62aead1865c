#!/usr/bin/env bash
# Checks that the program's folders stay on their floors: a folder of src/ includes only its own
# headers and those of the floors below it, the incident calculator and the analyses (one floor)
# never include each other, no two folders include each other in a cycle, and Qt is included
# only inside src/ui/. Prints each include that breaks a rule and fails when there is one.
# tests/, bench/ and tools/ may include anything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

# Lower numbers are lower floors; main.cpp stands above everything.
declare -A floor=([ui]=0 [shared]=1 [records]=2 [incident]=3 [analysis]=3 [app]=4 [main.cpp]=5)
declare -A arrows=()
failed=0

folder_of() {
  local path="$1"
  echo "${path%%/*}"
}

fail() {
  echo "check-includes: $*" >&2
  failed=1
}

while IFS= read -r file; do
  from="$(folder_of "$file")"
  if [ -z "${floor[$from]+set}" ]; then
    fail "src/$file: the folder '$from' has no floor; give it one in scripts/check-includes.sh"
    continue
  fi
  while IFS= read -r line; do
    target="${line#*\"}"
    target="${target%%\"*}"
    [ "$target" = "${target#*/}" ] && continue  # a header beside the file
    to="$(folder_of "$target")"
    [ "$to" = "$from" ] && continue
    if [ -z "${floor[$to]+set}" ]; then
      fail "src/$file includes \"$target\" from a folder with no floor"
    elif [ "${floor[$to]}" -eq "${floor[$from]}" ]; then
      fail "src/$file includes \"$target\": $from and $to stand on one floor and never include each other"
    elif [ "${floor[$to]}" -gt "${floor[$from]}" ]; then
      fail "src/$file includes \"$target\": $from may include only the floors below it"
    fi
    arrows["$from $to"]=1
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  if [ "$from" != ui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    fail "src/$file includes Qt, which only src/ui/ may"
  fi
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)

# The floors above already rule out a cycle; the walk keeps that true should the floors change.
declare -A state=()
visit() {
  local node="$1" arrow
  state[$node]=open
  for arrow in "${!arrows[@]}"; do
    [ "${arrow%% *}" = "$node" ] || continue
    local next="${arrow#* }"
    if [ "${state[$next]:-}" = open ]; then
      fail "the folders $node and $next include each other through a cycle"
    elif [ -z "${state[$next]:-}" ]; then
      visit "$next"
    fi
  done
  state[$node]=done
}
for node in "${!floor[@]}"; do
  [ -z "${state[$node]:-}" ] && visit "$node"
done

if [ "$failed" -ne 0 ]; then
  echo "check-includes: includes must run down: ui <- shared <- records <- incident, analysis <- app" >&2
  exit 1
fi
echo "check-includes: every include runs down"
