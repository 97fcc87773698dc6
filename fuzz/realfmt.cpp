// Tie-aware real formatting against printf itself: for a value that is not
// an exact decimal tie at the conversion's precision, the text must be
// printf's to the letter; for a tie, printf's with rounding directed away
// from zero (printf honours the rounding mode). Input: 8 bytes of value,
// then letter, precision, flags and width bytes.
#include <cfenv>
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/harness.h"
#include "typed/realfmt.h"

namespace {

// Whether |v| lies exactly halfway at the conversion's rounding place, told
// from its exact decimal expansion (printf prints every digit of a double).
bool is_tie(double v, char letter, int prec) {
  static char text[1200];
  const char lower = static_cast<char>(letter | 0x20);
  std::size_t keep;  // characters of the expansion kept before the tie digit
  if (lower == 'f') {
    std::snprintf(text, sizeof text, "%.1100f", std::fabs(v));
    keep = static_cast<std::size_t>(std::strchr(text, '.') - text) + 1 +
           static_cast<std::size_t>(prec);
  } else {
    const int sig = lower == 'e' ? prec + 1 : (prec == 0 ? 1 : prec);
    std::snprintf(text, sizeof text, "%.1100e", std::fabs(v));
    *std::strchr(text, 'e') = '\0';
    keep = static_cast<std::size_t>(sig) + 1;  // the point comes after the first digit
  }
  const std::size_t len = std::strlen(text);
  if (keep >= len || text[keep] != '5') return false;
  for (std::size_t i = keep + 1; i < len; ++i) {
    if (text[i] != '0') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  double v;
  std::memcpy(&v, data, sizeof v);
  if (!std::isfinite(v)) return 0;
  typed::Conversion c;
  c.letter = "eEfFgG"[data[8] % 6];
  c.prec = data[9] % 41 == 40 ? -1 : data[9] % 41;
  c.minus = data[10] & 1;
  c.plus = data[10] & 2;
  c.space = data[10] & 4;
  c.hash = data[10] & 8;
  c.zero = data[10] & 16;
  c.width = data[11] % 40 == 39 ? -1 : data[11] % 40;
  char conv_text[32];
  typed::conversion_text(c, "", conv_text, sizeof conv_text);

  static char got[4096], want[4096];
  typed::realfmt(got, sizeof got, c, v);
  const bool tie = v != 0.0 && is_tie(v, c.letter, c.prec < 0 ? 6 : c.prec);
  if (tie) std::fesetround(v > 0 ? FE_UPWARD : FE_DOWNWARD);
  std::snprintf(want, sizeof want, conv_text, v);
  std::fesetround(FE_TONEAREST);
  fuzz::require(std::strcmp(got, want) == 0, tie ? "a tie rounds away from zero" : "printf's text");
  return 0;
}
