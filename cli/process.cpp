#include "cli/process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/environment.h"
#include "console/screen.h"
#include "typed/tio.h"

namespace cli {
namespace {

// The C library would take these from the heap at the first read and write;
// the program takes no memory at run time, so they are its own.
char in_buffer[BUFSIZ];
char out_buffer[BUFSIZ];

// Answers that could not be read took their defaults: a design the user
// never chose is no success either. Says why on standard error, after the
// report, and gives the status.
int input_status() {
  const quorvel::InputCut cut = quorvel::input_cut();
  switch (cut.why) {
    case quorvel::Cutoff::kNone:
      return 0;
    case quorvel::Cutoff::kReadError:
      std::fprintf(stderr, "quorvel: cannot read standard input%s%s\n", cut.error ? ": " : "",
                   cut.error ? std::strerror(cut.error) : "");
      return 1;
    case quorvel::Cutoff::kLongLine:
      std::fputs("quorvel: an answer line is longer than 1 MiB\n", stderr);
      return 1;
  }
  return 1;
}

}  // namespace

void start() {
  std::setvbuf(stdin, in_buffer, _IOFBF, sizeof in_buffer);
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
}

int delivered(std::FILE* out, const char* what) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  if (flushed && !std::ferror(out)) return 0;
  // A report that did not reach its reader is not a success. The error may
  // have come at an earlier flush, whose errno is long gone.
  const int why = flushed ? 0 : errno;
  std::fprintf(stderr, "quorvel: cannot write %s%s%s\n", what, why ? ": " : "",
               why ? std::strerror(why) : "");
  return 1;
}

int finish() {
  const int written = delivered(quorvel::out_stream(), "the report");
  const int read = input_status();
  return written != 0 || read != 0 ? 1 : 0;
}

void scrinit() {
  constexpr int kGreen = 2;
  constexpr int kYellow = 14;
  std::FILE* f = quorvel::out_stream();
  if (!console::is_screen(f) || !console::codes_allowed()) return;
  console::textmode(f);
  console::background(f, kGreen);
  console::textcolour(f, kYellow);
  console::clear(f);
}

}  // namespace cli
