/*
 * Carries out 128-bit arithmetic on pairs of 64-bit halves, using unsigned operations whose
 * wraparound is defined and so can reveal a carry. A product is summed from 32-bit digits, and
 * times() runs it on each half. Division goes from the high half down, with bit_length() giving
 * the shift that the second step's digit estimates rely on. The in-place operations store their
 * result only after every overflow test has passed.
 */
#include "exact/muldiv.h"

namespace quorvel {
namespace {

constexpr std::uint64_t kLow = 0xffffffffu;

// (hi:lo) / v for hi < v, so that the quotient fits 64 bits: Knuth's
// algorithm D on 32-bit digits, after shifting v up to its top bit.
std::uint64_t divide_below(std::uint64_t hi, std::uint64_t lo, std::uint64_t v,
                           std::uint64_t* rem) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  // v must not be 0. With its top bit set, a digit estimated from vn1 alone is never too small and
  // at most 2 too large.
  const int s = 64 - bit_length(v);
  v <<= s;
  const std::uint64_t vn1 = v >> 32;
  const std::uint64_t vn0 = v & kLow;
  // When s is 0, lo >> 64 would be undefined, hence the separate case.
  const std::uint64_t un32 = s == 0 ? hi : (hi << s) | (lo >> (64 - s));
  const std::uint64_t un10 = lo << s;
  const std::uint64_t un1 = un10 >> 32;
  const std::uint64_t un0 = un10 & kLow;
  std::uint64_t q1 = un32 / vn1;
  std::uint64_t rhat = un32 - q1 * vn1;
  while (q1 >= kBase || q1 * vn0 > (rhat << 32) + un1) {  // at most twice
    --q1;
    rhat += vn1;
    // From here rhat << 32 would lose its top bits, and the estimate can no longer be too large.
    if (rhat >= kBase) break;
  }
  const std::uint64_t un21 = (un32 << 32) + un1 - q1 * v;  // modulo 2^64, as meant
  std::uint64_t q0 = un21 / vn1;
  rhat = un21 - q0 * vn1;
  while (q0 >= kBase || q0 * vn0 > (rhat << 32) + un0) {
    --q0;
    rhat += vn1;
    if (rhat >= kBase) break;
  }
  *rem = ((un21 << 32) + un0 - q0 * v) >> s;
  return (q1 << 32) + q0;
}

}  // namespace

U128 product(std::uint64_t a, std::uint64_t b) {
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
  // A wrapped sum is smaller than either of its terms.
  if (hi < high.lo) return false;
  a->hi = hi;
  a->lo = low.lo;
  return true;
}

bool plus(U128* a, U128 b) {
  const std::uint64_t lo = a->lo + b.lo;
  const std::uint64_t carry = lo < b.lo ? 1 : 0;
  const std::uint64_t hi = a->hi + b.hi;
  // The carry can wrap a sum that had fitted: hi = 2^64 - 1 plus 1 gives 0.
  if (hi < b.hi || hi + carry < hi) return false;
  a->hi = hi + carry;
  a->lo = lo;
  return true;
}

U128 minus(U128 a, U128 b) {
  U128 r;
  r.lo = a.lo - b.lo;
  r.hi = a.hi - b.hi - (a.lo < b.lo ? 1 : 0);
  return r;
}

U128 shifted_left(U128 a, int k) {
  // Keeps 64 - k below 64 in the last line, where a shift by 64 would be undefined.
  if (k == 0) return a;
  if (k >= 64) return U128{a.lo << (k - 64), 0};
  return U128{(a.hi << k) | (a.lo >> (64 - k)), a.lo << k};
}

U128 shifted_right(U128 a, int k) {
  if (k == 0) return a;
  if (k >= 64) return U128{0, a.hi >> (k - 64)};
  return U128{a.hi >> k, (a.lo >> k) | (a.hi << (64 - k))};
}

U128 divide(U128 a, std::uint64_t d, std::uint64_t* rem) {
  if (a.hi == 0) {  // most positions: the machine's own division
    *rem = a.lo % d;
    return U128{0, a.lo / d};
  }
  U128 q;
  q.hi = a.hi / d;
  // The high half's remainder is below d, as divide_below() requires: {7, 0} / 5 puts 1 in q.hi
  // and carries 2 down.
  q.lo = divide_below(a.hi % d, a.lo, d, rem);
  return q;
}

int compare(U128 a, U128 b) {
  if (a.hi != b.hi) return a.hi < b.hi ? -1 : 1;
  if (a.lo != b.lo) return a.lo < b.lo ? -1 : 1;
  return 0;
}

std::uint64_t gcd(std::uint64_t a, std::uint64_t b) {
  while (b != 0) {
    // When a < b the first pass only swaps them: (12, 18), (18, 12), (12, 6), (6, 0).
    const std::uint64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

int bit_length(std::uint64_t v) {
  int n = 0;
  // Halving steps find the top bit: 2^40 moves down by 32, then 8, leaving v = 1 and n = 40, so
  // 41.
  for (int step = 32; step > 0; step /= 2) {
    if ((v >> step) != 0) {
      v >>= step;
      n += step;
    }
  }
  return v == 0 ? n : n + 1;
}

}  // namespace quorvel
