#include <cerrno>
#include <cstdio>
#include <cstring>

#include "design/design.h"
#include "typed/tio.h"

namespace design {

int finish() {
  std::FILE* out = typed::out_stream();
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  if (flushed && !std::ferror(out)) return 0;
  // A report that did not reach its reader is not a success. The error may
  // have come at an earlier flush, whose errno is long gone.
  const int why = flushed ? 0 : errno;
  std::fprintf(stderr, "quorvel: cannot write the report%s%s\n", why ? ": " : "",
               why ? std::strerror(why) : "");
  return 1;
}

}  // namespace design
