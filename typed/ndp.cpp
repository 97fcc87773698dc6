#include "typed/ndp.h"

#include <cmath>
#include <cstdint>

#include "typed/format.h"
#include "typed/number.h"
#include "typed/realfmt.h"
#include "typed/typed.h"
#include "typed/value.h"

namespace quorvel {
namespace {

constexpr double kTolerance = 1e-9;
constexpr int kMostPlaces = 9;
constexpr double kPow10[kMostPlaces + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Every whole number up to here is a double.
constexpr std::uint64_t kExactWhole = std::uint64_t{1} << 53;

// Whether the text of v at this many places reads back within the
// tolerance, as the value printer reads texts back (at float precision for
// a float).
bool reads_back(Kind kind, double v, double back) {
  if (kind == CF_FLOAT) back = to_float(back);
  return std::fabs(v - back) < kTolerance;
}

}  // namespace

int decimals(Kind kind, double v, char letter, char* out, std::size_t size, int* len) {
  const bool fixed = letter == 'f' || letter == 'F';
  const bool negative = std::signbit(v);
  Conversion trial;
  trial.letter = letter;
  if (fixed && std::isfinite(v) && std::fabs(v) >= static_cast<double>(kExactWhole)) {
    // A whole number: its text with no places is exact, and reads back as v.
    trial.prec = 0;
    *len = realfmt(out, size, trial, v);
    return 0;
  }
  for (int n = 0; n <= kMostPlaces; ++n) {
    // The fixed text of a modest value is k / 10^n with k the rounded
    // scaled value; that quotient of two exact doubles is correctly rounded,
    // so it is the very double the text reads back as.
    std::uint64_t k;
    if (fixed && scaled_whole(std::fabs(v), n, &k) && k <= kExactWhole) {
      const double back = static_cast<double>(k) / kPow10[n];
      if (reads_back(kind, v, negative ? -back : back)) {
        *len = fixed_text(negative, k, n, out, size);
        return n;
      }
      continue;
    }
    // Otherwise the trial itself: formatted, and read back.
    trial.prec = n;
    *len = realfmt(out, size, trial, v);
    if (reads_back(kind, v, decimal(out))) return n;
  }
  trial.prec = kMostPlaces + 1;
  *len = realfmt(out, size, trial, v);
  return kMostPlaces + 1;
}

int ndp(const void* value, const char* conv) {
  const Kind kind = cf(conv);
  if ((kind != CF_FLOAT && kind != CF_DOUBLE) || value == nullptr) return 0;
  char text[512];  // %.10f of the largest double takes 320
  int len;
  return decimals(kind, real_at(kind, value), real_letter(conv), text, sizeof text, &len);
}

}  // namespace quorvel
