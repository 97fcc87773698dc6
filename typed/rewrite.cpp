#include "typed/rewrite.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "typed/digits.h"
#include "typed/exact.h"
#include "typed/ndp.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/value.h"

namespace quorvel {
namespace {

// The mantissa at the kind's precision.
double at_precision(Kind kind, double m) { return kind == CF_FLOAT ? to_float(m) : m; }

// |v| / 10^e without overflow: 10^-e alone is infinite for the smallest
// doubles (e down to -324), so scale in two steps there.
double scaled(double a, int e) {
  if (e < -300) return a * 1e16 * pow10_exact(-e - 16);
  return a * pow10_exact(-e);
}

}  // namespace

bool engineering(Kind kind, const void* value, char* out, std::size_t size) {
  const double v = real_at(kind, value);
  if (!std::isfinite(v)) return false;
  double m = 0.0;
  int e = 0;  // |e| <= 324: a 16-bit count would do
  if (v != 0.0) {
    // floor(log10(a)); the search below also copes with a start one high.
    const double a = std::fabs(v);
    e = dec_exponent(a);
    m = at_precision(kind, scaled(a, e));
    // Down to the first exponent that is a multiple of three with a
    // mantissa of at least 1; m * 10^e stays |v| all along.
    while (e % 3 != 0 || m < 1.0) {
      m = at_precision(kind, m * 10.0);
      --e;
    }
    if (v < 0) m = -m;
  }
  // The mantissa with just the decimals it needs, as the kind holds it,
  // found and formatted in one go.
  int n;
  decimals(kind, m, 'f', out, size, &n);
  char exponent[12];
  const unsigned magnitude = e < 0 ? 0U - static_cast<unsigned>(e) : static_cast<unsigned>(e);
  const auto k =
      static_cast<std::size_t>(fixed_text(e < 0, magnitude, 0, exponent, sizeof exponent));
  // The mantissa, " E", the exponent and the terminator.
  if (n < 0 || static_cast<std::size_t>(n) + 2 + k + 1 > size) return false;
  out[n++] = ' ';
  out[n++] = 'E';
  std::memcpy(out + n, exponent, k + 1);
  return true;
}

int group(char* text, std::size_t size) {
  const std::size_t len = std::strlen(text);
  const char* point = std::strrchr(text, '.');
  long anchor;
  if (point != nullptr) {
    anchor = static_cast<long>(point - text) - 3;
  } else {
    long last = static_cast<long>(len) - 1;
    while (last >= 0 && !is_digit(text[last])) --last;
    if (last < 0) return static_cast<int>(len);
    anchor = last - 2;
  }
  return group_from(text, len, anchor, size);
}

}  // namespace quorvel
