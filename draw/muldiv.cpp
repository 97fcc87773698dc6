#include "draw/muldiv.h"

namespace draw {

U128 product(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow = 0xffffffffu;
  const std::uint64_t a0 = a & kLow;
  const std::uint64_t a1 = a >> 32;
  const std::uint64_t b0 = b & kLow;
  const std::uint64_t b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // The middle column: each term below 2^64, their sum below 3 * 2^32.
  const std::uint64_t mid = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
  U128 r;
  r.lo = (mid << 32) | (p00 & kLow);
  r.hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
  return r;
}

bool times(U128* a, std::uint64_t m) {
  const U128 low = product(a->lo, m);
  const U128 high = product(a->hi, m);
  if (high.hi != 0) return false;
  const std::uint64_t hi = high.lo + low.hi;
  if (hi < high.lo) return false;
  a->hi = hi;
  a->lo = low.lo;
  return true;
}

U128 divide(U128 a, std::uint64_t d, std::uint64_t* rem) {
  if (a.hi == 0) {  // most positions: the machine's own division
    *rem = a.lo % d;
    return U128{0, a.lo / d};
  }
  U128 q;
  q.hi = a.hi / d;
  std::uint64_t r = a.hi % d;
  // Long division of r:lo, bit by bit; r stays below d, so the quotient
  // fits 64 bits. A bit shifted out of r means r exceeds d.
  q.lo = 0;
  for (int i = 63; i >= 0; --i) {
    const bool carry = (r >> 63) != 0;
    r = (r << 1) | ((a.lo >> i) & 1u);
    q.lo <<= 1;
    if (carry || r >= d) {
      r -= d;
      q.lo |= 1u;
    }
  }
  *rem = r;
  return q;
}

int compare(U128 a, U128 b) {
  if (a.hi != b.hi) return a.hi < b.hi ? -1 : 1;
  if (a.lo != b.lo) return a.lo < b.lo ? -1 : 1;
  return 0;
}

std::uint64_t gcd(std::uint64_t a, std::uint64_t b) {
  while (b != 0) {
    const std::uint64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

}  // namespace draw
