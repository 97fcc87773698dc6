#!/usr/bin/env bash
# Every test's name and parameter read the same on every run: a parameter
# GoogleTest cannot print shows as its bytes, pointers among them.
#
#   test_names.sh [EMULATOR...] UNIT
set -u
list=$("$@" --gtest_list_tests | tr -d '\r') || { echo "FAIL: cannot list the tests"; exit 1; }
shown=$(grep -E 'GetParam\(\) = [0-9]+-byte object' <<<"$list")
if [ -n "$shown" ]; then
  echo "FAIL: parameters shown as bytes:"
  printf '%s\n' "$shown"
  exit 1
fi
grep -q 'GetParam() = ' <<<"$list" || { echo "FAIL: no parameterised test listed"; exit 1; }
echo "test names: ok"
