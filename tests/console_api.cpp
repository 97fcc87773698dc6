// The screen prepared through the Windows console API, the way quorvel
// prepares a console that cannot take escape sequences (Windows before 10).
// tests/console_api.sh runs it in a terminal and reads the colours back.
#include <cstdio>

#include "console/screen.h"
#include "console/winconsole.h"

int main() {
  namespace wc = console::winconsole;
  constexpr int kGreen = 2;
  constexpr int kYellow = 14;
  if (!console::is_screen(stdout)) {
    std::fputs("console_api: standard output is not a console\n", stderr);
    return 1;
  }
  wc::textmode(stdout);
  wc::background(stdout, kGreen);
  wc::textcolour(stdout, kYellow);
  wc::clear(stdout);
  std::fputs("QUORVEL\nready ? ", stdout);
  std::fflush(stdout);
  char line[80];
  return std::fgets(line, sizeof line, stdin) != nullptr ? 0 : 1;
}
