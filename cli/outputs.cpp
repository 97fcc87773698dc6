#include "cli/outputs.h"

#include <cstdint>
#include <cstring>

#include "cli/atomic.h"
#include "cli/quote.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "console/codepage.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

// Where bytes land: a file that exists, by device and inode; or a name not
// yet made, by its folder's device and inode and the name in it.
struct Place {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool named = false;  // a new file, known by its folder and its name in it
  char leaf[256] = "";
  const char* spelt = nullptr;  // as the command line gives it
};

#ifdef _WIN32
bool identify(HANDLE h, Place* p) {
  BY_HANDLE_FILE_INFORMATION info;
  if (h == INVALID_HANDLE_VALUE || GetFileInformationByHandle(h, &info) == 0) return false;
  p->device = info.dwVolumeSerialNumber;
  p->inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

bool existing(const char* name, Place* p) {
  wchar_t w[4096];
  if (!console::utf16_of(name, w, 4096)) return false;
  const HANDLE h = CreateFileW(w, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const bool known = identify(h, p);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return known;
}

bool standard_output(Place* p) { return identify(GetStdHandle(STD_OUTPUT_HANDLE), p); }

bool regular_standard_output() {
  return GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_DISK;
}

const char* last_separator(const char* path) {
  const char* last = nullptr;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\' || *p == ':') last = p;
  }
  return last;
}

// Windows names are the same in any case.
bool same_leaf(const char* a, const char* b) { return _stricmp(a, b) == 0; }
#else
void identify(const struct stat& st, Place* p) {
  p->device = static_cast<std::uint64_t>(st.st_dev);
  p->inode = static_cast<std::uint64_t>(st.st_ino);
}

bool existing(const char* name, Place* p) {
  struct stat st;
  if (stat(name, &st) != 0) return false;
  identify(st, p);
  return true;
}

bool standard_output(Place* p) {
  struct stat st;
  if (fstat(STDOUT_FILENO, &st) != 0) return false;
  identify(st, p);
  return true;
}

bool regular_standard_output() {
  struct stat st;
  return fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode);
}

const char* last_separator(const char* path) { return std::strrchr(path, '/'); }

bool same_leaf(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
#endif

// Found on disk: FILE itself, else its folder.
bool found(const char* given, Place* p) {
  if (std::strcmp(given, "-") == 0) return standard_output(p);
  if (existing(given, p)) return true;
  // A link to a file not yet made names the file it will make.
  char path[4096];
  if (final_name(given, path, sizeof path) != 0) return false;
  const char* slash = last_separator(path);
  char folder[4096];
  if (slash == nullptr) {
    std::snprintf(folder, sizeof folder, ".");
  } else {
    // "/x" is in "/", not in "".
    const int len = static_cast<int>(slash - path) + (slash == path ? 1 : 0);
    if (std::snprintf(folder, sizeof folder, "%.*s", len, path) >=
        static_cast<int>(sizeof folder)) {
      return false;
    }
  }
  const char* leaf = slash != nullptr ? slash + 1 : path;
  if (std::strlen(leaf) >= sizeof p->leaf) return false;  // longer than any name a folder holds
  p->named = true;
  std::memcpy(p->leaf, leaf, std::strlen(leaf) + 1);
  return existing(folder, p);
}

// The place of FILE. One whose folder cannot be found either (the open
// fails later and says why) is known by its spelling alone.
void place_of(const char* path, Place* p) {
  p->spelt = path;
  if (!found(path, p)) {
    p->device = p->inode = UINT64_MAX;
    p->named = true;
    std::snprintf(p->leaf, sizeof p->leaf, "%.255s", path);
  }
}

bool same(const Place& a, const Place& b) {
  if (a.device != b.device || a.inode != b.inode) return false;
  return a.named == b.named && (!a.named || same_leaf(a.leaf, b.leaf));
}

}  // namespace

bool to_standard_output(const Command& c) {
  for (const Output& o : kOutputs) {
    const char* file = c.*o.file;
    if (file != nullptr && std::strcmp(file, "-") == 0) return true;
  }
  return false;
}

int one_file_twice(const Command& c) {
  if (c.json && to_standard_output(c)) {
    std::fprintf(stderr,
                 "quorvel: --json and a file '-' would both be standard output: give one\n");
    return 2;
  }
  // The outputs, then what else goes to standard output: the JSON, or a
  // transcript kept in a regular file (in a pipe or at a terminal it is
  // only read, and /dev/stdout beside it is the caller's choice).
  Place places[kOutputCount + 1];
  std::size_t n = 0;
  for (const Output& o : kOutputs) {
    const char* file = c.*o.file;
    if (file != nullptr) place_of(file, &places[n++]);
  }
  if ((c.json || (!to_standard_output(c) && regular_standard_output())) &&
      standard_output(&places[n])) {
    places[n++].spelt = nullptr;
  }
  for (std::size_t j = 1; j < n; ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (!same(places[i], places[j])) continue;
      // Named as the later output spells it; the standard output only by
      // the file beside it.
      const char* name = places[j].spelt != nullptr ? places[j].spelt : places[i].spelt;
      char q[256];
      quote(name, q, sizeof q);
      std::fprintf(stderr, "quorvel: one file for two outputs: %s (give each its own)\n", q);
      return 2;
    }
  }
  return kCarryOut;
}

}  // namespace cli
