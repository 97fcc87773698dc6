#!/usr/bin/env bash
# The program in a real terminal: tmux runs it, send-keys answers, and
# capture-pane -e shows the screen with its colours.
set -u
bin=$1
sock="quorvel-test-$$"
. "$(dirname "$0")/tmux.sh"
esc=$'\e'

tmp=$(mktemp -d)
trap 't kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

# The user's NO_COLOR must not decide the colour test.
t -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "env -u NO_COLOR '$bin'; echo; echo \"exit=\$?\"; sleep 30"
wait_for "main scale ?"

# The cleared screen: the title at the top left, yellow (bright) on green.
check_title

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

# in_pane HOW ENV...: runs the program under `env -u NO_COLOR ENV...` in a
# pane of its own. HOW is eof (the input ends, Ctrl-D, at the first
# question) or enter (every default taken with Enter). What the program
# writes to the terminal is kept in $raw, the screen in $plain, and its
# first line with its colours in $title.
in_pane() {
  local how=$1 s="s$((++runs))"
  shift
  t new-session -d -s "$s" -x 80 -y 25 "read -r _; env -u NO_COLOR $* '$bin'; echo \"exit=\$?\"; sleep 30"
  t pipe-pane -t "$s" -o "cat >'$tmp/$s.raw'"
  t send-keys -t "$s" Enter
  wait_for "main scale ?" "$s"
  title=$(printf '%s\n' "$screen" | grep -m 1 QUORVEL)
  if [ "$how" = eof ]; then
    t send-keys -t "$s" C-d
  else
    t send-keys -t "$s" Enter
    wait_for "main scale [8] ?" "$s"
    t send-keys -t "$s" Enter
    wait_for "vernier scale ?" "$s"
    t send-keys -t "$s" Enter
    wait_for "vernier scale [0.875] ?" "$s"
    t send-keys -t "$s" Enter
  fi
  wait_for "exit=" "$s"
  plain=$(t capture-pane -p -t "$s")
  t pipe-pane -t "$s"
  raw=$(cat "$tmp/$s.raw")
}
runs=0

# A Windows program (QUORVEL_WINDOWS, under wine) meets a console that ends
# the input otherwise (Ctrl-Z, Enter) and sets no TERM, and whose host
# writes cursor codes of its own.
windows=${QUORVEL_WINDOWS:-}

# End of input at a terminal: each question that follows starts a line of
# its own, and the run designs the default scale.
if [ -z "$windows" ]; then
  in_pane eof
  printf '%s\n' "$plain" | grep -Eqx 'distance spanned by one major division on main scale \? ?' \
    || fail "end of input: the next question runs onto the first one's line"
  printf '%s\n' "$plain" | grep -Eqx 'number of subdivisions of one major division on main scale \[8\] \? ?' \
    || fail "end of input: the count question does not have a line of its own"
  printf '%s\n' "$plain" | grep -Eqx 'distance spanned by vernier scale \[0\.875\] \? ?' \
    || fail "end of input: the span question does not have a line of its own"
  printf '%s\n' "$plain" | grep -qx 'distance spanned by one division on vernier scale = 0.2188' \
    || fail "end of input: no default design"
fi

# Plain text when the environment asks for it: no colour, and on a POSIX
# terminal no screen code at all; an empty NO_COLOR does not count, nor on
# Windows an unset TERM.
plain_envs=(NO_COLOR=1 NO_COLOR=0 TERM=dumb "-u TERM" TERM=)
coloured_envs=(NO_COLOR=)
if [ -n "$windows" ]; then
  plain_envs=(NO_COLOR=1 NO_COLOR=0 TERM=dumb)
  coloured_envs=(NO_COLOR= "-u TERM" TERM=)
fi
for env in "${plain_envs[@]}"; do
  in_pane enter "$env"
  case "$title" in *"${esc}["*) fail "$env: the title is coloured: $(printf '%s' "$title" | cat -v)" ;; esac
  if [ -z "$windows" ]; then
    case "$raw" in *"$esc"*) fail "$env: screen codes: $(printf "%s" "$raw" | grep -m 1 "$esc" | cat -v)" ;; esac
  fi
  printf '%s\n' "$plain" | grep -qx 'distance spanned by one division on vernier scale = 0.2188' \
    || fail "$env: no default design"
done
for env in "${coloured_envs[@]}"; do
  in_pane enter "$env"
  case "$title" in *42*QUORVEL*) ;; *) fail "$env: the title is not on green: $(printf '%s' "$title" | cat -v)" ;; esac
done
# The colours are not put back at the end, as the README says: the shell's
# next line is still on green, until `tput sgr0` puts the terminal's own back.
if [ -z "$windows" ]; then
  t new-session -d -s kept -x 80 -y 25 \
    "env -u NO_COLOR '$bin' </dev/null; echo kept; tput sgr0; echo reset; sleep 30"
  wait_for "reset" kept
  codes=$(printf '%s' "${screen%%kept*}" | grep -o "${esc}\[[0-9;]*m" | tail -n 2 | tr -d '\n')
  case "$codes" in *42*) ;; *) fail "the line after the run is not on green: $(printf '%s' "$codes" | cat -v)" ;; esac
  line=$(printf '%s\n' "$screen" | grep -m 1 'reset$')
  case "$line" in *49*reset) ;; *) fail "tput sgr0 did not put the colours back: $(printf '%s' "$line" | cat -v)" ;; esac
fi
echo "terminal: ok"
