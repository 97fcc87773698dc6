#!/usr/bin/env bash
# ./lint.sh on a machine without clang-format or clang-tidy: it fails, and
# says which is missing, rather than calling the code clean.
#
#   lint_tools.sh SOURCE
set -u
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
# The tools lint.sh may meet before its check; clang-format only when asked.
with() {
  rm -rf "$tmp/bin"
  mkdir "$tmp/bin"
  for tool in bash env dirname "$@"; do
    ln -s "$(command -v "$tool")" "$tmp/bin/$tool"
  done
}
for row in "clang-format|clang-tidy" "|clang-format clang-tidy" "clang-tidy|clang-format"; do
  IFS='|' read -r present missing <<<"$row"
  if [ -n "$present" ] && ! command -v "$present" >/dev/null; then continue; fi
  # shellcheck disable=SC2086 # a list of names
  with $present
  said=$(PATH="$tmp/bin" "$tmp/bin/bash" "$src/lint.sh" 2>&1)
  code=$?
  if [ $code = 0 ]; then
    echo "FAIL: lint.sh succeeded with only '$present'"
    status=1
  elif [ "$said" != "lint: not checked: $missing not installed (Debian: apt install $missing)" ]; then
    echo "FAIL: with only '$present', lint.sh said: $said"
    status=1
  fi
done
[ $status = 0 ] && echo "lint without its tools: ok"
exit $status
