// Tie-aware real formatting against the reference: printf's text, with an
// exact decimal tie at the conversion's precision rounded away from zero.
// Input: 8 bytes of value, then letter, precision, flags and width bytes.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/reference.h"
#include "typed/realfmt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  double v;
  std::memcpy(&v, data, sizeof v);
  if (!std::isfinite(v)) return 0;
  quorvel::Conversion c;
  c.letter = "eEfFgG"[data[8] % 6];
  c.prec = data[9] % 41 == 40 ? -1 : data[9] % 41;
  c.minus = data[10] & 1;
  c.plus = data[10] & 2;
  c.space = data[10] & 4;
  c.hash = data[10] & 8;
  c.zero = data[10] & 16;
  c.width = data[11] % 40 == 39 ? -1 : data[11] % 40;
  char conv_text[32];
  quorvel::conversion_text(c, "", conv_text, sizeof conv_text);

  static char got[4096];
  const int n = quorvel::realfmt(got, sizeof got, c, v);
  const std::string want = reference::format(conv_text, c.letter, c.prec, v);
  fuzz::require(want == got, reference::is_tie(v, c.letter, c.prec) ? "a tie rounds away from zero"
                                                                    : "printf's text");
  fuzz::require(n == static_cast<int>(want.size()), "the length of the whole text");
  return 0;
}
