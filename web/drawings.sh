#!/usr/bin/env bash
# The drawings and tables of the WebAssembly program under Node, held to
# the native program's files byte for byte: the largest design, circles in
# each unit, the refused and the warned, each with every output at once.
#
#   drawings.sh NATIVE_QUORVEL NODE CLI_JS MODULE
set -u
native=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
designs=(
  "1 1 1/32767"
  "10 10 0.02"
  "--unit in 1 40 0.001 0.975"
  "--retrograde --modulus 2 10 10 0.02"
  "--unit cm --line-width 0.05 1 10 0.005"
  "--unit deg --radius 30 1 1 1/12 23"
  "--unit deg --radius 1.2in 10m 1 10s"
  "--unit deg --radius 3cm 1d 3 20s"
  "--unit deg --radius 100 1 1 1/60 359"
  "--unit deg 1d 3 20s"
  "1 8 0.03"
  "--line-width 3 10 10 0.02"
)
status=0
drawn=0
for design in "${designs[@]}"; do
  read -ra args <<<"$design"
  for side in native web; do
    mkdir -p "$tmp/$side"
    if [ $side = native ]; then run=("$native"); else run=("$@"); fi
    (cd "$tmp/$side" && "${run[@]}" --table t.csv --svg s.svg --dxf d.dxf "${args[@]}" \
      >out 2>err; echo $? >status)
  done
  [ -s "$tmp/native/s.svg" ] && drawn=$((drawn + 1))
  diff -r "$tmp/native" "$tmp/web" >/dev/null ||
    { echo "FAIL: $design: $(diff -rq "$tmp/native" "$tmp/web" | head -3)"; status=1; }
  rm -rf "$tmp/native" "$tmp/web"
done
# A refusal on both sides is the same too: most designs must be drawn.
[ "$drawn" -ge 9 ] || { echo "FAIL: only $drawn designs drawn"; status=1; }
[ $status = 0 ] && echo "drawings: ${#designs[@]} designs ($drawn drawn), every file the same"
exit $status
