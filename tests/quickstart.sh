#!/usr/bin/env bash
# The README's quick start on a fresh copy of the sources, as a new user
# meets it: its run command, typed in a terminal (tmux), builds QUORVEL and
# lets the user answer; without GoogleTest the run command still works, the
# configure step says in one line that the unit tests are skipped, and the
# test command says what to install.
#
#   quickstart.sh SOURCE
set -u
src=$1
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
# The copy's own tests, run by its test command below, must not start over.
[ -z "${QUORVEL_QUICKSTART_COPY:-}" ] || { echo "inside the quick start's copy: skipped"; exit 77; }
export QUORVEL_QUICKSTART_COPY=1
tmp=$(mktemp -d)
# Each pane has a tmux server of its own: a server whose last session ends
# goes away, and a new session asked of it just then would be lost with it.
sessions=0
t() { tmux -L "quorvel-quickstart-$$-$sessions" "$@"; }
cleanup() {
  for ((i = 1; i <= sessions; i++)); do tmux -L "quorvel-quickstart-$$-$i" kill-server 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT
screen=
fail() { echo "FAIL: $*"; [ -z "$screen" ] || { echo "--- screen:"; printf '%s\n' "$screen"; }; exit 1; }

# A fresh clone: the sources without any build folder.
mkdir "$tmp/src"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard | tar -cf - -T -) | tar -xf - -C "$tmp/src"
else
  (cd "$src" && tar -cf - --exclude='./build*' .) | tar -xf - -C "$tmp/src"
fi
[ ! -e "$tmp/src/build" ] || fail "the copy holds a build folder"

run_line=$(grep -m 1 -E '^cmake .*--preset run$' "$src/README.md") || fail "README has no run command"
test_line=$(grep -m 1 -E '^cmake .*--preset test$' "$src/README.md") || fail "README has no test command"

# Waits (up to $2 tenths of a second) until the screen shows $1.
wait_for() {
  for _ in $(seq 1 "${2:-100}"); do
    screen=$(t capture-pane -p -t "$session" -S -100) || fail "the terminal went away"
    case "$screen" in *"$1"*) return 0 ;; esac
    sleep 0.1
  done
  fail "never showed: $1"
}

# in_terminal COMMAND: types COMMAND in the copy in a fresh tmux pane and
# answers 2 to the first question, then Enter to the others.
in_terminal() {
  session=q$((++sessions))
  t -f /dev/null new-session -d -s $session -x 100 -y 50 \
    "cd '$tmp/src' && env -u NO_COLOR $1; echo \"exit=\$?\"; sleep 60"
  wait_for "main scale ?" 3000
  t send-keys -t $session 2 Enter
  wait_for "main scale [8] ?"
  t send-keys -t $session Enter
  wait_for "vernier scale ?"
  t send-keys -t $session Enter
  wait_for "vernier scale [1.75] ?"
  t send-keys -t $session Enter
  wait_for "exit="
  grep -qx "distance spanned by one major division on main scale ? 2" <<<"$screen" \
    || fail "$1: the answer 2 is not on its question's line"
  grep -qx "distance spanned by one division on main scale = 0.2500" <<<"$screen" \
    || fail "$1: the answer 2 did not give a main division of 0.2500"
  grep -qx "exit=0" <<<"$screen" || fail "$1: did not succeed"
  screen=
  t kill-server
  echo "$1, in a terminal: ok"
}
# The README's line on the fresh copy; then the build preset alone, in the
# folder it has configured.
in_terminal "$run_line"
in_terminal "cmake --build --preset run"

# Without GoogleTest.
cd "$tmp/src" || exit 1
configured=$(cmake --preset default -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1) \
  || fail "configure without GoogleTest failed: $configured"
[ "$(grep -ci googletest <<<"$configured")" = 1 ] || fail "not one line about GoogleTest: $configured"
grep -q 'GoogleTest not found: the unit tests are skipped' <<<"$configured" \
  || fail "configure without GoogleTest said: $configured"
ran=$(printf '\n\n\n\n' | cmake --build --preset run 2>&1) || fail "the run target without GoogleTest: $ran"
grep -qx "distance spanned by one division on vernier scale = 0.2188" <<<"$ran" \
  || fail "the run target without GoogleTest did not run the design: $ran"
if tested=$($test_line </dev/null 2>&1); then
  fail "the test command succeeded without GoogleTest"
fi
grep -q 'GoogleTest is not installed: install it (Debian: apt install libgtest-dev)' <<<"$tested" \
  || fail "the test command does not say what to install: $(tail -n 20 <<<"$tested")"
echo "quick start without GoogleTest: ok"
