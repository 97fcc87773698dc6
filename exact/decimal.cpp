#include "exact/decimal.h"

#include "typed/number.h"

namespace design {

using quorvel::U128;

Rational decimal_value(bool negative, U128 k, long scale) {
  Rational r;
  r.negative = negative;
  if (scale >= 0) {
    if (k.hi != 0 || scale >= kTensHeld) return unknown_value();
    const U128 n = quorvel::product(k.lo, kTens[scale]);
    if (n.hi != 0) return unknown_value();
    r.num = n.lo;
    return r;
  }
  // k / 10^s = k / (2^s 5^s): cancel the 2s, then the 5s.
  const long s = -scale;
  long twos = s;
  while (twos > 0 && (k.lo & 1) == 0) {
    k = quorvel::shifted_right(k, 1);
    --twos;
  }
  long fives = s;
  while (fives > 0) {
    std::uint64_t rem = 0;
    const U128 q = quorvel::divide(k, 5, &rem);
    if (rem != 0) break;
    k = q;
    --fives;
  }
  if (k.hi != 0 || twos >= 64 || fives >= kFivesHeld) return unknown_value();
  const U128 den = quorvel::product(std::uint64_t{1} << twos, kFives.of[fives]);
  if (den.hi != 0) return unknown_value();
  r.num = k.lo;
  r.den = den.lo;
  return r;
}

void DecimalDigits::take(char digit, bool after_point) {
  if (after_point) ++places_;
  if (digit == '0') {
    if (digits_.hi != 0 || digits_.lo != 0) ++zeros_;
    return;
  }
  // The zeros held back, then this digit: in the machine's own arithmetic
  // while the digits stay far below 2^64, as a typed answer's do.
  constexpr std::uint64_t kSmall = std::uint64_t{1} << 32;
  constexpr long kSmallZeros = 8;  // 2^32 10^8 is far below 2^64
  if (fits_ && digits_.hi == 0 && digits_.lo < kSmall && zeros_ < kSmallZeros) {
    digits_.lo = digits_.lo * kTens[zeros_ + 1] + static_cast<std::uint64_t>(digit - '0');
    zeros_ = 0;
    return;
  }
  for (long z = zeros_ + 1; z > 0 && fits_; z -= kTensHeld - 1) {
    fits_ = quorvel::times(&digits_, kTens[z < kTensHeld - 1 ? z : kTensHeld - 1]);
  }
  zeros_ = 0;
  if (fits_) fits_ = quorvel::plus(&digits_, U128{0, static_cast<std::uint64_t>(digit - '0')});
}

Rational DecimalDigits::value(bool negative, long exponent) const {
  if (fits_ && digits_.hi == 0 && digits_.lo == 0) return Rational{};  // nought times any power
  // Beyond the reader's limit either way, the value is far beyond 64 bits.
  if (!fits_ || exponent >= quorvel::kExpLimit || exponent <= -quorvel::kExpLimit) {
    return unknown_value();
  }
  return decimal_value(negative, digits_, exponent - places_ + zeros_);
}

}  // namespace design
