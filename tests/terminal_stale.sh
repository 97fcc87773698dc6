#!/usr/bin/env bash
# The screen preparation over a screen that is not fresh: a terminal that
# another program left full of underlined text on red, with the cursor in
# the middle. After the program starts, none of that text may show, no cell
# may keep the underline or the red, and the title must open the screen.
set -u
bin=$1
sock="quorvel-stale-$$"
. "$(dirname "$0")/tmux.sh"
trap 't kill-server 2>/dev/null' EXIT

# The stale screen: 24 lines of underlined red-background text, the cursor
# sent back to line 12, column 30, and the attributes left set.
stale='printf "\033[4;41;37m"; for i in $(seq 1 24); do printf "STALE line %02d STALE STALE\n" $i; done;'
stale="$stale"' printf "\033[12;30H"; sleep 0.3;'
t -f /dev/null new-session -d -s "$session" -x 80 -y 25 "$stale exec '$bin'"
wait_for "main scale ?" "$session" 200

case "$screen" in *STALE*) fail "text from before the start is still on the screen" ;; esac
check_title
esc=$'\e'
# Every attribute capture-pane shows must be one the program set: no
# underline (4) and no red background (41) anywhere.
codes=$(printf '%s\n' "$screen" | grep -o "${esc}\[[0-9;]*m" | tr -d "${esc}[m" | tr ';' '\n' | sort -u)
for code in $codes; do
  case "$code" in 4 | 41) fail "a cell keeps the attribute $code from before the start" ;; esac
done
echo "terminal over a stale screen: ok"
