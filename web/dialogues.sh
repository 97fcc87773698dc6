#!/usr/bin/env bash
# The dialogues' golden transcripts, typed at the WebAssembly program under
# Node: each NAME.in given as standard input must give NAME.out to the byte,
# as it does to the native program.
#
#   dialogues.sh DIALOGUES NODE CLI_JS MODULE
set -u
cases=$1
shift
status=0
checked=0
for answers in "$cases"/*.in; do
  "$@" <"$answers" | cmp -s - "${answers%.in}.out" ||
    { echo "FAIL: $(basename "$answers"): another transcript"; status=1; }
  checked=$((checked + 1))
done
[ "$checked" -ge 10 ] || { echo "FAIL: only $checked dialogues"; status=1; }
[ $status = 0 ] && echo "dialogues: $checked ok"
exit $status
