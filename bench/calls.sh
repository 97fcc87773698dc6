#!/usr/bin/env bash
# The kit's calls against printf, in instructions a call (callgrind, the
# release build of the bench preset), as ratios: the bound is 1.0 for each.
# usage: bench/calls.sh [BUILD]   (default: build-bench, made by the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [[ -z $build ]]; then
  cmake --workflow --preset bench >/dev/null
  build=build-bench
fi
calls=20000
per_call() {
  local n
  n=$(LD_BIND_NOW=1 valgrind --tool=callgrind --toggle-collect=run_case \
    --callgrind-out-file=/dev/null "$build/bench/kit_calls" "$1" "$calls" 2>&1 |
    sed -n 's/.*Collected : //p')
  echo $((n / calls))
}
printf '%-34s %8s %8s %6s\n' "call" "kit" "printf" "ratio"
row() {  # TITLE KIT-CASE PRINTF-CASE
  local a b
  a=$(per_call "$2")
  b=$(per_call "$3")
  printf '%-34s %8s %8s %6.2f\n' "$1" "$a" "$b" "$(echo "$a / $b" | bc -l)"
}
row 'vpr "%le" / printf "%e"' 0 1
row 'vpr "d" (grouped) / printf "%d"' 2 3
row 'vpr "ld" (grouped) / printf "%ld"' 4 5
