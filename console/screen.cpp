#include "console/screen.h"

#include <unistd.h>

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

bool is_screen(std::FILE* f) {
  const int fd = fileno(f);
  return fd >= 0 && isatty(fd) == 1;
}

void textmode(std::FILE* f) { std::fputs("\x1b[0m", f); }

void background(std::FILE* f, int colour) { std::fprintf(f, "\x1b[%dm", sgr(colour, true)); }

void textcolour(std::FILE* f, int colour) { std::fprintf(f, "\x1b[%dm", sgr(colour, false)); }

void clear(std::FILE* f) { std::fputs("\x1b[2J\x1b[H", f); }

}  // namespace console
