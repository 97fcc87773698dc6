// shortest(): the fewest significant digits that read back as a real, for
// every finite real, from 128-bit products with tables of powers of five
// (exact/fives.h), as Ryu does; no formatting, no reading back, no heap.
//
// With |x| = m 2^e, scale x, the bounds of the reals that read back as x
// (halfway to each neighbour) and x itself by one 10^-s that brings them
// near 10^18: c 2^(e-2) 10^-s for c = 4m - 2 (4m - 1 at a power of two,
// whose gap below is half the gap above), 4m and 4m + 2. Their whole parts
// v-, v and v+ come exact from the tables, and whether each is whole from
// the 5s or 2s in c. Rounding x to d digits is then rounding v to a whole
// number of 10^j, j = digits(v) - d; it reads back when it lies between
// the bounds, on a bound only when m is even (a tie reads back to the even
// neighbour).
#include "exact/shortest.h"

#include <cmath>

#include "exact/binary.h"
#include "exact/decimal.h"
#include "exact/fives.h"
#include "exact/muldiv.h"
#include "exact/rational.h"

namespace design {
namespace {

using quorvel::U128;

constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;

// c t for a 64-bit c and a 128-bit t, in three words, low first.
struct U192 {
  std::uint64_t w[3];
};

U192 times(std::uint64_t c, U128 t) {
  const U128 low = quorvel::product(c, t.lo);
  U128 high = quorvel::product(c, t.hi);
  quorvel::plus(&high, U128{0, low.hi});  // below 2^128: c < 2^56, t < 2^126
  return U192{{low.lo, high.lo, high.hi}};
}

// a + t or a - t (a > t): the products of c + 1 and c - 1 from that of c.
U192 moved(U192 a, U128 t, bool up) {
  const std::uint64_t w0 = up ? a.w[0] + t.lo : a.w[0] - t.lo;
  const std::uint64_t borrow0 = up ? (w0 < t.lo ? 1 : 0) : (a.w[0] < t.lo ? 1 : 0);
  const std::uint64_t hi = t.hi + borrow0;  // t.hi < 2^62: no wrap
  const std::uint64_t w1 = up ? a.w[1] + hi : a.w[1] - hi;
  const std::uint64_t borrow1 = up ? (w1 < hi ? 1 : 0) : (a.w[1] < hi ? 1 : 0);
  return U192{{w0, w1, up ? a.w[2] + borrow1 : a.w[2] - borrow1}};
}

// floor(a / 2^shift), for 64 < shift < 128 (the quotient fits 64 bits).
std::uint64_t shifted(U192 a, int shift) {
  const int s = shift - 64;
  return (a.w[1] >> s) | (a.w[2] << (64 - s));
}

// A whole part of a scaled bound or of x, and whether it is all of it.
struct Part {
  std::uint64_t whole;
  bool exact;
};

// x, its bounds and the power of ten they are in units of.
struct Scaled {
  Part below, at, above;
  int unit;    // v is x / 10^unit
  int digits;  // digits(v): 18 or 19, fewer only for subnormals and whole x
  bool even;   // a bound itself reads back as x
};

int digit_count(std::uint64_t v) {  // from the top: v has 18 or 19 digits but for a few
  int n = kTensHeld;
  while (n > 1 && v < kTens[n - 1]) --n;
  return n;
}

// floor(c t / 2^shift) for c = 4m + (-2 or -1, 0, +2): one product, moved
// by t or 2t.
void whole_parts(std::uint64_t m, bool lopsided, U128 t, int shift, std::uint64_t out[3]) {
  const U192 at = times(4 * m, t);
  const U128 twice = quorvel::shifted_left(t, 1);
  out[0] = shifted(moved(at, lopsided ? t : twice, false), shift);
  out[1] = shifted(at, shift);
  out[2] = shifted(moved(at, twice, true), shift);
}

Scaled scale(const quorvel::Unpacked& u) {
  const std::uint64_t m = u.significand;
  const int e2 = u.exponent - 2;  // x = 4m 2^e2
  const bool lopsided = m == kHidden && u.biased > 1;
  const std::uint64_t c[3] = {4 * m - (lopsided ? 1 : 2), 4 * m, 4 * m + 2};
  std::uint64_t v[3] = {};
  bool exact[3] = {};
  Scaled s{};
  if (e2 >= 0) {
    // v = c 2^e2 / 10^q = c 2^(e2 - q) / 5^q, whole when 5^q divides c.
    const int q = e2 > 3 ? quorvel::log10_of_two_to(e2) - 1 : 0;
    if (q == 0) {
      for (int i = 0; i < 3; ++i) v[i] = c[i] << e2;
    } else {
      const int shift = quorvel::five_bits(q) - 1 + quorvel::kFivesBits + q - e2;
      whole_parts(m, lopsided, quorvel::kFivesDown.of[q], shift, v);
    }
    for (int i = 0; i < 3; ++i) exact[i] = q < kFivesHeld && c[i] % kFives.of[q] == 0;
    s.unit = q;
  } else {
    // v = c 2^e2 10^f = c 5^f / 2^q, f = -e2 - q: whole when 2^q divides c.
    const int q = -e2 > 1 ? quorvel::log10_of_five_to(-e2) - 1 : 0;
    const int f = -e2 - q;
    if (q == 0) {
      for (int i = 0; i < 3; ++i) v[i] = c[i] * kFives.of[f];
    } else {
      const int shift = q - quorvel::five_bits(f) + quorvel::kFivesBits;
      whole_parts(m, lopsided, quorvel::kFivesUp.of[f], shift, v);
    }
    for (int i = 0; i < 3; ++i) exact[i] = q < 64 && (c[i] & ((std::uint64_t{1} << q) - 1)) == 0;
    s.unit = -f;
  }
  s.below = Part{v[0], exact[0]};
  s.at = Part{v[1], exact[1]};
  s.above = Part{v[2], exact[2]};
  s.digits = digit_count(s.at.whole);
  s.even = (m & 1) == 0;
  return s;
}

// The d-digit rounding of x, half away from zero: k 10^j, j = digits - d.
struct Trial {
  std::uint64_t k;
  bool reads_back;
};

Trial trial(const Scaled& s, int d) {
  const int j = s.digits - d;
  if (j == 0) return Trial{s.at.whole, true};  // v is x itself (see fewest_digits)
  const std::uint64_t ten = kTens[j];
  const std::uint64_t k =
      (s.at.whole + ten / 2) / ten;  // v's fraction never decides: ten / 2 is whole
  const std::uint64_t n = k * ten;
  // n against the bounds: floor(b) = n is below b unless b is whole, and then on it.
  const bool under_top = n < s.above.whole || (n == s.above.whole && (!s.above.exact || s.even));
  const bool over_bottom = n > s.below.whole || (n == s.below.whole && s.below.exact && s.even);
  return Trial{k, under_top && over_bottom};
}

}  // namespace

bool fewest_digits(double x, ShortestDigits* out) {
  if (!std::isfinite(x) || x == 0.0) return false;
  const Scaled s = scale(quorvel::unpack(x));
  // 10^(digits - 1) apart, the nearest rounding is within 5 units of v, and
  // x's bounds are 10 units away or more (v is 10 c or more) except for a
  // whole x below 2^59, whose v is x: so digits - 1 always reads back, and
  // all of v where v is exact; and seventeen digits always do.
  int hi = s.at.exact ? s.digits : s.digits - 1;
  if (hi > 17) hi = 17;
  // More digits never read back worse (the nearer rounding is at least as
  // near; at a power of two, whose gap below is the narrower, a test checks
  // every one), so the fewest that do are found by halving.
  int lo = 1;
  Trial found = trial(s, hi);
  while (lo < hi) {
    const int d = lo + (hi - lo) / 2;
    const Trial t = trial(s, d);
    if (t.reads_back) {
      hi = d;
      found = t;
    } else {
      lo = d + 1;
    }
  }
  const int e10 = s.digits - 1 + s.unit;  // floor(log10 |x|)
  *out = ShortestDigits{found.k, hi - 1 - e10, hi};
  return true;
}

bool shortest_digits(double x, ShortestDigits* out) {
  const double a = std::fabs(x);
  if (!(a >= 0x1p-66) || !(a < 0x1p64)) return false;
  ShortestDigits s{};
  if (!fewest_digits(x, &s) || s.places > kFivesHeld - 1) return false;
  *out = s;
  return true;
}

Rational shortest(double x) {
  if (x == 0.0) return Rational{};
  ShortestDigits s;
  if (!shortest_digits(x, &s)) return unknown_value();
  return decimal_value(x < 0, U128{0, s.k}, -s.places);
}

}  // namespace design
