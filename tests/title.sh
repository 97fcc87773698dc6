# Sourced by the terminal tests. check_title: the first line of $screen (a
# capture-pane -e of a cleared screen) is the title at the top left, yellow
# (bright) on green; otherwise it calls the script's fail.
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
