#!/usr/bin/env bash
# Outputs that never lose a file: two names for one file refused before any
# question; a write that fails (a file-size limit, a full disk, a signal)
# leaves the old file byte for byte and no temporary beside it; a table on
# standard output is a CSV file and nothing else; outside text shown back
# with every control byte escaped.
#
#   outputs.sh CASES [EMULATOR...] PROGRAM
#
# CASES is "all", or "disk" for the full-disk case alone, which needs root
# and a tmpfs mount (skipped, 77, without). QUORVEL_WINDOWS=1 (a Windows
# program under wine) leaves out what only a POSIX system has: links,
# /dev/stdout, ulimit, signals.
set -u
cases=$1
shift
bin=("$@")
tmp=$(mktemp -d)
cleanup() {
  mountpoint -q "$tmp/small" 2>/dev/null && umount "$tmp/small"
  rm -rf "$tmp"
}
trap cleanup EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
posix=1
[ "${QUORVEL_WINDOWS:-}" = 1 ] && posix=0

# The files in a folder, hidden ones too, one line.
listing() { (cd "$1" && ls -A | tr '\n' ' '); }

# kept DIR FILE STATUS MESSAGE CODE ERR: a failed write left DIR/FILE as the
# copy in DIR.orig, nothing else in DIR, and said MESSAGE with STATUS.
kept() {
  local dir=$1 file=$2 want_code=$3 want=$4 code=$5 err=$6 name=$7
  [ "$code" = "$want_code" ] || fail "$name: status $code, not $want_code"
  [ -z "$want" ] || [ "$err" = "$want" ] || fail "$name: said: $err"
  cmp -s "$dir/$file" "$tmp/orig" || fail "$name: the old $file changed"
  [ "$(listing "$dir")" = "$file " ] || fail "$name: left beside it: $(listing "$dir")"
}

if [ "$cases" = disk ]; then
  # A disk that fills mid-drawing: 64 KiB of tmpfs, an old good drawing in
  # it, and a new one that does not fit.
  [ "$posix" = 1 ] || { echo "skipped: no tmpfs for a Windows program"; exit 77; }
  [ "$(id -u)" = 0 ] || { echo "skipped: mounting a 64 KiB tmpfs needs root"; exit 77; }
  mkdir "$tmp/small"
  mount -t tmpfs -o size=64k tmpfs "$tmp/small" 2>/dev/null \
    || { echo "skipped: this machine allows no tmpfs mount here"; exit 77; }
  "${bin[@]}" --svg "$tmp/small/x.svg" 10 10 0.02 >/dev/null 2>&1 </dev/null
  cp "$tmp/small/x.svg" "$tmp/orig"
  "${bin[@]}" --svg "$tmp/small/x.svg" 1 1 1/1000 >/dev/null 2>"$tmp/err" </dev/null
  kept "$tmp/small" x.svg 1 "quorvel: cannot write '$tmp/small/x.svg': No space left on device" \
    $? "$(cat "$tmp/err")" "full disk"
  exit $status
fi

# Two names for one file, each refused as the same spelling twice is: one
# line, status 2, no question asked and nothing written. Rows: what to
# make first (a shell line in the test's folder), the options, the name
# the message gives, whether it needs POSIX.
same=(
  "|--table x --svg x|x|0"
  "|--table x --svg ./x|./x|0"
  "|--table - --dxf -|-|0"
  "touch a; ln a b|--table a --svg b|b|1"
  "touch a; ln -s a c|--table a --svg c|c|1"
  "ln -s new d|--table new --dxf d|d|1"
  "|--table - --svg /dev/stdout|/dev/stdout|1"
  "|--json --svg /dev/stdout|/dev/stdout|1"
  "mkdir sub|--table sub/../x --dxf x|x|1"
)
for row in "${same[@]}"; do
  IFS='|' read -r setup options name needs <<<"$row"
  [ "$needs" = 1 ] && [ "$posix" = 0 ] && continue
  rm -rf "$tmp/w" && mkdir "$tmp/w"
  (cd "$tmp/w" && eval "$setup")
  before=$(listing "$tmp/w")
  # shellcheck disable=SC2086
  (cd "$tmp/w" && "${bin[@]}" $options 10 10 0.02 </dev/null | cat >"$tmp/out") 2>"$tmp/err"
  err=$(tr -d '\r' <"$tmp/err")
  [ "$err" = "quorvel: one file for two outputs: '$name' (give each its own)" ] \
    || fail "$options: said: $err"
  [ ! -s "$tmp/out" ] || fail "$options: wrote to standard output"
  [ "$(listing "$tmp/w")" = "$before" ] || fail "$options: left: $(listing "$tmp/w")"
done
# Status 2 (a pipe would hide it above), and the transcript counted as an
# output when it is a regular file.
rm -rf "$tmp/w" && mkdir "$tmp/w"
(cd "$tmp/w" && "${bin[@]}" --table x --svg ./x 10 10 0.02 </dev/null >/dev/null 2>&1)
[ $? = 2 ] || fail "--table x --svg ./x: not status 2"
if [ "$posix" = 1 ]; then
  (cd "$tmp/w" && "${bin[@]}" --svg t 10 10 0.02 </dev/null >t 2>"$tmp/err")
  [ $? = 2 ] && [ "$(cat "$tmp/err")" = "quorvel: one file for two outputs: 't' (give each its own)" ] \
    || fail "--svg t >t: said: $(cat "$tmp/err")"
fi

# Files that are not one: each written whole, over an old one too, and no
# temporary left.
rm -rf "$tmp/w" && mkdir "$tmp/w"
echo old >"$tmp/w/t.csv"
"${bin[@]}" --table "$tmp/w/t.csv" --svg "$tmp/w/s.svg" --dxf "$tmp/w/d.dxf" 10 10 0.02 \
  </dev/null >/dev/null 2>"$tmp/err" || fail "three files: status $?, said: $(cat "$tmp/err")"
[ "$(listing "$tmp/w")" = "d.dxf s.svg t.csv " ] || fail "three files: left: $(listing "$tmp/w")"
[ "$(head -n 1 "$tmp/w/t.csv" | tr -d '\r')" = "scale,index,position,exact,label" ] \
  || fail "the old t.csv was not replaced"
if [ "$posix" = 1 ]; then
  # The mode a new file gets, the umask's; a link still a link, its target new.
  (umask 027 && "${bin[@]}" --svg "$tmp/w/m.svg" 10 10 0.02 </dev/null >/dev/null)
  [ "$(stat -c %a "$tmp/w/m.svg")" = 640 ] || fail "umask 027: mode $(stat -c %a "$tmp/w/m.svg")"
  ln -s s.svg "$tmp/w/link.svg"
  "${bin[@]}" --svg "$tmp/w/link.svg" 1 8 1/32 </dev/null >/dev/null 2>&1
  [ -L "$tmp/w/link.svg" ] && grep -q 'vernier' "$tmp/w/s.svg" || fail "a symlink was replaced"
  # A non-regular file is written in place.
  "${bin[@]}" --table /dev/stdout 10 10 0.02 </dev/null | grep -qx 'vernier,50,49.000000,49,1' \
    || fail "--table /dev/stdout: no table"
fi

# A write that fails: an old good file in place, a file-size limit that
# the new one passes. The limit is a write error with its message, not a
# SIGXFSZ that kills the run unsaid.
if [ "$posix" = 1 ]; then
  rm -rf "$tmp/w" && mkdir "$tmp/w"
  "${bin[@]}" --svg "$tmp/w/x.svg" 10 10 0.02 </dev/null >/dev/null
  cp "$tmp/w/x.svg" "$tmp/orig"
  (ulimit -f 16 && "${bin[@]}" --svg "$tmp/w/x.svg" 1 1 1/1000 </dev/null >/dev/null 2>"$tmp/err")
  kept "$tmp/w" x.svg 1 "quorvel: cannot write '$tmp/w/x.svg': File too large" $? \
    "$(cat "$tmp/err")" "ulimit -f 16"
  # A folder that takes no new file: the old file stays, nothing is made.
  chmod a-w "$tmp/w"
  if ! touch "$tmp/w/probe" 2>/dev/null; then
    "${bin[@]}" --svg "$tmp/w/x.svg" 1 8 1/32 </dev/null >/dev/null 2>"$tmp/err"
    kept "$tmp/w" x.svg 1 "quorvel: cannot write '$tmp/w/x.svg': Permission denied" $? \
      "$(cat "$tmp/err")" "read-only folder"
  else
    rm -f "$tmp/w/probe"
    echo "skipped: a read-only folder (root writes into it all the same)"
  fi
  chmod u+w "$tmp/w"
fi

# A signal mid-drawing of the largest design: the temporary goes, the old
# file stays, and the run ends as the signal ends it.
if [ "$posix" = 1 ]; then
  rm -rf "$tmp/w" && mkdir "$tmp/w"
  "${bin[@]}" --svg "$tmp/w/x.svg" 10 10 0.02 </dev/null >/dev/null
  cp "$tmp/w/x.svg" "$tmp/orig"
  for signal in INT TERM HUP; do
    /usr/bin/python3 - "$signal" "$tmp/w" "$tmp/orig" "${bin[@]}" <<'EOF' || fail "SIG$signal mid-drawing"
import os, shutil, signal, subprocess, sys
sig = getattr(signal, "SIG" + sys.argv[1])
folder, orig, program = sys.argv[2], sys.argv[3], sys.argv[4:]
args = program + ["--svg", os.path.join(folder, "x.svg"), "1", "1", "1/32767"]
# Caught mid-write in a few tries at most: 5 MB take a while to draw. A run
# that ends first has replaced x.svg: the old one is put back to try again.
for attempt in range(50):
    p = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         preexec_fn=lambda: signal.signal(sig, signal.SIG_DFL))
    caught = False
    while p.poll() is None:
        if any(n.startswith(".quorvel-") for n in os.listdir(folder)):
            p.send_signal(sig)
            caught = True
            break
    p.wait()
    if caught:
        left = sorted(os.listdir(folder))
        if p.returncode != -sig:
            sys.exit("ended with %d, not by the signal" % p.returncode)
        if left != ["x.svg"]:
            sys.exit("left %s" % left)
        sys.exit(0)
    shutil.copy(orig, os.path.join(folder, "x.svg"))
sys.exit("never caught mid-drawing")
EOF
    cmp -s "$tmp/w/x.svg" "$tmp/orig" || fail "SIG$signal mid-drawing: the old x.svg changed"
  done
fi

# The table on standard output, read by python's csv: the header first,
# then every row the same table written to a file holds.
if [ -x /usr/bin/python3 ]; then
  rm -rf "$tmp/w" && mkdir "$tmp/w"
  "${bin[@]}" --table "$tmp/w/t.csv" 10 10 0.02 </dev/null >/dev/null
  "${bin[@]}" --table - 10 10 0.02 </dev/null 2>/dev/null | /usr/bin/python3 -c '
import csv, sys
rows = list(csv.reader(sys.stdin))
with open(sys.argv[1], newline="") as f:
    want = list(csv.reader(f))
assert rows[0] == ["scale", "index", "position", "exact", "label"], rows[0]
assert rows == want and len(rows) > 1, (len(rows), len(want))
' "$tmp/w/t.csv" || fail "--table -: not the CSV file alone"
fi

# Outside text shown back: every control byte escaped, in messages and in
# the echo of answers. Rows: the arguments (bash's $'' quoting), the stream
# (err or out), a line it must hold.
shown=(
  "--min-pitch \$'\\n2000' 10 10 0.02|err|quorvel: no modulus up to 1000 gives a vernier division of \\n2000 or more|0"
  "--line-width \$'\\r5' --svg $tmp/l.svg 10 10 0.02|err|quorvel: the lines would run together: a line width of \\r5 mm is half the finer pitch (0.9800 mm) or more|0"
  "--unit \$'\\xc2\\x9b2J'|err|quorvel: unknown unit '\\302\\2332J' for --unit (mm, cm, in, deg or h)|0"
  "--unit \$'\\x9b2J'|err|quorvel: unknown unit '\\2332J' for --unit (mm, cm, in, deg or h)|1"
  "--modulus \$'\\t1\\x7f'|err|quorvel: --modulus needs a whole number from 1 to 1000, not '\\t1\\177'|0"
  "\$'1\\xc2\\x85' 10 0.02|out|distance spanned by one major division on main scale ? 1\\302\\205|0"
  "10 \$'\\xff\\e[2J' 0.02|out|number of subdivisions of one major division on main scale [8] ? \\377^[[2J|1"
  "10 \$'\\e[2J8' 0.02|out|number of subdivisions of one major division on main scale [8] ? ^[[2J8|0"
  "10 10 \$'0.02\\x9b'|out|distance measured by one division on vernier scale ? 0.02\\233|1"
)
for row in "${shown[@]}"; do
  IFS='|' read -r args stream want needs <<<"$row"
  [ "$needs" = 1 ] && [ "$posix" = 0 ] && continue
  eval "\"\${bin[@]}\" $args" </dev/null >"$tmp/out" 2>"$tmp/err"
  tr -d '\r' <"$tmp/$stream" | grep -qxF -- "$want" || fail "$args: no line: $want"
  # Printable ASCII, tabs and line ends only: the escapes are ASCII too.
  LC_ALL=C grep -q $'[^\t -~]' <(cat "$tmp/out" "$tmp/err" | tr -d '\r') \
    && fail "$args: a raw control byte: $(cat -v "$tmp/err" "$tmp/out" | head -3)"
done
exit $status
