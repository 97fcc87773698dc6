// shortest: the exact value a 64-bit real stands for, read in the fewest
// digits that give it back.
#ifndef EXACT_SHORTEST_H
#define EXACT_SHORTEST_H

#include <cstdint>

#include "exact/rational.h"

namespace design {

// The value the shortest decimal of x spells, the fewest significant digits
// that read back as x: the value a user meant by the digits that show it.
//   0.03125 -> 1/32   0.1 -> 1/10   1.0 / 3 -> 3333333333333333/10^16
// Not known for an infinity or NaN, nor when the terms pass 64 bits: below
// about 2^-64 or from 2^64 up, and whenever the digits need more than 27
// decimal places (10^28 has 5^28, beyond 64 bits).
//   1e-300, 5e-324, 1e300 -> not known
Rational shortest(double x);

// The fewest significant digits that read back as x, for every finite x
// but zero: |x| reads back from k 10^-places, and count is the fewest
// digits that do it, k being |x| 10^places rounded to a whole number, half
// away from zero (so k has count digits, or count + 1 when the rounding
// carried into a new place, ending in 0). False for zero, an infinity or NaN.
//   0.1 -> 1, 1, 1     1.0 / 3 -> 3333333333333333, 16, 16     1e19 -> 1, -19, 1
//   1e-7 (just below 10^-7) -> 10, 8, 1     5e-324 -> 5, 324, 1
//   1e300 -> 1, -300, 1     2^50 + 0.25 (a tie) -> 11258999068426243, 1, 17
struct ShortestDigits {
  std::uint64_t k;
  int places;
  int count;
};
bool fewest_digits(double x, ShortestDigits* out);

// The same, only where shortest() is known: false also below 2^-66, from
// 2^64 up and past 27 places.
//   1e19 -> 1, -19, 1     1e300, 5e-324, 1.2345678901234567e-12 -> false
bool shortest_digits(double x, ShortestDigits* out);

}  // namespace design

#endif  // EXACT_SHORTEST_H
