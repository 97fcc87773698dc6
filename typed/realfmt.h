// realfmt: the one place where reals become text.
//
// The platform's printf rounds an exact decimal tie to even: "%.4f" of
// 0.03125 prints 0.0312 and "%.0f" of 2.5 prints 2. Lengths such as 1/32 are
// ties all the time, and a user expects 0.0313 and 3. realfmt formats exactly
// as printf does except that exact ties round away from zero. Every real the
// kit and the design run print goes through here.
#ifndef TYPED_REALFMT_H
#define TYPED_REALFMT_H

#include <cstddef>
#include <cstdint>

#include "typed/format.h"

namespace quorvel {

// Formats v under the real conversion c (letter one of "eEfFgG"; its length
// modifier is ignored) into out[size], as snprintf does: the result is the
// length of the whole text, which was cut short only if it is >= size (and
// then out holds its start: "%.2e" of 1.125 in 8 characters is "1.13e+0").
//   "%.4f" 0.03125  -> "0.0313"     "%.0f" 2.5   -> "3"     "%.0f" -2.5 -> "-3"
//   "%.4f" 0.21875  -> "0.2188"     "%.2e" 1.125 -> "1.13e+00"
//   "%.1f" 0.15     -> "0.1"  (the double nearest 0.15 lies below the tie)
//   "%.2f" 9.995    -> "9.99" (likewise below)   "%.1f" 9.95 -> "9.9"
//   "%.2f" 9.875    -> "9.88"   "%.0f" 9.5 -> "10"   "%.1g" 9.5 -> "1e+01"
int realfmt(char* out, std::size_t size, const Conversion& c, double v);

// The same with the conversion given as text, such as "%.4lf". A text that
// is not exactly one real conversion writes "" and gives -1.
int realfmt(char* out, std::size_t size, const char* conv, double v);

// The fixed form's digits without a formatter: a * 10^places (a >= 0,
// places 0 to 27) rounded to a whole number, exact ties away from zero, as
// "%.<places>f" prints it less its point. False, and k untouched, when that
// is 2^64 or more (or a is not a finite non-negative real).
//   scaled_whole(0.03125, 4) -> 313     scaled_whole(2.5, 0) -> 3
//   scaled_whole(0.15, 1) -> 1 (below the tie)   scaled_whole(1e300, 0) -> false
bool scaled_whole(double a, int places, std::uint64_t* k);

// The text of k / 10^places with its sign, as "%.<places>f" prints it.
//   fixed_text(false, 313, 4) -> "0.0313"     fixed_text(true, 0, 1) -> "-0.0"
int fixed_text(bool negative, std::uint64_t k, int places, char* out, std::size_t size);

}  // namespace quorvel

#endif  // TYPED_REALFMT_H
