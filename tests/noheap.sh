#!/usr/bin/env bash
# A whole run takes no memory from the heap: valgrind counts the allocations
# of runs fed from a file, writing into a pipe.
set -u
bin=$1
dialogues=$2
command -v valgrind >/dev/null || { echo "valgrind is not installed: skipped"; exit 77; }
case "$bin" in *.exe) echo "valgrind cannot run a Windows program: skipped"; exit 77 ;; esac
status=0
for name in all-defaults fraction-entry odd-answers not-an-integer end-of-input caliper-inch; do
  log=$(mktemp)
  valgrind --tool=memcheck --log-file="$log" "$bin" <"$dialogues/$name.in" | cat >/dev/null
  usage=$(grep -o 'total heap usage: .*' "$log")
  if [ -z "$usage" ] && grep -q 'Fatal error at startup' "$log"; then
    # A 32-bit program on a 64-bit machine needs the 32-bit libc6-dbg.
    echo "valgrind cannot start this program here (for 32 bits: libc6-dbg:i386): skipped"
    rm -f "$log"
    exit 77
  fi
  rm -f "$log"
  case "$usage" in
    "total heap usage: 0 allocs"*) echo "$name: $usage" ;;
    *) echo "FAIL $name: ${usage:-no valgrind summary}"; status=1 ;;
  esac
done

# allocs PROGRAM-ARGS...: the allocation count of one run with no input.
allocs() {
  local log
  log=$(mktemp)
  valgrind --tool=memcheck --log-file="$log" "$bin" "$@" </dev/null | cat >/dev/null
  grep -o 'total heap usage: [0-9,]* allocs' "$log" | tr -dc '0-9'
  rm -f "$log"
}
# Answers as arguments, and the JSON object, take nothing either.
for args in "10 10 0.02" "--json 1 6 1/24 0.8333"; do
  # shellcheck disable=SC2086
  n=$(allocs $args)
  [ "$n" = 0 ] && echo "$args: 0 allocs" || { echo "FAIL $args: ${n:-no} allocs"; status=1; }
done
# A drawing opens its files (the C library takes two blocks for each), and
# takes nothing that grows with the count: the largest design, 32,767
# vernier lines, as much as a design of ten.
files=$(mktemp -d)
outs=(--table "$files/t" --svg "$files/s" --dxf "$files/d" --pdf "$files/p")
small=$(allocs "${outs[@]}" 1 10 0.01)
large=$(allocs "${outs[@]}" 1 1 1/32767)
# Parts to cut, straight and round, the same; the engraving font's texts,
# drawn from tables as the lines are; a PDF tiled over sheets keeps its
# pages' offsets on the stack.
parts=$(allocs --parts --length 150 "${outs[@]}" 10 10 0.02)
dial=$(allocs --unit deg --radius 40 --parts "${outs[@]}" 1 1 1/12 23)
stroked=$(allocs --text strokes "${outs[@]}" 1 1 1/32767)
tiled=$(allocs --pdf "$files/p" --page a4 10 10 0.004)
# Set at a reading, enlarged; a worksheet of 100 drawings and its key (two
# files, fewer than the four above).
set=$(allocs --at 23.48 --scale 2 "${outs[@]}" 10 10 0.02)
quiz=$(allocs --quiz 100 --seed 1 --svg "$files/s" --key "$files/k" 10 10 0.02)
rm -rf "$files"
if [ -n "$small" ] && [ "$small" = "$large" ] && [ "$small" = "$parts" ] && [ "$small" = "$dial" ] \
  && [ "$small" = "$stroked" ] && [ "$small" = "$set" ] && [ -n "$quiz" ] && [ "$quiz" -le "$small" ] \
  && [ "$small" -le 8 ] && [ "${tiled:-9}" -le 2 ]; then
  echo "drawings: $small allocs for 10 vernier lines and for 32,767, parts, in either text, set"
else
  echo "FAIL drawings: ${small:-no} allocs for 10 vernier lines, ${large:-no} for 32,767," \
    "${parts:-no} straight parts, ${dial:-no} round, ${stroked:-no} in strokes, ${tiled:-no} tiled"
  status=1
fi
exit $status
