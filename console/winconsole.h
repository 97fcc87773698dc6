// winconsole: the Windows console behind a stream, for the screen calls.
//
// A Windows console takes the same escape sequences as a terminal once its
// virtual-terminal processing is on (Windows 10 and later); an older one is
// driven through the console API instead: text attributes, filling the
// screen buffer, placing the cursor. Built on Windows only.
#ifndef CONSOLE_WINCONSOLE_H
#define CONSOLE_WINCONSOLE_H

#include <cstdio>

namespace console {
namespace winconsole {

// Turns on the console's escape sequences if it can; true when they
// are on, so the escape sequences of console/screen.h can be written to f.
bool escapes(std::FILE* f);

// The console API's way, for a console without escape sequences. Colours are
// the PC text palette's 0 to 15, which a console attribute holds as they are:
// text in its low four bits, background in the next four (14 on 2 is 0x2E).
void textmode(std::FILE* f);  // the attributes the console had at the start
void background(std::FILE* f, int colour);
void textcolour(std::FILE* f, int colour);
void clear(std::FILE* f);  // every cell blank in the current attributes, cursor home

}  // namespace winconsole
}  // namespace console

#endif  // CONSOLE_WINCONSOLE_H
