// wide_digits: the decimal digits of a 128-bit whole number, for the
// texts whose numerator is a product of two 64-bit terms (a multiple of a
// fraction, a length scaled to its decimals).
//
// Below 2^64 they are typed/digits.h's, so that a number has one spelling;
// above, the number is cut into runs of 19 digits by the 128-bit quotient,
// two cuts at the most, as 2^128 is below 10^39.
//   {0, 1234} -> "1234"   {0, 0} -> "0"   {1, 0} -> "18446744073709551616"
//   (2^63 - 1)^2 -> "85070591730234615847396907784232501249"
#ifndef EXACT_WIDE_DIGITS_H
#define EXACT_WIDE_DIGITS_H

#include <cstddef>

#include "exact/muldiv.h"

namespace quorvel {

// The most digits a 128-bit number has: 2^128 - 1 has 39.
constexpr std::size_t kWideDigits = 39;

// Writes the digits of v into out[size], then '\0'. The result is their
// number; as with whole_digits, they were written only if that is < size
// (otherwise out is "" when size > 0).
int wide_digits(U128 v, char* out, std::size_t size);

}  // namespace quorvel

#endif  // EXACT_WIDE_DIGITS_H
