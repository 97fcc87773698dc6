#!/usr/bin/env bash
# Every coordinate of each drawing below, in its table, SVG and DXF, held to
# the layout worked out on its own (tests/coordinates.cpp); each DXF also
# read by the strict grammar reader (dxf_grammar.py; left out without
# /usr/bin/python3).
# usage: coordinates.sh QUORVEL ORACLE
set -euo pipefail
program=$1
oracle=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | options | drawing unit | radius | answers | n | the span exactly
# (three answers take the proposed span; a typed span is read as a decimal;
# --length and --parts are read from the options)
designs=(
  "caliper 0.02 mm||mm|0|10 10 0.02 49|50|49"
  "thirds: positions that round|--unit mm|mm|0|1 3 1/60|20|19/3"
  "centimetres|--unit cm|cm|0|1 10 0.005 1.9|20|1.9"
  "inch 0.001|--unit in|in|0|1 40 0.001 0.6|25|0.6"
  "ties at half a millionth: 15/128 in|--unit in|in|0|1 16 1/128|8|15/16"
  "retrograde k n + 1|--unit mm|mm|0|1 1 0.1 11|10|11"
  "3 of 2 divisions, k n + 1 and k n - 1: direct|--unit mm|mm|0|1 1 0.5 3|2|3"
  "the largest pitch|--unit mm|mm|0|10000 1 1000 90000|10|90000"
  "the finest pitch|--unit mm|mm|0|0.00004 10 0.000002 0.000004|2|0.000004"
  "the finest pitch in inches|--unit in|in|0|0.0001 10 0.000001 0.00009|10|0.00009"
  "a warned span|--unit mm|mm|0|1 8 1/32 7|4|7"
  "bevel protractor|--unit deg --radius 30|mm|30|1 1 1/12 23|12|23"
  "protractor of 32 lines|--unit deg --radius 30|mm|30|1 8 1/32|4|7/8"
  "a sector past 90 degrees|--unit deg --radius 30|mm|30|10 1 1 99|10|99"
  "a sector past 180 degrees|--unit deg --radius 40|mm|40|20 1 2 198|10|198"
  "a sector past 270 degrees|--unit deg --radius 50|mm|50|10 1 1 280|10|280"
  "the whole circle|--unit deg --radius 40|mm|40|10 3 1/6 350|20|350"
  "the whole circle, 7 degrees|--unit deg --radius 40|mm|40|7 1 7/51 350|51|350"
  "a retrograde circle|--unit deg --radius 30|mm|30|1 1 1/12 13|12|13"
  "a circle in inches|--unit deg --radius 1.2in|in|1.2|1 2 1/60 14.5|30|29/2"
  "a circle in centimetres|--unit deg --radius 4cm|cm|4|1 1 1/20 19|20|19"
  "a large circle|--unit deg --radius 2000|mm|2000|1 60 1/3600|60|59/60"
  "a 150 mm caliper in parts|--unit mm --length 150 --parts|mm|0|10 10 0.02 49|50|49"
  "a 1 mm scale of 0.05, 300 long|--unit mm --length 300|mm|0|1 1 0.05 39|20|39"
  "an inch scale of 0.025 in parts|--unit in --parts|in|0|1 40 0.001 0.6|25|0.6"
  "a length short of a major division|--unit mm --length 12|mm|0|1 1 0.1 9|10|9"
  "a circle in parts|--unit deg --radius 40 --parts|mm|40|1 1 1/12 23|12|23"
  "a whole circle in parts|--unit deg --radius 40 --parts|mm|40|10 3 1/6 350|20|350"
  "a protractor from the top, clockwise|--unit deg --radius 30 --zero top --clockwise|mm|30|1 1 1/12 23|12|23"
  "an azimuth band, the whole turn|--unit deg --radius 30 --unroll --length 360|mm|30|1 1 1/12 11|12|11"
  "a band of 20' lines read to 20\", 50 round|--unit deg --radius 50 --unroll|mm|50|1/3 1 1/180|60|59/3"
  "a band of 7 degrees, its closing division short|--unit deg --radius 40 --unroll|mm|40|7 1 7/51 350|51|350"
  "a band in inches|--unit deg --radius 1.2in --unroll --length 360|in|1.2|1 2 1/60 14.5|30|29/2"
)

status=0
for row in "${designs[@]}"; do
  IFS='|' read -r name options unit radius answers n span <<<"$row"
  read -r major nsub reading _ <<<"$answers"
  length=0
  parts=0
  zero=right
  clockwise=0
  turn=()  # an unrolled band's turn, in the answers' unit
  # shellcheck disable=SC2086 # the options are words
  set -- $options
  while [ $# -gt 0 ]; do
    case $1 in
      --length) length=$2 && shift ;;
      --parts) parts=1 ;;
      --zero) zero=$2 && shift ;;
      --clockwise) clockwise=1 ;;
      --unroll) [ ${#turn[@]} -gt 0 ] || turn=(360) ;;
      --turn) turn=("$2") && shift ;;
    esac
    shift
  done
  # The oracle turns a circle only to its top, clockwise.
  top_clockwise=0
  case $zero,$clockwise in
    right,0) ;;
    top,1) top_clockwise=1 ;;
    *)
      echo "FAILED: $name: the oracle holds --zero right or --zero top --clockwise"
      status=1
      continue
      ;;
  esac
  # shellcheck disable=SC2086 # the options are words
  if ! "$program" $options --table "$work/d.csv" --svg "$work/d.svg" --dxf "$work/d.dxf" \
    -- $answers </dev/null >"$work/out" 2>&1; then
    echo "FAILED: $name: the program refused: $(tail -1 "$work/out")"
    status=1
    continue
  fi
  if out=$("$oracle" "$unit" "$radius" "$major" "$nsub" "$n" "$span" "$reading" "$length" \
    "$parts" "$work/d.csv" "$work/d.svg" "$work/d.dxf" "$top_clockwise" "${turn[@]}"); then
    echo "ok: $name: $out"
  else
    echo "FAILED: $name:"
    echo "$out"
    status=1
  fi
  if [ -x /usr/bin/python3 ]; then
    /usr/bin/python3 "$(dirname "$0")/dxf_grammar.py" "$work/d.dxf" || status=1
  fi
done
exit $status
