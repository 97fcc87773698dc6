#!/usr/bin/env bash
# Input that cannot be read ends there: the questions left take their
# defaults as at the end of input, so standard output is the transcript of
# the answers read before it, standard error names what happened, and the
# status is 1. A line of exactly 1 MiB is still an answer.
#
#   unreadable_input.sh DIALOGUES [EMULATOR...] PROGRAM
#
# Under wine (QUORVEL_WINDOWS set) only the long lines are tried: what a
# folder or a closed descriptor gives a Windows program is wine's own.
set -u
dialogues=$1
shift
bin=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
mib=1048576

# Inputs made here, piped in.
over_by_one() { head -c $((mib + 1)) /dev/zero; }
after_an_answer() {
  printf '2\n'
  head -c $((2 * mib)) /dev/zero | tr '\0' x
}
exactly_one_mib() { head -c $mib /dev/zero; }
one_mib_and_crlf() {
  head -c $mib /dev/zero
  printf '\r\n2\n'
}

# The scenario, the input (a redirection, or one of the makers above), the
# answers read before the input ends (a printf format), the status, and the
# line on standard error.
cases=(
  "a folder#<.##1#quorvel: cannot read standard input: Is a directory"
  "a closed descriptor#<&-##1#quorvel: cannot read standard input: Bad file descriptor"
  "an endless line#</dev/zero##1#quorvel: an answer line is longer than 1 MiB"
  "one byte over 1 MiB#over_by_one##1#quorvel: an answer line is longer than 1 MiB"
  "a long line after an answer#after_an_answer#2\n#1#quorvel: an answer line is longer than 1 MiB"
  "exactly 1 MiB is an answer#exactly_one_mib#\n#0#"
  "1 MiB and a CR LF end#one_mib_and_crlf#\n2\n#0#"
)
if [ -n "${QUORVEL_WINDOWS:-}" ]; then
  cases=("${cases[@]:2}")
fi
for row in "${cases[@]}"; do
  IFS='#' read -r scenario input before want_code want_err <<<"$row"
  # The transcript of those answers alone, read to their end.
  # shellcheck disable=SC2059
  printf "$before" | "${bin[@]}" >"$tmp/want" 2>/dev/null
  case $input in
    '<'*) eval "timeout 60 \"\${bin[@]}\" $input" >"$tmp/out" 2>"$tmp/err" ;;
    *) "$input" | timeout 60 "${bin[@]}" >"$tmp/out" 2>"$tmp/err" ;;
  esac
  code=$?
  [ "$code" = "$want_code" ] || fail "$scenario: status $code, not $want_code"
  [ "$(tr -d '\r' <"$tmp/err")" = "$want_err" ] || fail "$scenario: said: $(head -c 200 "$tmp/err")"
  cmp -s <(tr -d '\r' <"$tmp/out") <(tr -d '\r' <"$tmp/want") \
    || fail "$scenario: not the transcript of '$before'"
done
# With no answer read, that is the transcript of no input at all.
cmp -s <(printf '' | "${bin[@]}" | tr -d '\r') "$dialogues/no-input.out" \
  || fail "the transcript of no input is not no-input.out"
[ $status = 0 ] && echo "unreadable input: ok"
exit $status
