// shortest: the exact value a 64-bit real stands for, read in the fewest
// digits that give it back.
#ifndef EXACT_SHORTEST_H
#define EXACT_SHORTEST_H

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

}  // namespace design

#endif  // EXACT_SHORTEST_H
