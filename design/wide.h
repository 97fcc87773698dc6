// wide: whole numbers of a fixed width, for exact arithmetic on answers.
//
// The exact value of a length typed as a decimal or a fraction, and the
// products the design rules form from such values, need more than 64 bits.
// A 128-bit integer type is not there on every target, so this is a small
// one of our own: 1280 bits as forty 32-bit digits, held on the stack, with
// every operation that could overflow saying so.
#ifndef DESIGN_WIDE_H
#define DESIGN_WIDE_H

#include <cstdint>

namespace design {

struct Wide {
  static constexpr int kDigits = 40;  // 1280 bits: 10^308 times a 64-bit value fits
  std::uint32_t digit[kDigits];       // least significant first
};

// The whole number v.
//   wide(0) is zero    wide(1u << 40) has digit[1] == 256
Wide wide(std::uint64_t v);

bool is_zero(const Wide& a);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Wide& a, const Wide& b);

// The value when it fits in 64 bits.
//   fits64(wide(7), &v) -> true, v == 7     fits64(2^64, &v) -> false
bool fits64(const Wide& a, std::uint64_t* v);

// a = a * m + c; false (a then undefined) when the result does not fit.
//   a = 12: mul_add(&a, 10, 3) -> 123
bool mul_add(Wide* a, std::uint32_t m, std::uint32_t c);

// a = a * b; false (a then undefined) when the result does not fit.
bool mul(Wide* a, const Wide& b);

// a = a + b; false (a then undefined) when the result does not fit.
bool add(Wide* a, const Wide& b);

// a = a - b, for a >= b.
void sub(Wide* a, const Wide& b);

// a = a / m, giving the remainder; m > 0.
//   a = 123: div_small(&a, 10) -> 3, a == 12
std::uint32_t div_small(Wide* a, std::uint32_t m);

// q = a / b and r = a % b, for b > 0. q and r may not be a or b.
//   17 / 5 -> q 3, r 2
void divmod(const Wide& a, const Wide& b, Wide* q, Wide* r);

// The greatest common divisor; gcd(a, 0) is a.
//   gcd(12, 18) -> 6    gcd(0, 5) -> 5
Wide gcd(Wide a, Wide b);

}  // namespace design

#endif  // DESIGN_WIDE_H
