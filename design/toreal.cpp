#include "design/toreal.h"

namespace design {

// With 64-bit terms every known value lies well inside the range of the
// reals, where the nearest one is real()'s.
double to_real(const Rational& r) { return real(r); }

}  // namespace design
