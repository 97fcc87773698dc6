// decimal: the exact value of a decimal, digits times a power of ten, in
// 64-bit terms.
//
// A decimal's denominator is a power of ten, 2^n 5^n; whatever 2s and 5s its
// digits hold cancel against it. So the digits are gathered as one whole
// number (128 bits: 38 significant digits), and only what is left after
// cancelling has to fit 64 bits.
//   digits 25, exponent -3 -> 1/40     digits 2^70, exponent -22 -> 2^48/5^22
#ifndef EXACT_DECIMAL_H
#define EXACT_DECIMAL_H

#include <cstdint>

#include "exact/muldiv.h"
#include "exact/powers.h"
#include "exact/rational.h"

namespace design {

using quorvel::kFives;
using quorvel::kFivesHeld;
using quorvel::kTens;
using quorvel::kTensHeld;

// k * 10^scale, negated when negative, in lowest terms; not known when a
// term would pass 64 bits.
//   (3, -1) -> 3/10    (250, -2) -> 5/2    (7, 19) -> not known
Rational decimal_value(bool negative, quorvel::U128 k, long scale);

// The digits of a typed decimal, one at a time, most significant first.
//   "1.50": take('1', false), take('5', true), take('0', true) -> 15 / 10^1
class DecimalDigits {
 public:
  void take(char digit, bool after_point);
  // The value with the decimal's own exponent; not known when the digits
  // did not fit 128 bits or the exponent was beyond the reader's limit.
  Rational value(bool negative, long exponent) const;

 private:
  quorvel::U128 digits_{0, 0};  // without the zeros that end them so far
  bool fits_ = true;
  long zeros_ = 0;   // zeros taken since the last other digit
  long places_ = 0;  // digits taken after the point
};

}  // namespace design

#endif  // EXACT_DECIMAL_H
