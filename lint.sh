#!/usr/bin/env bash
# The code's formatting (.clang-format) and its clang-tidy checks (.clang-tidy,
# which says which), file by file in parallel. Uses the default build's
# compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")"
# A check that cannot run has not passed.
missing=()
for tool in clang-format clang-tidy; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "lint: not checked: ${missing[*]} not installed (Debian: apt install ${missing[*]})" >&2
  exit 1
fi
clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h' '*.c')
[ -f build/compile_commands.json ] || cmake --preset default >/dev/null
# The benchmarks' loop idiom reads as a dead store to the analyser: not checked.
# Only the sources this build compiles: another platform's (the Windows
# console's) have no compile command here, and clang-tidy would guess one
# from a neighbour's.
found=$(git ls-files 'typed/*.cpp' 'exact/*.cpp' 'design/*.cpp' 'console/*.cpp' 'cli/*.cpp' 'draw/*.cpp' 'fuzz/*.cpp' 'tests/*.cpp' \
  | while read -r f; do grep -qF "\"$PWD/$f\"" build/compile_commands.json && echo "$f"; done \
  | xargs -P "$(nproc)" -n 1 clang-tidy -p build --quiet 2>/dev/null | grep -E '(warning|error):' || true)
if [ -n "$found" ]; then
  printf '%s\n' "$found"
  echo "lint: clang-tidy found the above"
  exit 1
fi
echo "lint: clean"
