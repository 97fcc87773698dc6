// codepage: UTF-8 output on a Windows console, for the run's angle marks.
//
// Degrees, minutes and seconds are written as UTF-8 (°, ≈); a Windows console
// shows them so only while its output code page is UTF-8 (65001). Elsewhere
// the terminal's own encoding is left alone and these calls do nothing.
#ifndef CONSOLE_CODEPAGE_H
#define CONSOLE_CODEPAGE_H

namespace console {

// Sets the console's output code page to UTF-8 and gives the one it had,
// to put back with restore_output(); 0 (nothing to put back) where there is
// no Windows console or the page was UTF-8 already.
//   on a console in page 850: utf8_output() -> 850, the page now 65001
//   on Linux, or output to a file: utf8_output() -> 0
unsigned utf8_output();

// Puts back a page utf8_output() gave; nothing for 0.
void restore_output(unsigned page);

}  // namespace console

#endif  // CONSOLE_CODEPAGE_H
