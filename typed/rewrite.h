// rewrite: the two steps that reshape a number the value printer formatted.
#ifndef TYPED_REWRITE_H
#define TYPED_REWRITE_H

#include <cstddef>

#include "typed/typed.h"

namespace quorvel {

// The real at value (a float for CF_FLOAT, a double for CF_DOUBLE) in
// engineering form, written to out[size]: a mantissa from 1 up to 1000 with
// the decimals ndp finds for it, a blank, 'E' and an exponent that is a
// multiple of three. The mantissa is held at the kind's precision throughout.
// Zero is "0 E0"; a value that is not finite is left to the caller (false).
// Returns false also when the text does not fit.
//   12345.678 -> "12.345678 E3"    0.00012 -> "120 E-6"    -0.00012 -> "-120 E-6"
bool engineering(Kind kind, const void* value, char* out, std::size_t size);

// Groups the integer digits of a number's text in threes with commas, in
// place: from three places left of the last '.', or else two left of the
// last digit, a ',' goes in wherever a digit stands just before, then three
// places further left, and so on. A sign or a blank never gets one.
// Returns the new length, or -1 (text unchanged) when it would not fit.
//   "1234567" -> "1,234,567"   "-1234" -> "-1,234"   "-123.4" -> "-123.4"
//   "    1234" -> "    1,234"  "1234567.891" -> "1,234,567.891"   "inf" -> "inf"
int group(char* text, std::size_t size);

}  // namespace quorvel

#endif  // TYPED_REWRITE_H
