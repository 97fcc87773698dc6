#!/usr/bin/env bash
# The packages a build makes: `cpack -G DEB` gives a Debian package with the
# program, its manual (gzipped), the header, the library, the CMake and
# pkg-config files, a description, the version and the dependencies found by
# dpkg-shlibdeps; unpacked with dpkg-deb -x into a folder of its own, the
# program runs from there and the pkg-config module points into it.
# `cpack -G TGZ` gives the same files under one top folder.
#
#   package.sh BUILD VERSION DIALOGUES
set -u
build=$1
version=$2
dialogues=$3
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# runs PROGRAM: the default design, byte for byte, and the version.
runs() {
  "$1" <"$dialogues/all-defaults.in" >"$tmp/out" 2>&1 || fail "$1 ended with status $?"
  cmp -s "$tmp/out" "$dialogues/all-defaults.out" || fail "$1 did not print the default design"
  [ "$("$1" --version)" = "quorvel $version" ] || fail "$1 --version"
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/deb" >"$tmp/log" 2>&1 \
  || { cat "$tmp/log"; fail "cpack -G DEB"; }
deb=$(ls "$tmp"/deb/*.deb) || fail "no .deb made"
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version: $(dpkg-deb -f "$deb" Version)"
# (a 32-bit build on 64-bit Debian depends on the multilib C library,
# libc6-i386; a program linked statically, with the kit's static library,
# needs no shared library at all)
if objdump -p "$build/quorvel" | grep -q NEEDED; then
  dpkg-deb -f "$deb" Depends | grep -Eq '(^|, )libc6(-i386)? \(>= [0-9.]+\)' \
    || fail "the dependencies are not computed: '$(dpkg-deb -f "$deb" Depends)'"
else
  [ -z "$(dpkg-deb -f "$deb" Depends)" ] || fail "a static program depends on: $(dpkg-deb -f "$deb" Depends)"
fi
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no description"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for want in '\./usr/bin/quorvel' '\./usr/share/man/man1/quorvel\.1\.gz' '\./usr/include/typed/typed\.h' \
  '\./usr/lib/(.*/)?libquorvel-typed\.(a|so\.[0-9.]+)' '\./usr/lib/(.*/)?cmake/quorvel/quorvelConfig\.cmake' \
  '\./usr/lib/(.*/)?pkgconfig/quorvel\.pc'; do
  grep -Eqx "$want" <<<"$contents" || fail "the package has no $want"
done

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
runs "$root/usr/bin/quorvel"
gzip -cd "$root/usr/share/man/man1/quorvel.1.gz" | grep -q "^\.TH QUORVEL 1 .*\"quorvel $version\"" \
  || fail "the man page is not the gzipped page of this version"
pc=$(find "$root" -name quorvel.pc)
read -r include < <(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags-only-I quorvel) || fail "pkg-config"
[ -f "${include#-I}/typed/typed.h" ] || fail "pkg-config's include folder is not the unpacked one: $include"
echo "DEB: ok"

cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$tmp/tgz" >"$tmp/log" 2>&1 \
  || { cat "$tmp/log"; fail "cpack -G TGZ"; }
tgz=$(ls "$tmp"/tgz/*.tar.gz) || fail "no .tar.gz made"
top=$(basename "$tgz" .tar.gz)
case $top in "quorvel-$version-"*) ;; *) fail "the archive is not named for the version: $top" ;; esac
mkdir "$tmp/unpacked"
tar -xzf "$tgz" -C "$tmp/unpacked"
for f in bin/quorvel share/man/man1/quorvel.1.gz include/typed/typed.h; do
  [ -e "$tmp/unpacked/$top/$f" ] || fail "the archive has no $top/$f"
done
runs "$tmp/unpacked/$top/bin/quorvel"
echo "TGZ: ok"
