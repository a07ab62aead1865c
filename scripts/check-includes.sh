#!/usr/bin/env bash
# Checks that the program's folders stay on their floors: a folder of src/ includes only its own
# headers and those of the floors below it, the incident calculator and the analyses (one floor)
# never include each other, no two folders or sub-folders include each other in a cycle (such as
# analysis/calc and analysis/pages), and Qt is included only inside src/ui/. Prints each include
# that breaks a rule and fails when there is one.
# tests/, bench/ and tools/ may include anything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

# Lower numbers are lower floors; main.cpp stands above everything.
declare -A floor=([ui]=0 [shared]=1 [records]=2 [incident]=3 [analysis]=3 [app]=4 [main.cpp]=5)
declare -A arrows=()  # "from to" between the folders and sub-folders files stand in
failed=0

folder_of() {
  local path="$1"
  echo "${path%%/*}"
}

# The folder or sub-folder a file stands in ("analysis/calc"); main.cpp stands in its own.
directory_of() {
  local path="$1"
  if [ "$path" = "${path%/*}" ]; then echo "$path"; else echo "${path%/*}"; fi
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
    fromDirectory="$(directory_of "$file")" toDirectory="$(directory_of "$target")"
    if [ "$fromDirectory" != "$toDirectory" ] && [ -z "${arrows["$fromDirectory $toDirectory"]+set}" ]; then
      arrows["$fromDirectory $toDirectory"]="src/$file includes \"$target\""
    fi
    to="$(folder_of "$target")"
    [ "$to" = "$from" ] && continue
    if [ -z "${floor[$to]+set}" ]; then
      fail "src/$file includes \"$target\" from a folder with no floor"
    elif [ "${floor[$to]}" -eq "${floor[$from]}" ]; then
      fail "src/$file includes \"$target\": $from and $to stand on one floor and never include each other"
    elif [ "${floor[$to]}" -gt "${floor[$from]}" ]; then
      fail "src/$file includes \"$target\": $from may include only the floors below it"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  if [ "$from" != ui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
    fail "src/$file includes Qt, which only src/ui/ may"
  fi
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)

# The floors rule out a cycle between top folders, but not between the sub-folders of one
# folder: walk every folder and sub-folder, and name the includes that close a cycle.
declare -A state=()
path=()
visit() {
  local node="$1" arrow
  state[$node]=open
  path+=("$node")
  for arrow in "${!arrows[@]}"; do
    [ "${arrow%% *}" = "$node" ] || continue
    local next="${arrow#* }"
    if [ "${state[$next]:-}" = open ]; then
      local cycle="" i start=0
      for i in "${!path[@]}"; do [ "${path[$i]}" = "$next" ] && start=$i; done
      for ((i = start; i < ${#path[@]}; i++)); do
        local to="$next"
        [ $((i + 1)) -lt ${#path[@]} ] && to="${path[$((i + 1))]}"
        cycle+=" ${path[$i]} -> $to (${arrows["${path[$i]} $to"]});"
      done
      fail "folders include each other in a cycle:$cycle"
    elif [ -z "${state[$next]:-}" ]; then
      visit "$next"
    fi
  done
  unset 'path[${#path[@]}-1]'
  state[$node]=done
}
for arrow in "${!arrows[@]}"; do
  node="${arrow%% *}"
  [ -z "${state[$node]:-}" ] && visit "$node"
done

if [ "$failed" -ne 0 ]; then
  echo "check-includes: includes must run down: ui <- shared <- records <- incident, analysis <- app" >&2
  exit 1
fi
echo "check-includes: every include runs down"
