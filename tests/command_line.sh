#!/usr/bin/env bash
# The command line: the two options answer on standard output with status 0,
# anything else is refused on standard error with status 2, and neither
# starts the dialogue (nothing is read, no question is asked).
#
#   command_line.sh VERSION [EMULATOR...] PROGRAM
#
# A Windows program (under wine) ends its lines with CR LF: the CRs are
# dropped before comparing.
set -u
version=$1
shift
bin=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# run ARGS...: the program with a design's answers waiting on its input;
# sets $out, $err and $code.
run() {
  printf '2\n\n\n\n' | "${bin[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
  code=$?
  out=$(tr -d '\r' <"$tmp/out")
  err=$(tr -d '\r' <"$tmp/err")
}

# Answered: the arguments, the exit status, the first line on standard output.
answered=(
  "--version|0|quorvel $version"
  "--help|0|Usage: quorvel [--help | --version]"
  "--help --version|0|Usage: quorvel [--help | --version]"
  "--version --help|0|quorvel $version"
  "--version --version|0|quorvel $version"
)
for row in "${answered[@]}"; do
  IFS='|' read -r args want_code want_first <<<"$row"
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  [ "$code" = "$want_code" ] || fail "$args: status $code, not $want_code"
  [ "$(head -n 1 <<<"$out")" = "$want_first" ] || fail "$args: first line: $(head -n 1 <<<"$out")"
  [ -z "$err" ] || fail "$args: wrote on standard error: $err"
  ! grep -qx QUORVEL <<<"$out" || fail "$args: started the dialogue"
done
[ "$("${bin[@]}" --version | tr -d '\r')" = "quorvel $version" ] || fail "--version is not exactly one line"

# The usage names both options and the manual.
run --help
for word in "--help " "--version " "man quorvel"; do
  case $out in *"$word"*) ;; *) fail "--help does not mention '$word'" ;; esac
done

# Refused: the arguments, and the one it names.
refused=(
  "-x|-x"
  "-h|-h"
  "--helps|--helps"
  "help|help"
  "--version=1|--version=1"
  "--|--"
  "-|-"
  "--version extra|extra"
  "first --help|first"
  "50 %s %n|50"
)
for row in "${refused[@]}"; do
  IFS='|' read -r args named <<<"$row"
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  [ "$code" = 2 ] || fail "$args: status $code, not 2"
  [ "$err" = "quorvel: unknown argument '$named' (try --help)" ] || fail "$args: said: $err"
  [ -z "$out" ] || fail "$args: wrote on standard output: $out"
done
run ""
[ "$code" = 2 ] && [ "$err" = "quorvel: unknown argument '' (try --help)" ] \
  || fail "an empty argument: status $code, said: $err"

# No argument: the design runs (the answer 2 gives a main division of 0.25).
run
[ "$code" = 0 ] || fail "no argument: status $code"
grep -qx 'distance spanned by one division on main scale = 0.2500' <<<"$out" \
  || fail "no argument: the design did not run"

# An answer that cannot be written is not a success (a program of this
# machine's own: an emulator has its own ways with /dev/full).
if [ -w /dev/full ] && [ ${#bin[@]} = 1 ]; then
  "${bin[@]}" --help >/dev/full 2>"$tmp/err"
  code=$?
  [ "$code" = 1 ] || fail "--help into a full disk: status $code, not 1"
  grep -q '^quorvel: cannot write' "$tmp/err" || fail "--help into a full disk: said: $(cat "$tmp/err")"
fi
[ $status = 0 ] && echo "command line: ok"
exit $status
