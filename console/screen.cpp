#include "console/screen.h"

#include "terminal/interactive.h"
#ifdef _WIN32
#include "console/winconsole.h"
#endif

namespace console {
namespace {

// The PC palette orders its colours blue-green-red, ANSI red-green-blue:
// PC 1 (blue) is ANSI 4, PC 4 (red) is ANSI 1, and so on.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// SGR code of a PC colour: 30-37 (or 90-97 for the bright half) for text,
// ten more for the background.
int sgr(int colour, bool back) {
  const int c = colour & 15;
  const int base = c < 8 ? 30 : 90;
  return base + kAnsiOf[c & 7] + (back ? 10 : 0);
}

}  // namespace

// Each call below writes escape sequences, except to a Windows console that
// cannot take them: that one is driven through the console API.

bool is_screen(std::FILE* f) { return terminal::interactive(f); }

void textmode(std::FILE* f) {
#ifdef _WIN32
  if (!winconsole::escapes(f)) return winconsole::textmode(f);
#endif
  std::fputs("\x1b[0m", f);
}

void background(std::FILE* f, int colour) {
#ifdef _WIN32
  if (!winconsole::escapes(f)) return winconsole::background(f, colour);
#endif
  std::fprintf(f, "\x1b[%dm", sgr(colour, true));
}

void textcolour(std::FILE* f, int colour) {
#ifdef _WIN32
  if (!winconsole::escapes(f)) return winconsole::textcolour(f, colour);
#endif
  std::fprintf(f, "\x1b[%dm", sgr(colour, false));
}

void clear(std::FILE* f) {
#ifdef _WIN32
  if (!winconsole::escapes(f)) return winconsole::clear(f);
#endif
  std::fputs("\x1b[2J\x1b[H", f);
}

}  // namespace console
