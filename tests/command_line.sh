#!/usr/bin/env bash
# The command line: the options that answer (--help, --version), what is
# refused (one line on standard error, status 2, no dialogue), answers given
# as arguments (the transcript a terminal shows) and --json read back with
# a real JSON parser.
#
#   command_line.sh VERSION DIALOGUES [EMULATOR...] PROGRAM
#
# A Windows program (under wine) ends its lines with CR LF: the CRs are
# dropped before comparing.
set -u
version=$1
dialogues=$2
shift 2
bin=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# run ARGS...: the program with a design's answers waiting on its input;
# sets $out, $err and $code.
run() {
  printf '2\n\n\n\n' | "${bin[@]}" "$@" >"$tmp/out" 2>"$tmp/err"
  code=$?
  out=$(tr -d '\r' <"$tmp/out")
  err=$(tr -d '\r' <"$tmp/err")
}

# Answered: the arguments, the exit status, the first line on standard output.
answered=(
  "--version|0|quorvel $version"
  "-V|0|quorvel $version"
  "--help|0|Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]"
  "-h|0|Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]"
  "--help --version|0|Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]"
  "--version --help|0|Usage: quorvel [OPTION]... [MAJOR SUBDIVISIONS READING [SPAN]]"
  "--version --version|0|quorvel $version"
)
for row in "${answered[@]}"; do
  IFS='|' read -r args want_code want_first <<<"$row"
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  [ "$code" = "$want_code" ] || fail "$args: status $code, not $want_code"
  [ "$(head -n 1 <<<"$out")" = "$want_first" ] || fail "$args: first line: $(head -n 1 <<<"$out")"
  [ -z "$err" ] || fail "$args: wrote on standard error: $err"
  ! grep -qx QUORVEL <<<"$out" || fail "$args: started the dialogue"
done
[ "$("${bin[@]}" --version | tr -d '\r')" = "quorvel $version" ] || fail "--version is not exactly one line"

# The usage names every option and the manual, on one screen.
run --help
for word in "--help" "--version" "--json" "--table FILE" "--svg FILE" "--dxf FILE" "--pdf FILE" \
    "--page" "--unit" "--line-width" "--text" "--unroll" "man quorvel"; do
  case $out in *"$word"*) ;; *) fail "--help does not mention '$word'" ;; esac
done
[ "$(wc -l <<<"$out")" -le 24 ] || fail "--help is longer than a screen"

# Refused: the arguments (| between them), and the line on standard error.
refused=(
  "-x|quorvel: unknown option '-x' (try --help)"
  "--helps|quorvel: unknown option '--helps' (try --help)"
  "--version=1|quorvel: option '--version' takes no argument (try --help)"
  "-hx|quorvel: unknown option '-x' (try --help)"
  "--json|-x|quorvel: unknown option '-x' (try --help)"
  "10|--foo=1|quorvel: unknown option '--foo' (try --help)"
  "--json|-Vx|quorvel: unknown option '-x' (try --help)"
  "--json|--svg|quorvel: option '--svg' needs an argument (try --help)"
  "--svg|quorvel: option '--svg' needs an argument (try --help)"
  "10|10|quorvel: 2 answers given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)"
  "help|quorvel: 1 answer given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)"
  "--version|extra|quorvel: 1 answer given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)"
  "1|8|1/32|0.875|x|quorvel: 5 answers given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)"
  "|quorvel: 1 answer given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)"
  "--unit|ft|quorvel: unknown unit 'ft' for --unit (mm, cm, in, deg or h)"
  "--text|bold|quorvel: unknown text form 'bold' for --text (font or strokes)"
  "--line-width|0|quorvel: --line-width needs a positive length, not '0'"
  "--line-width|-0.1|quorvel: --line-width needs a positive length, not '-0.1'"
  "--line-width|0.1mm|quorvel: --line-width needs a positive length, not '0.1mm'"
  "-1|8|-1/32|quorvel: unknown option '-1' (try --help)"
  "--json|--table|-|quorvel: --json and a file '-' would both be standard output: give one"
  "--svg|-|--table|-|quorvel: one file for two outputs: '-' (give each its own)"
  "--svg|s|--dxf|s|quorvel: one file for two outputs: 's' (give each its own)"
  "--modulus|2|--min-pitch|0.5|10|10|0.02|quorvel: --modulus and --min-pitch each choose the modulus: give one"
  "--length|0|quorvel: --length needs a positive length, not '0'"
  "--hole|-3|quorvel: --hole needs a positive length, not '-3'"
  "--main-numbers|tens|quorvel: --main-numbers is distance or count, not 'tens'"
  "--parts|--hole|3|quorvel: --hole is the circular vernier's: give --parts and --radius too"
  "--zero|up|quorvel: --zero is right, top, left or bottom, not 'up'"
  "--pair|1|1|1|quorvel: --pair sets a circle's second vernier: give --radius too"
  "--labels|slanted|quorvel: --labels is upright or radial, not 'slanted'"
  "--labels|radial|1|1|1|quorvel: --labels radial turns a circle's numbers: give --radius too"
  "--numbering|sideways|quorvel: --numbering is up, down, both or quadrants, not 'sideways'"
  "--numbering|quadrants|1|1|1|quorvel: --numbering quadrants numbers a circle: give --radius too"
  "--clockwise|1|1|1|quorvel: --zero and --clockwise turn a circular scale: give --radius too"
  "--unit|deg|--zero|top|1|1|1|quorvel: --zero and --clockwise turn a circular scale: give --radius too"
  "--unit|deg|1d|12|4h10m|quorvel: '4h10m': h is not a degree, minute or second (try --unit h)"
  "--unit|deg|1d|12|5m|2.5 in|quorvel: '2.5 in': in is not a degree, minute or second"
  "--unit|h|15d|12|1m|quorvel: '15d': d is not an hour, minute or second (try --unit deg)"
  "--unit|h|1h|12|30'|quorvel: '30\\'': ' is not an hour, minute or second (try --unit deg)"
  "--turn|2|2|100|0.002|quorvel: --turn sets what a circle's whole turn is worth: give --radius too"
  "--turn|0|--radius|25|2|100|0.002|quorvel: --turn needs a value above zero, not '0'"
  "--turn|-2|--radius|25|2|100|0.002|quorvel: --turn needs a value above zero, not '-2'"
  "--turn|2mm|--radius|25|2|100|0.002|quorvel: --turn needs a value above zero, not '2mm'"
  "--unit|mm|--turn|24h|--radius|25|2|100|0.002|quorvel: --turn needs a value above zero, not '24h'"
  "--svg|s|--pdf|s|quorvel: one file for two outputs: 's' (give each its own)"
  "--json|--pdf|-|quorvel: --json and a file '-' would both be standard output: give one"
  "--pdf|p|--page|A4|quorvel: unknown paper 'A4' for --page (fit, a4, a3, letter or legal)"
  "--page|a4|--svg|s|quorvel: --page lays out the PDF: give --pdf too"
)
# Bytes that are not text reach a program's argv as they are on Linux; a
# Windows command line is text in the code page, and wine turns such bytes
# into others before the program sees them.
bytes=${QUORVEL_WINDOWS:+no}
if [ -z "$bytes" ]; then
  refused+=($'--unit|\e[2J\377|quorvel: unknown unit \'\\033[2J\\377\' for --unit (mm, cm, in, deg or h)')
fi
for row in "${refused[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  want=${fields[-1]}
  unset 'fields[-1]'
  run "${fields[@]}"
  [ "$code" = 2 ] || fail "${fields[*]}: status $code, not 2"
  [ "$err" = "$want" ] || fail "${fields[*]}: said: $err"
  [ -z "$out" ] || fail "${fields[*]}: wrote on standard output: $out"
done

# A vernier past half the turn: said after the report, and in the JSON's
# warning; one of half the turn or less, or of a whole one (which no circle
# takes: the drawing says so), is not.
half="the vernier spans 356°24' of the circle: try --modulus 1 or fewer subdivisions"
for json in "" --json; do
  run --unit deg $json 360d 100 0.36
  [ "$code" = 0 ] && [ "$err" = "quorvel: $half" ] || fail "356°24' $json: status $code, said: $err"
done
grep -qF "\"warning\": \"$half\"," <<<"$out" || fail "356°24' --json: $out"
for design in "20d 1 2d" "40d 1 4d" "1d 1 5m"; do  # proposals of 180°, 360° and 11°
  run --unit deg --json $design
  [ -z "$err" ] && grep -q '"warning": null' <<<"$out" || fail "$design: $err $out"
done
run 360 100 0.36
[ -z "$err" ] || fail "a length of 356.4 mm is no part of a circle: $err"
# On a turn of 2 mm the same rule, in its unit: the plain 1.98 of the dial.
run --turn 2 --radius 25 2 100 0.002
[ "$err" = "quorvel: the vernier spans 1.98 mm of the circle: try --modulus 1 or fewer subdivisions" ] ||
  fail "the lead screw's 1.98 mm: $err"
run --unit h --json 24h 100 0.24h
grep -qF '"warning": "the vernier spans 23h45m36s of the circle: ' <<<"$out" ||
  fail "23h45m36s --json: $out"
# Options may follow the answers, POSIXLY_CORRECT set or not (it would stop
# getopt_long at the first answer): answers are taken in their places,
# never permuted, and what follows "--" is answers only.
for env in "" "POSIXLY_CORRECT=1"; do
  for args in "10 10 0.02 --json" "10 --json 10 0.02" "--json 10 10 0.02" "10 10 -- 0.02 --json"; do
    read -r -a argv <<<"$args"
    env $env "${bin[@]}" "${argv[@]}" </dev/null 2>"$tmp/err" | tr -d '\r' >"$tmp/got"
    case $args in
      *"-- 0.02 --json") grep -qx 'distance spanned by vernier scale \[49\] ? --json' "$tmp/got" ;;
      *) [ "$(grep '"count"' "$tmp/got")" = '  "count": 50,' ] ;;
    esac || fail "$env $args: $(head -3 "$tmp/got") $(cat "$tmp/err")"
  done
  env $env "${bin[@]}" 10 10 --json 2>"$tmp/err" >/dev/null </dev/null
  [ "$(tr -d '\r' <"$tmp/err")" = "quorvel: 2 answers given: give MAJOR SUBDIVISIONS READING [SPAN] (try --help)" ] \
    || fail "$env 10 10 --json: said: $(cat "$tmp/err")"
done

run $'1\n2' 8 1/32
{ [ "$code" = 2 ] && [ "$err" = "quorvel: an answer is one line, not '1\n2'" ] && [ -z "$out" ]; } \
  || fail "an answer of two lines: status $code, said: $err"

# No argument, or only "--": the design runs on standard input (the answer 2
# gives a main division of 0.25).
for args in "" "--"; do
  run $args
  [ "$code" = 0 ] || fail "'$args': status $code"
  grep -qx 'distance spanned by one division on main scale = 0.2500' <<<"$out" \
    || fail "'$args': the design did not run"
done

# Answers as arguments: each dialogue of three or four one-line answers,
# given on the command line, prints its transcript with each answer echoed
# after its question, as a terminal shows it, and reads nothing.
echoed() {  # TRANSCRIPT ANSWER...: the transcript with the answers echoed
  /usr/bin/env python3 - "$@" <<'PY'
import sys
text = open(sys.argv[1], encoding="latin-1").read().replace("\r", "")
answers = sys.argv[2:] + [""] * 4
out, i = [], 0
for piece in text.split(" ? ")[:-1]:
    out.append(piece + " ? " + answers[i] + "\n")
    i += 1
rest = text.split(" ? ")[-1]
sys.stdout.write("".join(out) + rest)
PY
}
checked=0
for answers in "$dialogues"/*.in; do
  mapfile -t lines <"$answers"
  n=${#lines[@]}
  { [ "$n" = 3 ] || [ "$n" = 4 ]; } || continue
  LC_ALL=C grep -q $'[\r\x01-\x08]' "$answers" && continue
  # No argument holds a NUL byte.
  [ "$(tr -d '\000' <"$answers" | wc -c)" = "$(wc -c <"$answers")" ] || continue
  [ "$(tail -c 1 "$answers" | od -An -c | tr -d ' ')" = '\n' ] || continue
  "${bin[@]}" -- "${lines[@]}" </dev/null 2>"$tmp/err" | tr -d '\r' >"$tmp/got"
  echoed "${answers%.in}.out" "${lines[@]}" | sed 's/ ? \n$/ ? /' >"$tmp/want"
  # An Enter at the span question is echoed too; the transcript of a file
  # ends that question's line with the report's own line feed.
  if ! cmp -s "$tmp/got" "$tmp/want"; then
    fail "$(basename "$answers") as arguments: $(diff "$tmp/want" "$tmp/got" | head -5)"
  fi
  checked=$((checked + 1))
done
[ "$checked" -ge 10 ] || fail "only $checked dialogues were given as arguments"

# An answer's control bytes are echoed as a terminal shows them, never sent
# to it: ESC as ^[, DEL as ^?.
"${bin[@]}" $'\e]0;title\a1' $'8\x7f' 1/32 </dev/null | tr -d '\r' >"$tmp/got"
grep -qxF 'distance spanned by one major division on main scale ? ^[]0;title^G1' "$tmp/got" \
  && grep -qxF 'number of subdivisions of one major division on main scale [8] ? 8^?' "$tmp/got" \
  && ! LC_ALL=C grep -q $'\e' "$tmp/got" || fail "control bytes echoed raw: $(cat -v "$tmp/got" | head -6)"

# The caliper: its last lines, and nothing read from standard input.
printf 'junk\n' | "${bin[@]}" 10 10 0.02 | tr -d '\r' >"$tmp/got"
[ "$(tail -n 2 "$tmp/got")" = $'distance spanned by one division on vernier scale = 0.9800\nNearest Rational Fraction = 49/50' ] \
  || fail "10 10 0.02: ends with: $(tail -n 2 "$tmp/got")"
grep -q 'junk' "$tmp/got" && fail "10 10 0.02 read standard input"

# --json, from arguments and from standard input, read by python's json.
json_check() {  # EXPRESSION ARGS...: the JSON object d makes EXPRESSION true
  local expr=$1
  shift
  "${bin[@]}" --json "$@" </dev/null | tr -d '\r' >"$tmp/json"
  /usr/bin/env python3 -c "
import json, sys
d = json.load(open(sys.argv[1]))
sys.exit(0 if ($expr) else 1)" "$tmp/json" || fail "--json $*: $(cat "$tmp/json")"
}
json_check 'd["count"] == 50 and d["works"] and d["vernier_division"]["exact"] == "49/50" and
  d["span"]["value"] == 49 and d["answers"]["reading"] == {"typed": "0.02", "value": 0.02, "exact": "1/50"}
  and d["warning"] is None and d["refusal"] is None' 10 10 0.02
json_check 'd["count"] is None and not d["works"] and
  d["refusal"] == "number of vernier subdivisions not an integer" and d["answers"]["span"] is None and
  d["span"] is None and d["proposed_span"] is None and d["vernier_division"] is None' 1 8 0.03
json_check 'd["works"] is False and d["warning"] ==
  "with this span, one division on vernier scale does not measure 0.001" and
  d["span"]["exact"] == "39/40" and d["proposed_span"]["exact"] == "3/5"' 1 40 0.001 0.975
if [ -z "$bytes" ]; then
  json_check 'd["answers"]["major"]["typed"] == "a\"\\\u00ff\u00e9\n"[:-1]' $'a"\\\377\xc3\xa9' 8 1/32
fi
# Every proposal, whichever rule makes it, is the 64-bit real nearest its
# exact span (python's float of a Fraction rounds correctly), so one span
# has one value: 24 fortieths is 0.6 by the default rule and by --modulus 1.
nearest='d["proposed_span"] is not None and d["proposed_span"]["value"] ==
  float(__import__("fractions").Fraction(d["proposed_span"]["exact"]))'
for args in "0.025 1 0.001" "--modulus 1 0.025 1 0.001" "1 40 0.001" "0.7 7 0.01" "1 6 1/24" \
  "--modulus 2 1.6875 10 0.00075" "1.6875 10 0.00075" "--retrograde 0.35 7 0.001" "-- -0.35 7 0.001" \
  "--min-pitch 0.9 0.1 3 1/300" "0.1 3 1/300" "46.8644 29 117161/28420000" "12.7 46 127/166520"; do
  read -r -a argv <<<"$args"
  json_check "$nearest" "${argv[@]}"
done
# Nothing proposed, nothing said: a count of zero stops before any span.
json_check 'd["count"] == 0 and d["proposed_span"] is None and d["span"] is None' abc 8 0.03
printf '1\n6\n1/24\n\n' | "${bin[@]}" --json | tr -d '\r' >"$tmp/json"
/usr/bin/env python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
sys.exit(0 if d["proposed_span"]["exact"] == "5/6" and d["count"] == 4 and d["works"] else 1)' "$tmp/json" \
  || fail "--json from standard input: $(cat "$tmp/json")"

# Drawings: the README's caliper is what the program draws; a refused design
# draws nothing (status 1, one line); lines that would run together are
# said, and drawn all the same.
docs=$(dirname "$dialogues")/../docs
"${bin[@]}" --svg "$tmp/caliper.svg" 10 10 0.02 >/dev/null </dev/null
cmp -s "$tmp/caliper.svg" "$docs/caliper.svg" || fail "docs/caliper.svg is not what --svg draws"
drawn=(
  "--svg|$tmp/d.svg|1|8|0.03|1|quorvel: no drawing: number of vernier subdivisions not an integer"
  "--dxf|$tmp/d.dxf|1|8|0|1|quorvel: no drawing: distance measured by one division on vernier scale must not be zero"
  "--table|$tmp/d.csv|--|10|10|0.02|-49|1|quorvel: no table or drawing: the span of the vernier scale must be above zero"
  "--table|$tmp/d.csv|--svg|$tmp/d.svg|1|8|0.03|1|quorvel: no table or drawing: number of vernier subdivisions not an integer"
  "--table|$tmp/d.csv|--line-width|0.5|10|10|0.02|0|"
  "--svg|$tmp/d.svg|--|-1|8|0.03125|1|quorvel: no drawing: the major division must be above zero"
  "--dxf|$tmp/d.dxf|--|1|-8|0.03125|1|quorvel: no drawing: the number of subdivisions must be from 1 to 32767"
  "--svg|$tmp/d.svg|--|1|8|-0.03125|1|quorvel: no drawing: the reading must be above zero"
  "--table|$tmp/d.csv|--modulus|4|--unit|in|--|2.5e-2|32|1/2410240|2.9429687499999986|1|quorvel: no table or drawing: the design's exact values have too many digits to draw"
  "--unit|deg|--svg|$tmp/d.svg|1|3|1/180|1|quorvel: no drawing: a scale of angles is drawn as a circle: give --radius"
  "--unit|deg|--table|$tmp/d.csv|--dxf|$tmp/d.dxf|1|3|1/180|1|quorvel: no table or drawing: a scale of angles is drawn as a circle: give --radius"
  "--unit|deg|--table|$tmp/d.csv|1|3|1/180|0|"
  "--svg|$tmp/d.svg|0.000001|1|0.0000001|1|quorvel: no drawing: the finer pitch is below 0.000002 mm, finer than a file's 6 decimals can tell apart"
  "--table|$tmp/d.csv|--unit|in|0.00001|10|0.000001|1|quorvel: no table or drawing: the finer pitch is below 0.000002 in, finer than a file's 6 decimals can tell apart"
  "--svg|$tmp/d.svg|--line-width|0.5|10|10|0.02|0|quorvel: the lines would run together: a line width of 0.5 mm is half the finer pitch (0.9800 mm) or more"
  "--svg|$tmp/no/such/folder/d.svg|10|10|0.02|1|quorvel: cannot write '$tmp/no/such/folder/d.svg': No such file or directory"
  "--length|48.9|--svg|$tmp/d.svg|10|10|0.02|2|quorvel: --length 48.9 is shorter than the vernier's span of 49 mm"
  "--unit|deg|--radius|30|--parts|--hole|40|--svg|$tmp/d.svg|1|1|1/12|23|1|quorvel: no drawing: the hole is too wide for the vernier disc's lines and numbers"
  "--pdf|$tmp/d.pdf|--page|a4|1|8|0.03|1|quorvel: no drawing: number of vernier subdivisions not an integer"
  "--pdf|$tmp/d.pdf|--svg|$tmp/d.svg|--page|a4|--|1|1|1|900000|1|quorvel: no drawing: the drawing would take more than 1000 pages of that paper"
  "--pdf|$tmp/d.pdf|--page|legal|10|10|0.02|0|"
  "--unit|deg|--radius|30|--parts|--hole|300000|--svg|$tmp/d.svg|1|1|1/12|23|1|quorvel: no drawing: the hole is too wide for the vernier disc's lines and numbers"
  "--unit|deg|--radius|10|--parts|--hole|4|--svg|$tmp/d.svg|1|1|1/12|23|1|quorvel: no drawing: the radius is too small for the vernier's lines and numbers"
  "--unit|deg|--radius|3cm|--parts|--hole|0.0000001|--svg|$tmp/d.svg|1|1|1/12|23|1|quorvel: no drawing: the hole is below 0.000002 cm across, finer than a file's 6 decimals can tell apart"
)
for row in "${drawn[@]}"; do
  IFS="|" read -r -a fields <<<"$row|"
  n=${#fields[@]}
  want=${fields[n - 1]}
  want_code=${fields[n - 2]}
  fields=("${fields[@]:0:n-2}")
  rm -f "$tmp"/d.*
  "${bin[@]}" "${fields[@]}" >"$tmp/out" 2>"$tmp/err" </dev/null
  code=$?
  err=$(tr -d '\r' <"$tmp/err")
  [ "$code" = "$want_code" ] || fail "${fields[*]}: status $code, not $want_code"
  [ "$err" = "$want" ] || fail "${fields[*]}: said: $err"
  if [ "$want_code" = 0 ]; then
    ls "$tmp"/d.* >/dev/null 2>&1 || fail "${fields[*]}: no drawing"
  else
    ! ls "$tmp"/d.* >/dev/null 2>&1 || fail "${fields[*]}: wrote a file"
  fi
done
# The table on standard output holds the table alone: the transcript, the
# same as without it, goes to standard error.
"${bin[@]}" --table - 10 10 0.02 </dev/null 2>"$tmp/err" | tr -d '\r' >"$tmp/out"
[ "$(head -n 1 "$tmp/out")" = "scale,index,position,exact,label" ] \
  || fail "--table -: standard output starts: $(head -n 1 "$tmp/out")"
grep -qx 'vernier,50,49.000000,49,1' "$tmp/out" || fail "--table -: vernier line 50"
"${bin[@]}" 10 10 0.02 </dev/null | tr -d '\r' >"$tmp/plain"
tr -d '\r' <"$tmp/err" | cmp -s - "$tmp/plain" || fail "--table -: the transcript on standard error differs"
# A circular scale: the report's arc pitch in the radius's unit, right
# after the last report line; in the JSON; the legibility warning on it.
"${bin[@]}" --unit deg --radius 60 --svg "$tmp/arc.svg" 1 3 1/180 </dev/null 2>"$tmp/err" \
  | tr -d '\r' >"$tmp/got"
[ "$(tail -n 2 "$tmp/got")" = $'Nearest Rational Fraction = 59/180\narc length of the finer pitch at radius 60 mm = 0.3432 mm' ] \
  || fail "--radius 60: ends with: $(tail -n 2 "$tmp/got")"
[ ! -s "$tmp/err" ] || fail "--radius 60: said: $(cat "$tmp/err")"
# The radius as its value, however it was typed.
for row in "3cm|3 cm = 0.0524 cm" "030|30 mm = 0.5236 mm" "+30|30 mm = 0.5236 mm" \
  "1.20in|1.2 in = 0.0209 in" "30.0mm|30 mm = 0.5236 mm"; do
  "${bin[@]}" --unit deg --radius "${row%%|*}" 1 1 1/12 23 </dev/null | tr -d '\r' >"$tmp/got"
  [ "$(tail -n 1 "$tmp/got")" = "arc length of the finer pitch at radius ${row#*|}" ] \
    || fail "--radius ${row%%|*}: ends with: $(tail -n 1 "$tmp/got")"
done
json_check 'abs(d["arc_pitch"]["value"] - 0.5235987755982988) < 1e-15 and
  d["arc_pitch"]["unit"] == "mm"' --unit deg --radius 30 1 1 1/12 23
json_check 'd["arc_pitch"]["unit"] == "in" and abs(d["arc_pitch"]["value"] - 0.02094395102393195) < 1e-15' \
  --unit deg --radius 1.2in 1 1 1/12 23
json_check 'd["arc_pitch"] is None and d["refusal"] is not None' --unit deg --radius 30 1 8 0.03
json_check '"arc_pitch" not in d' --unit deg 1 1 1/12 23
# A line width that cannot be drawn leaves no drawing, so no arc pitch.
json_check 'd["arc_pitch"] is None and d["works"]' --unit deg --radius 30 --line-width 20 1 1 1/12 23
json_check 'abs(d["arc_pitch"]["value"] - 0.5235987755982988) < 1e-15' \
  --unit deg --radius 30 --line-width 10 1 1 1/12 23
# Subnormal answers have no exact value, yet a proposal of their reals: one
# main division of 2 units of 2^-1074 (N - 1 = 1 works), and 3 of 8 units.
json_check 'd["count"] == 2 and d["proposed_span"]["value"] == 1e-323 and
  d["span"]["value"] == 1e-323 and d["proposed_span"]["exact"] == "unknown"' 2e-323 2 5e-324
json_check 'd["count"] == 4 and d["proposed_span"]["value"] == 3 * 4e-323' 4e-323 1 1e-323
# An answer is kept to 255 bytes, and the JSON escapes each whole: 255 bytes
# that are not UTF-8 are 255 "\u00ff", and a 256th byte is left off (Linux
# only, as above).
if [ -z "$bytes" ]; then
  long=$(printf '\377%.0s' $(seq 255))
  json_check 'd["answers"]["major"]["typed"] == "\u00ff" * 255' "$long" 8 1/32
  json_check 'd["answers"]["major"]["typed"] == "\u00ff" * 255' "${long}x" 8 1/32
fi
json_check 'd["answers"]["major"]["typed"] == "1" + "0" * 254' "1$(printf '0%.0s' $(seq 255))" 8 1/32
"${bin[@]}" --unit deg --radius 30 --line-width 0.3 --svg "$tmp/arc.svg" 1 1 1/12 23 \
  </dev/null >/dev/null 2>"$tmp/err"
code=$?
[ "$code" = 0 ] && [ -s "$tmp/arc.svg" ] \
  && [ "$(tr -d '\r' <"$tmp/err")" = "quorvel: the lines would run together: a line width of 0.3 mm is half the finer pitch's arc length (0.5236 mm) or more" ] \
  || fail "--radius 30 --line-width 0.3: status $code, said: $(cat "$tmp/err")"
"${bin[@]}" --unit deg --radius 30 --svg "$tmp/refused.svg" 1 1 1/12 360 </dev/null >/dev/null 2>"$tmp/err"
code=$?
[ "$code" = 1 ] && [ ! -e "$tmp/refused.svg" ] \
  && [ "$(tr -d '\r' <"$tmp/err")" = "quorvel: no drawing: the vernier of a circular scale must span less than 360 degrees" ] \
  || fail "--radius with a span of 360: status $code, said: $(cat "$tmp/err")"

# The JSON's warning is the transcript's last line, word for word and with
# the reading's digits grouped as the transcript shows them.
for answers in "10000 1 1000 95000" "12345.5 1 1234.55 100000" "1 8 1/32 7" "1 1 0.0001 0.5"; do
  read -r -a argv <<<"$answers"
  line=$("${bin[@]}" -- "${argv[@]}" </dev/null | tr -d '\r' | tail -n 1)
  "${bin[@]}" --json -- "${argv[@]}" </dev/null | tr -d '\r' >"$tmp/json"
  case "$line" in "with this span, "*) ;; *) fail "$answers: no warning: $line" ;; esac
  /usr/bin/env python3 -c "
import json, sys
sys.exit(0 if json.load(open(sys.argv[1]))['warning'] == sys.argv[2] else 1)" "$tmp/json" "$line" \
    || fail "$answers: the JSON warning is not \"$line\": $(grep warning "$tmp/json")"
done

# Both streams into one file: a line on standard error comes after the
# transcript it ends, as a terminal shows them. The arguments, the last line.
after_transcript=(
  "--min-pitch 1000 -- 1 8 1/32|quorvel: no modulus up to 1000 gives a vernier division of 1000 or more"
  "--line-width 0.49 --svg $tmp/late.svg -- 10 10 0.02|quorvel: the lines would run together: a line width of 0.49 mm is half the finer pitch (0.9800 mm) or more"
  "--unit deg --radius 30 --svg $tmp/late.svg -- 1 1 1/12 360|quorvel: no drawing: the vernier of a circular scale must span less than 360 degrees"
  "--unit deg --table $tmp/late.csv --svg $tmp/late.svg -- 1 1 1/12 23|quorvel: no table or drawing: a scale of angles is drawn as a circle: give --radius"
)
for row in "${after_transcript[@]}"; do
  read -r -a argv <<<"${row%%|*}"
  "${bin[@]}" "${argv[@]}" </dev/null >"$tmp/both" 2>&1
  tr -d '\r' <"$tmp/both" >"$tmp/both.lf"
  [ "$(tail -n 1 "$tmp/both.lf")" = "${row#*|}" ] && [ "$(grep -c '^quorvel:' "$tmp/both.lf")" = 1 ] \
    || fail "${row%%|*}: the line on standard error is not last: $(grep -n 'quorvel:' "$tmp/both.lf")"
done

# An answer that cannot be written is not a success (a program of this
# machine's own: an emulator has its own ways with /dev/full).
if [ -w /dev/full ] && [ ${#bin[@]} = 1 ] && [ -z "${QUORVEL_WINDOWS:-}" ]; then
  "${bin[@]}" --help >/dev/full 2>"$tmp/err"
  code=$?
  [ "$code" = 1 ] || fail "--help into a full disk: status $code, not 1"
  grep -q '^quorvel: cannot write' "$tmp/err" || fail "--help into a full disk: said: $(cat "$tmp/err")"
  # A drawing cut short by the full disk, named as given.
  "${bin[@]}" --svg /dev/full 10 10 0.02 </dev/null >/dev/null 2>"$tmp/err"
  code=$?
  [ "$code" = 1 ] && [ "$(cat "$tmp/err")" = "quorvel: cannot write '/dev/full': No space left on device" ] \
    || fail "--svg /dev/full: status $code, said: $(cat "$tmp/err")"
fi
[ $status = 0 ] && echo "command line: ok"
exit $status
