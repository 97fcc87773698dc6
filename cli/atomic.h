// atomic: a named file replaced whole, or left as it was.
//
// A drawing cut short by a full disk, a file-size limit or Ctrl-C is worse
// than none: it looks like a drawing. So a regular file is written to a
// temporary file beside it and renamed over its name only once every byte
// and the close have succeeded; until then the old file stands untouched.
// Only one file is being written at a time, so there is one temporary to
// remove when a signal ends the run.
#ifndef CLI_ATOMIC_H
#define CLI_ATOMIC_H

#include <cstddef>
#include <cstdio>

namespace cli {

// A file open for writing: where its bytes go and how it is finished.
struct Written {
  std::FILE* stream = nullptr;
  bool in_place = false;  // standard output or a non-regular file: no temporary
  bool standard = false;  // "-": standard output, which is flushed, never closed
  char name[4096] = "";   // the name the temporary takes when done (a symlink's target)
};

// Opens FILE for writing and gives 0, or the errno that stopped it:
//   "-"            -> standard output, in place
//   "/dev/stdout", a pipe, a terminal, a device -> opened in place ("wb")
//   "x.svg" (new or regular) -> a temporary ".quorvel-PID-N.tmp" in x.svg's
//                     folder, made exclusively with the mode a new file gets
//                     (0666 less the umask)
//   "link" to "d/x.svg" -> the temporary in d/, renamed over d/x.svg later,
//                     so the link stays a link
//   "no/such/x.svg" -> ENOENT
// The first call also makes SIGINT, SIGTERM and SIGHUP remove the temporary
// before they end the run (as the signal would: it is raised again), unless
// they were ignored when the program started; and it ignores SIGXFSZ, so
// that a file over `ulimit -f` fails as a write error (EFBIG) instead.
int open_output(const char* path, Written* w);

// Writes into name[size] the name a write to path replaces: path itself,
// or where its chain of symbolic links ends (made new if it ends nowhere),
// and gives 0 or an errno (ELOOP, ENAMETOOLONG).
//   "x.svg" -> "x.svg"     "link" (-> "d/x.svg") -> "d/x.svg"
int final_name(const char* path, char* name, std::size_t size);

// Finishes w and gives 0, or the errno that stopped it (-1 when the stream
// failed without one). complete false (the writer failed, *error its errno)
// or any failure in the flush, the close or the rename removes the
// temporary: the old file, if any, stays byte for byte as it was.
//   complete, flush and close fine -> rename(temporary, name) -> 0
//   "x.svg" on a full disk          -> ENOSPC, no temporary left, old x.svg intact
int close_output(Written* w, bool complete, int error);

}  // namespace cli

#endif  // CLI_ATOMIC_H
