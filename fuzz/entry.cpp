// Length entries: the prompt's parsing and trim on arbitrary text; where GMP
// links, the value and the exact value against fuzz/entry_oracle.h.
#include <cmath>
#include <cstring>

#include "design/frin.h"
#include "exact/rational.h"
#include "fuzz/harness.h"
#include "tests/shorthand.h"
#if QUORVEL_GMP
#include "fuzz/entry_oracle.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the prompt holds a line: at most 79 characters, cut at a NUL.
  char line[80];
  const std::size_t n = size < sizeof line - 1 ? size : sizeof line - 1;
  std::memcpy(line, data, n);
  line[n] = '\0';
  char copy[80];
  std::memcpy(copy, line, sizeof copy);
  const double v = shorthand::entry_value(copy);
  fuzz::require(!std::isnan(v), "an entry is never NaN");
#if QUORVEL_GMP
  std::memcpy(copy, line, sizeof copy);
  design::Rational exact;
  const double with_exact = design::entry_value(copy, &exact);
  fuzz::require(with_exact == v, "the value is the same with its exact value asked for");
  entry_oracle::check(line, v, exact);
#endif

  std::memcpy(copy, line, sizeof copy);
  const std::size_t before = std::strlen(copy);
  const char* t = design::trim(copy);
  const std::size_t after = std::strlen(t);
  fuzz::require(after <= before, "trim only shortens");
  fuzz::require(after == 0 || (!std::strchr(" \t\n\v\f\r", t[0]) &&
                               !std::strchr(" \t\n\v\f\r", t[after - 1])),
                "trim leaves no white space at either end");

  // And the prompt itself, reading the bytes as its answer.
  fuzz::Console console(data, size);
  shorthand::frin("length", 1.0);
  return 0;
}
