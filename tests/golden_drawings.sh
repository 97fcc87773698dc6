#!/usr/bin/env bash
# The drawings of tests/drawings/designs written again and compared with the
# committed ones byte for byte, so that no change of a drawing's bytes passes
# unseen; each DXF also read by the strict grammar reader (dxf_grammar.py,
# skipped without /usr/bin/python3). A change that is meant: run
# tests/drawings/regenerate.sh and commit what it writes.
# usage: golden_drawings.sh QUORVEL
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while IFS='|' read -r name options answers; do
  # shellcheck disable=SC2086 # the options and answers are words
  "$program" $options --table "$work/$name.csv" --svg "$work/$name.svg" --dxf "$work/$name.dxf" \
    -- $answers </dev/null >/dev/null 2>&1
  for kind in csv svg dxf; do
    if ! cmp -s "$work/$name.$kind" "$here/drawings/$name.$kind"; then
      echo "FAILED: $name.$kind differs from the golden file:"
      diff "$here/drawings/$name.$kind" "$work/$name.$kind" | head -10 || true
      status=1
    fi
  done
  if [ -x /usr/bin/python3 ]; then
    /usr/bin/python3 "$here/dxf_grammar.py" "$here/drawings/$name.dxf" || status=1
  fi
done < <(grep -v '^#' "$here/drawings/designs")
if [ $status -ne 0 ]; then
  echo "If the change is meant: tests/drawings/regenerate.sh build/quorvel, and commit the files."
else
  echo "every golden drawing as committed"
fi
exit $status
