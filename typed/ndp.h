// ndp: the decimal-places finder as the value printer uses it, keeping the
// text of the trial that wins, which is the text the printer shows.
#ifndef TYPED_NDP_H
#define TYPED_NDP_H

#include <cstddef>

#include "typed/typed.h"

namespace quorvel {

// The fewest places n, 0 to 9, with which v formatted under the real
// conversion letter ("%.<n>f" for 'f') reads back within 1e-9 (at float
// precision for CF_FLOAT); 10 when none does. out[size] receives the text
// of v at that many places, exactly as realfmt writes it, and *len its
// length (as realfmt gives it).
//   0.875, 'f' -> 3, "0.875"     -2.5, 'f' -> 1, "-2.5"     4, 'f' -> 0, "4"
//   1/3.0, 'f' -> 9, "0.333333333"      12345.678, 'e' -> 7, "1.2345678e+04"
int decimals(Kind kind, double v, char letter, char* out, std::size_t size, int* len);

}  // namespace quorvel

#endif  // TYPED_NDP_H
