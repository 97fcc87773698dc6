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

#ifdef _WIN32
// The command line as UTF-8, from the UTF-16 that wmain gets: the program
// reads its arguments (1°, a file name in any script) as on Linux. The
// texts live in a fixed buffer of the largest command line Windows allows
// (32,767 UTF-16 units); null if they do not fit, which cannot happen.
//   L"--unit" L"deg" L"1\u00b0" -> "--unit" "deg" "1\xc2\xb0"
char** utf8_arguments(int argc, wchar_t** argv);

// A UTF-8 text (a file name) as the UTF-16 that Windows' wide calls take,
// into out[size]; false when it is not UTF-8 or does not fit.
bool utf16_of(const char* text, wchar_t* out, int size);
#endif

}  // namespace console

#endif  // CONSOLE_CODEPAGE_H
