#!/bin/sh
# Runs the program for the build's run target, in the user's terminal.
#
# A CMake workflow step (`cmake --workflow --preset run`) starts the build with
# /dev/null as its standard input, so the program would see the end of input
# at once and never let the user answer. Then the answers come from the
# terminal the workflow was typed in. Any other input, a terminal, a file or a
# pipe, is the program's as it stands, and so is /dev/null without a terminal
# (a CI job), which designs the default scale.
program=$1
if [ /dev/stdin -ef /dev/null ] && (true </dev/tty) 2>/dev/null; then
  exec "$program" </dev/tty
fi
exec "$program"
