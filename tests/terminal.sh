#!/usr/bin/env bash
# The program in a real terminal: tmux runs it, send-keys answers, and
# capture-pane -e shows the screen with its colours.
set -u
bin=$1
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
sock="quorvel-test-$$"
session=t
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; printf '%s\n' "$screen" | cat -v; exit 1; }

# Waits until the screen shows $1, reading it into $screen.
wait_for() {
  for _ in $(seq 1 100); do
    screen=$(t capture-pane -p -e -t "$session")
    case "$screen" in *"$1"*) return 0 ;; esac
    sleep 0.05
  done
  fail "never showed: $1"
}

t -f /dev/null new-session -d -s "$session" -x 80 -y 25 "'$bin'; echo; echo \"exit=\$?\"; sleep 30"
wait_for "main scale ?"

# The cleared screen: the title at the top left, yellow (bright) on green.
first=$(printf '%s\n' "$screen" | head -n 1)
esc=$'\e'
case "$first" in
  "${esc}["*"m"QUORVEL*) ;;
  *) fail "the title does not open the screen: $(printf '%s' "$first" | cat -v)" ;;
esac
attrs=${first%%QUORVEL*}
case "$attrs" in *93*) ;; *) fail "title is not bright yellow: $(printf '%s' "$attrs" | cat -v)" ;; esac
case "$attrs" in *42*) ;; *) fail "title is not on green: $(printf '%s' "$attrs" | cat -v)" ;; esac

# Answer every question; the user's keys are echoed by the terminal, never
# by the program, so each answer shows once.
t send-keys -t "$session" "1-1/2" Enter
wait_for "on main scale [8] ?"
t send-keys -t "$session" "12" Enter
wait_for "vernier scale ?"
t send-keys -t "$session" "1/32" Enter
wait_for "vernier scale [1.375] ?"
t send-keys -t "$session" Enter
wait_for "exit="
plain=$(t capture-pane -p -t "$session")
printf '%s\n' "$plain" | grep -qx "distance spanned by one major division on main scale ? 1-1/2" \
  || fail "the first answer is not shown once after its question"
printf '%s\n' "$plain" | grep -qx "distance spanned by one division on vernier scale = 0.3438" \
  || fail "no vernier division line"
printf '%s\n' "$plain" | grep -qx "exit=0" || fail "exit status is not 0"
[ "$(printf '%s\n' "$plain" | grep -c '? 1-1/2$')" -eq 1 ] || fail "answer echoed more than once"
echo "terminal: ok"
