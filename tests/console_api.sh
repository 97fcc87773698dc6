#!/usr/bin/env bash
# A screen prepared by a Windows program, seen in a real terminal: tmux runs
# the command given (wine and the program) on a screen full of old text, and
# capture-pane -e must show the old text gone and the title at the top left,
# bright yellow on green.
set -u
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
sock="quorvel-console-$$"
session=t
t() { tmux -L "$sock" "$@"; }
trap 't kill-server 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; printf '%s\n' "$screen" | cat -v; exit 1; }
screen=
cmd=$(printf "'%s' " "$@")
t -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "for i in \$(seq 1 30); do echo old text \$i; done; $cmd; echo \"exit=\$?\"; sleep 30"
for _ in $(seq 1 400); do
  screen=$(t capture-pane -p -e -t "$session")
  case "$screen" in *"ready ?"*) break ;; esac
  sleep 0.05
done
case "$screen" in *"ready ?"*) ;; *) fail "never showed its prompt" ;; esac
case "$screen" in *"old text"*) fail "the screen was not cleared" ;; esac
. "$(dirname "$0")/title.sh"
check_title
t send-keys -t "$session" Enter
for _ in $(seq 1 100); do
  case "$(t capture-pane -p -t "$session")" in *"exit=0"*) echo "console: ok"; exit 0 ;; esac
  sleep 0.05
done
fail "did not end with status 0"
