// exact_parts: a step of typed/exact.cpp that only its tests call on its own.
#ifndef TESTS_EXACT_PARTS_H
#define TESTS_EXACT_PARTS_H

namespace quorvel {

// The remainder of a whole number x divided by 2^k (0 <= k <= 62), with
// the sign of x, as fmod gives it; low_bits is built on it.
//   mod_pow2(-1, 16) -> -1     mod_pow2(40000, 16) -> 40000     mod_pow2(1e300, 16) -> 0
double mod_pow2(double x, int k);

}  // namespace quorvel

#endif  // TESTS_EXACT_PARTS_H
