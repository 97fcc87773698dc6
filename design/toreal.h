// toreal: the 64-bit real nearest an exact value.
//
// An exact value such as 59/180 of a degree has no 64-bit real of its own;
// the one a report shows and a drawing uses is the nearest, rounded once, as
// the decimal reader rounds a typed number.
#ifndef DESIGN_TOREAL_H
#define DESIGN_TOREAL_H

#include "design/rational.h"

namespace design {

// The real nearest r, ties to even; 64-bit terms keep every known value well
// inside the range of the reals. 0 (never negative) for 0, NaN when r is not
// known (so for every value whose terms would pass 64 bits).
//   1/10 -> 0.1   59/180 -> 0.32777777777777778   -3/2 -> -1.5
double to_real(const Rational& r);

}  // namespace design

#endif  // DESIGN_TOREAL_H
