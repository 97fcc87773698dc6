// screen: the console's text screen, driven by ANSI escape sequences.
//
// The design run wants a cleared screen in yellow on green before its title.
// A terminal gets that by escape sequences, and so does a Windows console
// (by its console API when it cannot take them); anything else (a pipe, a
// file) gets nothing, so a transcript holds just the dialogue.
#ifndef CONSOLE_SCREEN_H
#define CONSOLE_SCREEN_H

#include <cstdio>

namespace console {

// True when f is a terminal or a Windows console, which the calls below may
// drive: the same test the kit makes of its input (terminal/interactive.h),
// so a device such as NUL is no screen on Windows either.
bool is_screen(std::FILE* f);

// A fresh colour text screen: every attribute back to the terminal's own.
// The terminal keeps its size: the window is the user's.
void textmode(std::FILE* f);

// Colours 0 to 15 of the PC text palette (2 green, 14 yellow, ...).
void background(std::FILE* f, int colour);
void textcolour(std::FILE* f, int colour);

// Clears the whole screen in the current colours; the cursor goes to the
// top left.
void clear(std::FILE* f);

}  // namespace console

#endif  // CONSOLE_SCREEN_H
