# Sourced by the terminal tests, once they have set sock (each test a tmux
# server of its own): skips the test (status 77) when tmux is missing, and
# gives it t (tmux on that server), fail, wait_for and check_title.
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
session=t
screen=
t() { tmux -L "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- screen:"; printf '%s\n' "$screen" | cat -v; exit 1; }

# wait_for TEXT [SESSION [TRIES]]: waits until the screen of SESSION (default
# $session) shows TEXT, reading it with its colours into $screen; fails after
# TRIES looks 0.05 s apart (default 100).
wait_for() {
  local i
  for ((i = 0; i < ${3:-100}; i++)); do
    screen=$(t capture-pane -p -e -t "${2:-$session}")
    case "$screen" in *"$1"*) return 0 ;; esac
    sleep 0.05
  done
  fail "never showed: $1"
}

# check_title: the first line of $screen (a capture-pane -e of a cleared
# screen) is the title at the top left, yellow (bright) on green.
check_title() {
  local first attrs esc=$'\e'
  first=$(printf '%s\n' "$screen" | head -n 1)
  case "$first" in
    "${esc}["*"m"QUORVEL*) ;;
    *) fail "the title does not open the screen: $(printf '%s' "$first" | cat -v)" ;;
  esac
  attrs=${first%%QUORVEL*}
  case "$attrs" in *93*) ;; *) fail "title is not bright yellow: $(printf '%s' "$attrs" | cat -v)" ;; esac
  case "$attrs" in *42*) ;; *) fail "title is not on green: $(printf '%s' "$attrs" | cat -v)" ;; esac
}
