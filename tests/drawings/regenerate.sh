#!/usr/bin/env bash
# Writes the golden drawings again from the program: run it when a change of
# the drawings' bytes is meant, and commit the files it changes with that
# change. usage: tests/drawings/regenerate.sh [QUORVEL]  (default build/quorvel)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../../build/quorvel}")
grep -v '^#' "$here/designs" | while IFS='|' read -r name options answers; do
  # shellcheck disable=SC2086 # the options and answers are words
  "$program" $options --table "$here/$name.csv" --svg "$here/$name.svg" --dxf "$here/$name.dxf" \
    -- $answers </dev/null >/dev/null 2>&1
  echo "wrote $name.csv, $name.svg, $name.dxf"
done
