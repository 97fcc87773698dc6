#!/usr/bin/env bash
# The instructions of whole static runs (callgrind, main inclusive: the
# program's own work, not its start) for the default run and a table of the
# costliest answers and options, each as a multiple of the default run
# (bound: 3), then the cost of an answer line per byte read (bound: 0.5).
# usage: bench/worst.sh [BUILD]   (default: build-bench, made by the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [[ -z $build ]]; then
  cmake --workflow --preset bench >/dev/null
  build=build-bench
fi
program=$build/bench/quorvel_static
# name | arguments | answers, one a line (an empty standard input takes every default)
inputs=(
  "the default run||"
  "1e-385 / 1 / 1e-385||1e-385\n1\n1e-385\n"
  "a 32-character decimal||0.333333333333333333333333333333\n"
  "a 79-character decimal||0.12345678901234567890123456789012345678901234567890123456789012345678901234567\n"
  "long fractions||123456789012345678901234567890123456789/987654321098765432109876543210987654321\n1\n1/98765432109876543210987654321098765432109876543210987654321098765432109876543\n"
  "1e19 / 1 / 1e-19||1e19\n1\n1e-19\n"
  "59/3 / 60 / 1/180||59/3\n60\n1/180\n"
  "1 / 32767 / 1/1073676289||1\n32767\n1/1073676289\n"
  "--json|--json|"
  "--json 1 3 1/9|--json 1 3 1/9|"
  "1e300 1 1e296|1e300 1 1e296|"
  "--json 1e300 1 1e296|--json 1e300 1 1e296|"
  "--json 1e-300 1 1e-304|--json 1e-300 1 1e-304|"
  "--json 0 1 0 (zeros)|--json 0 1 0|"
  "a 32,767-line circle, no file|--unit deg --radius 100 --line-width 0.005 0.01 1 1/3276700|"
)
count() {  # ARGS STDIN-FILE
  local args=()
  read -r -a args <<<"$1"
  LD_BIND_NOW=1 valgrind --tool=callgrind --toggle-collect=main --callgrind-out-file=/dev/null \
    "$program" "${args[@]}" <"$2" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
answers=$(mktemp)
trap 'rm -f "$answers"' EXIT
: >"$answers"
base=$(count "" "$answers")
printf '%-28s %12s %9s\n' "input" "instructions" "x default"
for row in "${inputs[@]}"; do
  name=${row%%|*}
  rest=${row#*|}
  printf '%b' "${rest#*|}" >"$answers"
  n=$(count "${rest%%|*}" "$answers")
  printf '%-28s %12s %9.2f\n' "$name" "$n" "$(echo "$n / $base" | bc -l)"
done
# An answer line of 1 MiB (the longest taken) against one of a byte: what
# each byte read costs.
printf '7\n' >"$answers"
short=$(count "" "$answers")
head -c 1048576 /dev/zero | tr '\0' '7' >"$answers"
printf '\n' >>"$answers"
long=$(count "" "$answers")
printf '%-28s %12s %9.3f per byte\n' "a 1 MiB answer line" "$long" \
  "$(echo "($long - $short) / 1048575" | bc -l)"
