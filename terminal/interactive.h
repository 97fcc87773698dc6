// interactive: whether a stream is the console a user types at and reads.
//
// The kit writes a line feed when the user ends the input at the console,
// and the screen is cleared and coloured only there; both must ask the same
// question the same way, or a Windows run from a device would answer one way
// for the kit and the other for the screen. The C runtime's isatty cannot
// ask it on Windows: it calls every character device a terminal, NUL and
// COM1 among them. The console API knows a console from a device.
//
// Header only, and below both the kit and the screen: each compiles it into
// its own code, so neither depends on the other.
#ifndef TERMINAL_INTERACTIVE_H
#define TERMINAL_INTERACTIVE_H

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace terminal {

// True when f is a terminal (a Windows console): not a file, a pipe, or a
// device such as /dev/null or NUL. A null stream or one without a
// descriptor is none.
//   interactive(stdin) in a shell             -> true
//   interactive(stdin) for "quorvel <NUL"     -> false (isatty says true)
//   interactive(stdout) for "quorvel | more"  -> false
inline bool interactive(std::FILE* f) {
  if (f == nullptr) return false;
#ifdef _WIN32
  const int fd = _fileno(f);
  if (fd < 0) return false;
  const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != 0;
#else
  const int fd = fileno(f);
  return fd >= 0 && isatty(fd) != 0;
#endif
}

}  // namespace terminal

#endif  // TERMINAL_INTERACTIVE_H
