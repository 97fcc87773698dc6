#include <cerrno>
#include <cstdio>
#include <cstring>

#include "design/design.h"
#include "typed/tio.h"

namespace design {
namespace {

// The C library would take these from the heap at the first read and write;
// the program takes no memory at run time, so they are its own.
char in_buffer[BUFSIZ];
char out_buffer[BUFSIZ];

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

int finish() { return delivered(typed::out_stream(), "the report"); }

}  // namespace design
