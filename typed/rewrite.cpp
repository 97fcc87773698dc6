#include "typed/rewrite.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "typed/exact.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/value.h"

namespace typed {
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
  // The mantissa with just the decimals it needs, as the kind holds it.
  int places;
  if (kind == CF_FLOAT) {
    const float f = static_cast<float>(m);  // m is already a float's value
    places = ndp(&f, "f");
  } else {
    places = ndp(&m, "lf");
  }
  Conversion c;
  c.prec = places;
  c.letter = 'f';
  const int n = realfmt(out, size, c, m);
  if (n < 0 || static_cast<std::size_t>(n) >= size) return false;
  const int k = std::snprintf(out + n, size - static_cast<std::size_t>(n), " E%d", e);
  return k > 0 && static_cast<std::size_t>(n) + static_cast<std::size_t>(k) < size;
}

int group(char* text, std::size_t size) {
  std::size_t len = std::strlen(text);
  const char* point = std::strrchr(text, '.');
  long anchor;
  if (point != nullptr) {
    anchor = static_cast<long>(point - text) - 3;
  } else {
    long last = -1;
    for (std::size_t i = 0; i < len; ++i) {
      if (is_digit(text[i])) last = static_cast<long>(i);
    }
    if (last < 0) return static_cast<int>(len);
    anchor = last - 2;
  }
  // Count first, so that a text that will not fit is left whole.
  std::size_t commas = 0;
  for (long a = anchor; a > 0; a -= 3) {
    if (is_digit(text[a - 1])) ++commas;
  }
  if (len + commas >= size) return -1;
  for (long a = anchor; a > 0; a -= 3) {
    if (!is_digit(text[a - 1])) continue;
    std::memmove(text + a + 1, text + a, len - static_cast<std::size_t>(a) + 1);
    text[a] = ',';
    ++len;
  }
  return static_cast<int>(len);
}

}  // namespace typed
