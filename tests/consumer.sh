#!/usr/bin/env bash
# Installs the build into a temporary prefix, builds a separate project
# against the installed package, and runs it.
set -euo pipefail
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in bin/quorvel share/man/man1/quorvel.1 include/typed/typed.h lib/cmake/quorvel/quorvelConfig.cmake; do
  [ -e "$tmp/prefix/$f" ] || { echo "FAIL: not installed: $f"; exit 1; }
done
ls "$tmp"/prefix/lib*/libtyped.a >/dev/null
cmake -S "$src" -B "$tmp/build" -DCMAKE_PREFIX_PATH="$tmp/prefix" -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build "$tmp/build" >/dev/null
got=$(printf '\n12\n' | "$tmp/build/consumer")
want=$'width [1,234.5 mm] ? \nwidth = 1,234.5\ncount [8] ? \ncount = 12'
if [ "$got" != "$want" ]; then
  echo "FAIL: the consumer printed:"; printf '%s\n' "$got" | cat -A
  exit 1
fi
echo "consumer: ok"
