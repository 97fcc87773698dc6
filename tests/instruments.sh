#!/usr/bin/env bash
# The instruments: golden transcripts of the program run with options.
# Each NAME.args holds the command line, one argument to a line; NAME.in,
# when there is one, is its standard input (answers typed, the degree sign
# among them; the same as arguments come through a Windows command line's
# UTF-16 too: angle-marks-as-arguments); NAME.out is
# what it writes on standard output, byte for byte; NAME.err, when there is
# one, its standard error (else none), and NAME.status its exit status
# (else 0).
#
#   instruments.sh CASES [EMULATOR...] PROGRAM
#
# A Windows program (under wine) ends its lines with CR LF: the CRs are
# dropped before comparing.
set -u
cases=$1
shift
bin=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
checked=0
for args in "$cases"/*.args; do
  name=${args%.args}
  mapfile -t argv <"$args"
  input=/dev/null
  [ -f "$name.in" ] && input=$name.in
  "${bin[@]}" "${argv[@]}" <"$input" >"$tmp/out" 2>"$tmp/err"
  code=$?
  want_code=0
  [ -f "$name.status" ] && want_code=$(cat "$name.status")
  want_err=$tmp/none
  : >"$want_err"
  [ -f "$name.err" ] && want_err=$name.err
  tr -d '\r' <"$tmp/out" >"$tmp/got"
  tr -d '\r' <"$tmp/err" >"$tmp/got_err"
  label=$(basename "$name")
  [ "$code" = "$want_code" ] || { echo "FAIL: $label: status $code, not $want_code"; status=1; }
  cmp -s "$tmp/got" "$name.out" ||
    { echo "FAIL: $label: $(diff "$name.out" "$tmp/got" | head -8)"; status=1; }
  cmp -s "$tmp/got_err" "$want_err" ||
    { echo "FAIL: $label: standard error: $(cat "$tmp/got_err")"; status=1; }
  checked=$((checked + 1))
done
[ "$checked" -ge 10 ] || { echo "FAIL: only $checked instruments"; status=1; }
[ $status = 0 ] && echo "instruments: $checked ok"
exit $status
