#!/usr/bin/env bash
# The manual as the README says to read it from a build: the README's
# `man -l build/quorvel.1`, run on this build, shows the page of this
# version, and man's warnings (groff's) find nothing in it.
#
#   manual.sh BUILD SOURCE VERSION
set -u
build=$1
src=$2
version=$3
command -v man >/dev/null || { echo "man is not installed: skipped"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT
line=$(grep -o -m 1 '`man -l build/quorvel\.1`' "$src/README.md") \
  || fail "the README names no man -l build/quorvel.1"
page=${line#\`man -l build/}
page=${page%\`}
[ -f "$build/$page" ] || fail "the build has no $page"
out=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C man --warnings -l "$build/$page" 2>"$err") \
  || fail "man -l $build/$page ended with status $?"
[ ! -s "$err" ] || fail "man's warnings: $(cat "$err")"
head -n 1 <<<"$out" | grep -Eq '^QUORVEL\(1\) +User Commands +QUORVEL\(1\)$' \
  || fail "the page's first line: $(head -n 1 <<<"$out")"
tail -n 1 <<<"$out" | grep -q "^quorvel $version " || fail "the page's last line: $(tail -n 1 <<<"$out")"
grep -q 'design a vernier scale at the console' <<<"$out" || fail "the page has no NAME"
echo "manual: ok"
