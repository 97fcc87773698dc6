#include "console/codepage.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstddef>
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

namespace {
// At most 32,767 UTF-16 units in all, each 3 UTF-8 bytes at most (a pair
// of surrogates takes 4 for 2), and the terminators; as many arguments.
char argument_text[3 * 32768 + 32768];
char* arguments[32768 + 1];
}  // namespace

char** utf8_arguments(int argc, wchar_t** argv) {
  if (argc < 0 || static_cast<std::size_t>(argc) >= sizeof arguments / sizeof arguments[0]) {
    return nullptr;
  }
  int used = 0;
  for (int i = 0; i < argc; ++i) {
    const int room = static_cast<int>(sizeof argument_text) - used;
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument_text + used, room, nullptr, nullptr);
    if (n <= 0) return nullptr;
    arguments[i] = argument_text + used;
    used += n;
  }
  arguments[argc] = nullptr;
  return arguments;
}

bool utf16_of(const char* text, wchar_t* out, int size) {
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, size) > 0;
}

#else

unsigned utf8_output() { return 0; }

void restore_output(unsigned /*page*/) {}

#endif

}  // namespace console
