#!/usr/bin/env bash
# A screen prepared by a Windows program, seen in a real terminal: tmux runs
# the command given (wine and the program) on a screen full of old text, and
# capture-pane -e must show the old text gone and the title at the top left,
# bright yellow on green.
set -u
sock="quorvel-console-$$"
. "$(dirname "$0")/tmux.sh"
trap 't kill-server 2>/dev/null' EXIT
cmd=$(printf "'%s' " "$@")
t -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  "for i in \$(seq 1 30); do echo old text \$i; done; $cmd; echo \"exit=\$?\"; sleep 30"
wait_for "ready ?" "$session" 400
case "$screen" in *"old text"*) fail "the screen was not cleared" ;; esac
check_title
t send-keys -t "$session" Enter
wait_for "exit=0"  # the status the program ended with
echo "console: ok"
