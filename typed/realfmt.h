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

#include "typed/format.h"

namespace typed {

// Formats v under the real conversion c (letter one of "eEfFgG"; its length
// modifier is ignored) into out[size], as snprintf does: the result is the
// length of the whole text, which was cut short only if it is >= size.
//   "%.4f" 0.03125  -> "0.0313"     "%.0f" 2.5   -> "3"     "%.0f" -2.5 -> "-3"
//   "%.4f" 0.21875  -> "0.2188"     "%.2e" 1.125 -> "1.13e+00"
//   "%.1f" 0.15     -> "0.1"  (the double nearest 0.15 lies below the tie)
//   "%.2f" 9.995    -> "9.99" (likewise below)   "%.1f" 9.95 -> "9.9"
//   "%.2f" 9.875    -> "9.88"   "%.0f" 9.5 -> "10"   "%.1g" 9.5 -> "1e+01"
int realfmt(char* out, std::size_t size, const Conversion& c, double v);

// The same with the conversion given as text, such as "%.4lf". A text that
// is not exactly one real conversion writes "" and gives -1.
int realfmt(char* out, std::size_t size, const char* conv, double v);

}  // namespace typed

#endif  // TYPED_REALFMT_H
