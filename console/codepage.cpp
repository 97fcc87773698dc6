#include "console/codepage.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace console {

#ifdef _WIN32

namespace {
constexpr UINT kUtf8 = 65001;  // CP_UTF8
}  // namespace

unsigned utf8_output() {
  // GetConsoleOutputCP gives 0 when the process has no console.
  const UINT page = GetConsoleOutputCP();
  if (page == 0 || page == kUtf8) return 0;
  return SetConsoleOutputCP(kUtf8) != 0 ? page : 0;
}

void restore_output(unsigned page) {
  if (page != 0) SetConsoleOutputCP(page);
}

#else

unsigned utf8_output() { return 0; }

void restore_output(unsigned /*page*/) {}

#endif

}  // namespace console
