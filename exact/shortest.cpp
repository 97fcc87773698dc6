// shortest(): the fewest significant digits that read back as a real, found
// by integer trials. With |x| = m 2^q, rounding x to d digits is rounding
// x 10^p = m 5^p 2^(q+p) to a whole number k, p = d - 1 - floor(log10 |x|),
// and k reads back as x when it lies within half a unit of x's last place.
// Both are exact in 128 bits for every p up to 27; beyond that (and outside
// 2^-66 to 2^64) the value's terms pass 64 bits anyway.
#include "exact/shortest.h"

#include <cmath>

#include "exact/binary.h"
#include "exact/decimal.h"
#include "exact/muldiv.h"
#include "exact/rational.h"

namespace design {
namespace {

using quorvel::U128;

constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;

// |x| = m 2^q, for a normal x.
struct Binary {
  std::uint64_t m;
  int q;
};

// A trial: k 10^-p, and whether it reads back as x.
struct Trial {
  U128 k;
  bool reads_back;
};

// Whether the half-gap to x's neighbour, scaled to gap, admits a distance
// of diff: within it, or on it when a tie goes to x (an even m).
bool within(U128 diff, U128 gap, const Binary& b) {
  const int c = quorvel::compare(diff, gap);
  return c < 0 || (c == 0 && (b.m & 1) == 0);
}

// floor(|x|), for |x| below 2^64.
std::uint64_t floor_of(const Binary& b) {
  if (b.q >= 0) return b.m << b.q;
  return b.q > -64 ? b.m >> -b.q : 0;
}

// |x| >= 10^n, for n from -27 to 20.
bool at_least_ten_to(const Binary& b, int n) {
  if (n >= kTensHeld) return false;
  if (n >= 0) return floor_of(b) >= kTens[n];
  const int t = b.q - n;  // |x| 10^-n = m 5^-n 2^t
  if (t >= 0) return true;
  const U128 whole = quorvel::shifted_right(quorvel::product(b.m, kFives.of[-n]), -t);
  return whole.hi != 0 || whole.lo != 0;
}

// Rounding to p >= 0 places: k = round(m 5^p 2^t), t = q + p.
Trial places(const Binary& b, int p) {
  const U128 a = quorvel::product(b.m, kFives.of[p]);
  const int t = b.q + p;
  if (t >= 0) return Trial{quorvel::shifted_left(a, t), true};  // x 10^p is whole: k is x
  const int s = -t;
  U128 up = a;
  quorvel::plus(&up, quorvel::shifted_left(U128{0, 1}, s - 1));  // a half, rounded away from zero
  const U128 k = quorvel::shifted_right(up, s);
  // In units of 2^-s: k lies at k 2^s, x at a, the half-gap above x is
  // 5^p / 2 (twice the distance against 5^p), and below a power of two half that.
  const U128 at = quorvel::shifted_left(k, s);
  const bool below = quorvel::compare(at, a) < 0;
  const U128 diff = below ? quorvel::minus(a, at) : quorvel::minus(at, a);
  const int scale = below && b.m == kHidden ? 2 : 1;
  return Trial{k, within(quorvel::shifted_left(diff, scale), U128{0, kFives.of[p]}, b)};
}

// Rounding to tens: k = round(|x| / 10^j), j from 1 to 19, for |x| >= 10.
Trial tens(const Binary& b, int j) {
  const std::uint64_t u = floor_of(b);
  const std::uint64_t ten = kTens[j];
  // The fraction of |x| never decides: u % ten is whole, and ten / 2 too.
  const std::uint64_t k = u / ten + (u % ten >= ten / 2 ? 1 : 0);
  const U128 at = quorvel::product(k, ten);
  U128 x{0, b.m};
  int unit = 0;  // the distances are counted in units of 2^unit
  U128 place{0, k};
  if (b.q >= 2) {
    x = U128{0, b.m << b.q};
    place = at;
    unit = b.q - 2;
  } else {
    x = U128{0, b.m << 2};
    place = quorvel::shifted_left(at, 2 - b.q);
  }
  const bool below = quorvel::compare(place, x) < 0;
  const U128 diff = below ? quorvel::minus(x, place) : quorvel::minus(place, x);
  const int gap = below && b.m == kHidden ? unit : unit + 1;  // 2^(q-2) or 2^(q-1)
  return Trial{U128{0, k}, within(diff, quorvel::shifted_left(U128{0, 1}, gap), b)};
}

// k = round(|x| 10^p), and whether it reads back as x.
Trial trial(const Binary& b, int p) { return p >= 0 ? places(b, p) : tens(b, -p); }

}  // namespace

bool shortest_digits(double x, ShortestDigits* out) {
  if (!std::isfinite(x) || x == 0.0) return false;
  const double a = std::fabs(x);
  if (!(a >= 0x1p-66) || !(a < 0x1p64)) return false;
  const quorvel::Unpacked u = quorvel::unpack(a);  // normal: a is 2^-66 or more
  const int be = u.biased - 1023;                  // |x| in [2^be, 2^(be+1))
  const Binary b{u.significand, u.exponent};
  // floor(log10 |x|): be log10 2, rounded down, or one more.
  const long scaled = static_cast<long>(be) * 78913;  // log10 2 is about 78913 / 2^18
  int e10 = static_cast<int>(scaled >= 0 ? scaled / 262144 : -((-scaled + 262143) / 262144));
  if (at_least_ten_to(b, e10 + 1)) ++e10;
  // More digits never read back worse (the nearer rounding is at least as
  // near; at a power of two, whose gap below is the narrower, a test checks
  // every one in reach), so the fewest that do are found by halving
  // [1, 17]: five trials where counting up took sixteen for a third.
  // Places from 28 on would need 5^28, beyond 64 bits: at most 27 + e10 + 1 digits.
  const int most = e10 + kFivesHeld < 17 ? e10 + kFivesHeld : 17;
  if (most < 1) return false;
  int lo = 1;
  int hi = most;
  Trial found = trial(b, hi - 1 - e10);
  if (!found.reads_back && most < 17) return false;  // the seventeenth always reads back
  while (lo < hi) {
    const int d = lo + (hi - lo) / 2;
    const Trial t = trial(b, d - 1 - e10);
    if (t.reads_back) {
      hi = d;
      found = t;
    } else {
      lo = d + 1;
    }
  }
  *out = ShortestDigits{found.k.lo, hi - 1 - e10, hi};  // k below 10^18: one half holds it
  return true;
}

Rational shortest(double x) {
  if (x == 0.0) return Rational{};
  ShortestDigits s;
  if (!shortest_digits(x, &s)) return unknown_value();
  return decimal_value(x < 0, U128{0, s.k}, -s.places);
}

}  // namespace design
