// temp_file: a scratch file for a stand-in console, removed when closed.
//
// std::tmpfile would do, but the Windows C runtime makes its files in the root
// of the drive (often not writable) under names that test programs running
// side by side each hand out again, so one of them fails to open its file.
// There the file is made in the user's temporary folder by GetTempFileName,
// which creates it under a name not in use.
#ifndef TESTS_TEMPFILE_H
#define TESTS_TEMPFILE_H

#include <cstdio>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

// An empty file open for update in binary, or null when none can be made.
inline std::FILE* temp_file() {
#ifdef _WIN32
  char dir[MAX_PATH + 1];
  char path[MAX_PATH + 1];
  const DWORD n = GetTempPathA(sizeof dir, dir);
  if (n == 0 || n > sizeof dir || GetTempFileNameA(dir, "qv", 0, path) == 0) return nullptr;
  return std::fopen(path, "w+bD");  // 'D': the C runtime deletes it when closed
#else
  return std::tmpfile();
#endif
}

#endif  // TESTS_TEMPFILE_H
