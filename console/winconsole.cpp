// Windows only (the build compiles it there alone); elsewhere it is empty.
#ifdef _WIN32
#include "console/winconsole.h"

#include <io.h>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace console {
namespace winconsole {
namespace {

// The console's attributes when the program started, taken at the first
// call, and the ones in use now.
bool started = false;
WORD initial = 0;
WORD current = 0;

HANDLE handle_of(std::FILE* f) {
  const int fd = _fileno(f);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// The console behind f, its pending text written first so that what the
// console API does lands after it; null when f is not a console.
HANDLE console_of(std::FILE* f) {
  std::fflush(f);
  const HANDLE h = handle_of(f);
  DWORD mode = 0;
  if (h == INVALID_HANDLE_VALUE || GetConsoleMode(h, &mode) == 0) return nullptr;
  if (!started) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(h, &info) != 0) initial = current = info.wAttributes;
    started = true;
  }
  return h;
}

void set_attributes(std::FILE* f, WORD attributes) {
  const HANDLE h = console_of(f);
  if (h == nullptr) return;
  current = attributes;
  SetConsoleTextAttribute(h, attributes);
}

}  // namespace

bool escapes(std::FILE* f) {
  const HANDLE h = console_of(f);
  DWORD mode = 0;
  if (h == nullptr || GetConsoleMode(h, &mode) == 0) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  // Refused by a console older than Windows 10.
  return SetConsoleMode(h, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void textmode(std::FILE* f) {
  if (console_of(f) != nullptr) set_attributes(f, initial);
}

void background(std::FILE* f, int colour) {
  set_attributes(f, static_cast<WORD>((current & ~0xF0) | ((colour & 15) << 4)));
}

void textcolour(std::FILE* f, int colour) {
  set_attributes(f, static_cast<WORD>((current & ~0x0F) | (colour & 15)));
}

void clear(std::FILE* f) {
  const HANDLE h = console_of(f);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (h == nullptr || GetConsoleScreenBufferInfo(h, &info) == 0) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD done = 0;
  FillConsoleOutputCharacterA(h, ' ', cells, home, &done);
  FillConsoleOutputAttribute(h, current, cells, home, &done);
  SetConsoleCursorPosition(h, home);
}

}  // namespace winconsole
}  // namespace console

#endif  // _WIN32
