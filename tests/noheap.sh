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
exit $status
