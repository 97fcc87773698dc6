#!/usr/bin/env bash
# The kit as other projects use it once installed: a C program built with the
# C compiler through pkg-config, and a C++ project through
# find_package(quorvel), each run against the build's own package and against
# the other kind of library (shared for a static build, static for a shared
# one) built from the same sources.
#
#   consumer.sh BUILD SOURCE CONSUMER VERSION
#
# The compilers and flags are the build's, from the environment CMake gives
# the test (CC, CFLAGS, CXX, CXXFLAGS, LDFLAGS), so that a clang or a 32-bit
# build's package is used by programs built like it. Every CMake project
# configured here takes them from there too.
set -euo pipefail
build=$1
src=$2
consumer=$3
version=$4
: "${CC:=cc}" "${CFLAGS:=}" "${CXX:=c++}" "${CXXFLAGS:=}" "${LDFLAGS:=}"
export CC CFLAGS CXX CXXFLAGS LDFLAGS
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

want=$'width [1,234.5 mm] ? \nwidth = 1,234.5\ncount [8] ? \ncount = 12'
dialogue() {  # NAME COMMAND...: answers the consumer's two questions
  local name=$1 got
  shift
  got=$(printf '\n12\n' | "$@") || fail "$name ended with status $?"
  if [ "$got" != "$want" ]; then
    echo "FAIL: $name printed:"
    printf '%s\n' "$got" | cat -A
    exit 1
  fi
}

# consume PREFIX KIND: checks what is installed there and uses it.
consume() {
  local prefix=$1 kind=$2 pc libdir
  for f in bin/quorvel share/man/man1/quorvel.1.gz include/typed/typed.h; do
    [ -e "$prefix/$f" ] || fail "$kind: not installed: $f"
  done
  [ "$(cd "$prefix/include" && find . -type f)" = ./typed/typed.h ] \
    || fail "$kind: headers beside the public one: $(cd "$prefix/include" && find . -type f | xargs)"
  pc=$(find "$prefix" -path '*/pkgconfig/quorvel.pc')
  [ -n "$pc" ] || fail "$kind: no pkg-config module"
  libdir=$(dirname "$(dirname "$pc")")
  [ -f "$libdir/cmake/quorvel/quorvelConfig.cmake" ] || fail "$kind: no CMake package"
  "$prefix/bin/quorvel" --version | grep -qx "quorvel $version" || fail "$kind: the installed program"

  local libs=(--libs)
  case $kind in
    static)
      [ -f "$libdir/libquorvel-typed.a" ] || fail "static: no libquorvel-typed.a"
      ! ls "$libdir"/libquorvel-typed.so* >/dev/null 2>&1 || fail "static: a shared library too"
      libs=(--static --libs)
      ;;
    shared)
      [ -f "$libdir/libquorvel-typed.so.$version" ] || fail "shared: no libquorvel-typed.so.$version"
      [ -L "$libdir/libquorvel-typed.so" ] || fail "shared: no libquorvel-typed.so for the linker"
      objdump -p "$libdir/libquorvel-typed.so.$version" | grep -Eq "SONAME +libquorvel-typed\.so\.${version%%.*}\$" \
        || fail "shared: the soname is not libquorvel-typed.so.${version%%.*}"
      [ ! -e "$libdir/libquorvel-typed.a" ] || fail "shared: a static library too"
      objdump -p "$prefix/bin/quorvel" | grep -q 'NEEDED.*libquorvel-typed' \
        || fail "shared: the program does not use the shared library"
      ;;
  esac

  # C, through pkg-config.
  export PKG_CONFIG_PATH="$libdir/pkgconfig"
  [ "$(pkg-config --modversion quorvel)" = "$version" ] || fail "$kind: pkg-config version"
  local flags
  read -r -a flags <<<"$(pkg-config --cflags "${libs[@]}" quorvel)"
  # shellcheck disable=SC2086 # the flags are lists of words
  $CC $CFLAGS -std=c99 -Wall -Wextra -Wpedantic -Werror -o "$tmp/c-$kind" "$consumer/main.c" \
    "${flags[@]}" $LDFLAGS || fail "$kind: the C consumer does not build"
  if [ "$kind" = shared ]; then
    # The README's trap: the prefix's lib/ is on no run path of its own...
    ! env -u LD_LIBRARY_PATH "$tmp/c-$kind" </dev/null >/dev/null 2>"$tmp/err" \
      && grep -q 'libquorvel-typed' "$tmp/err" \
      || fail "shared: the C consumer started without the prefix's lib/: $(cat "$tmp/err")"
    LD_LIBRARY_PATH="$libdir" dialogue "the C consumer ($kind, LD_LIBRARY_PATH)" "$tmp/c-$kind"
  else
    dialogue "the C consumer ($kind)" "$tmp/c-$kind"
  fi
  # ...and the README's way out: the prefix's lib/ linked in as the run path.
  # shellcheck disable=SC2086
  $CC $CFLAGS -std=c99 -o "$tmp/c-$kind-rpath" "$consumer/main.c" "${flags[@]}" \
    "-Wl,-rpath,$libdir" $LDFLAGS || fail "$kind: the C consumer does not build with a run path"
  dialogue "the C consumer ($kind, -Wl,-rpath)" env -u LD_LIBRARY_PATH "$tmp/c-$kind-rpath"
  # The kit links into a shared object of the user's too: the static
  # library is position-independent.
  # shellcheck disable=SC2086
  $CC $CFLAGS -std=c99 -fPIC -shared -o "$tmp/c-$kind.so" "$consumer/main.c" "${flags[@]}" $LDFLAGS \
    || fail "$kind: the kit does not link into a shared object"

  # C++, through CMake.
  cmake -S "$consumer" -B "$tmp/cmake-$kind" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$tmp/cmake-$kind" >/dev/null || fail "$kind: the CMake consumer does not build"
  dialogue "the CMake consumer ($kind)" env -u LD_LIBRARY_PATH "$tmp/cmake-$kind/consumer"
  echo "consumer ($kind): ok"
}

shared=$(sed -n "s/^BUILD_SHARED_LIBS:[A-Z]*=//p" "$build/CMakeCache.txt")
case $shared in ON | on | TRUE | true | 1 | YES | yes) kind=shared other=static other_on=OFF ;;
  *) kind=static other=shared other_on=ON ;;
esac
cmake --install "$build" --prefix "$tmp/$kind" >/dev/null
consume "$tmp/$kind" $kind

cmake -S "$src" -B "$tmp/build-$other" -DBUILD_SHARED_LIBS=$other_on -DQUORVEL_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tmp/build-$other" -j2 >/dev/null
cmake --install "$tmp/build-$other" --prefix "$tmp/$other" >/dev/null
consume "$tmp/$other" $other
