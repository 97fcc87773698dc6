#!/usr/bin/env bash
# Instructions per drawn line of the largest straight and circular designs
# (32,769 main-scale lines, 32,768 vernier lines), QUORVEL writing each file
# against bench/plain_lines.c writing the same lines with fprintf's "%.6f"
# (bound: 0.5). Whole static runs, callgrind with LD_BIND_NOW=1 and
# --toggle-collect=main: all of QUORVEL's run (the design, the plan, every
# line's place and the file's texts) over the lines it draws, against the
# C program's lines alone.
# usage: bench/lines.sh [BUILD]   (default: build-bench, made by the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [[ -z $build ]]; then
  cmake --workflow --preset bench >/dev/null
  build=build-bench
fi
program=$build/bench/quorvel_static
plain=$build/bench/plain_lines_static
# name | QUORVEL's answers and options | plain_lines' design
designs=(
  "straight|1 1 1/32767|straight"
  "circular|--unit deg --radius 2000 0.01 1 1/3276700|circular"
)
count() {  # COMMAND...
  LD_BIND_NOW=1 valgrind --tool=callgrind --toggle-collect=main --callgrind-out-file=/dev/null \
    "$@" </dev/null 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-9s %-5s %8s %14s %10s %14s %10s %7s\n' design file lines quorvel "per line" \
  "C program" "per line" ratio
for row in "${designs[@]}"; do
  name=${row%%|*}
  rest=${row#*|}
  read -r -a args <<<"${rest%%|*}"
  shape=${rest#*|}
  "$program" "${args[@]}" --table "$work/table.csv" --svg "$work/q.svg" </dev/null >/dev/null 2>&1
  lines=$(($(wc -l <"$work/table.csv") - 1))
  # The C program's lines are QUORVEL's, byte for byte.
  "$plain" svg "$shape" >"$work/c.svg"
  if ! grep '<line' "$work/q.svg" | head -n "$lines" | cmp -s - "$work/c.svg"; then
    echo "lines.sh: plain_lines $shape does not draw QUORVEL's lines" >&2
  fi
  for file in svg dxf csv; do
    option=--$file
    [[ $file == csv ]] && option=--table
    q=$(count "$program" "${args[@]}" "$option" /dev/null)
    c=$(count "$plain" "$file" "$shape")
    printf '%-9s %-5s %8d %14d %10.0f %14d %10.0f %7.2f\n' "$name" "$file" "$lines" "$q" \
      "$(echo "$q / $lines" | bc -l)" "$c" "$(echo "$c / $lines" | bc -l)" \
      "$(echo "$q / $c" | bc -l)"
  done
done
