// vernier: what makes a design a working vernier.
//
// A vernier of n divisions that spans m main-scale divisions of length mdiv
// has divisions of m * mdiv / n; it reads mdiv / n (the reading asked for)
// when m is one that design/rule.h takes. These rules hold the answers to it
// on their exact values, so that a design such as 0.7 / 7 / 0.01 (ten
// vernier divisions) is not lost to the rounding of 64-bit reals.
#ifndef DESIGN_VERNIER_H
#define DESIGN_VERNIER_H

#include <cstdint>

#include "exact/rational.h"

namespace design {

// How the count of vernier divisions, major / (nsub * least), came out.
enum class Count {
  kWhole,     // a whole number from -32768 to 32767, in *nvern
  kNotWhole,  // not whole, or beyond those bounds
  kUnknown,   // an answer's terms are 2^63 or more: the exact rule cannot say
};

// The count from the exact values; nsub and least are not zero.
//   1 / 8 / 1/32 -> kWhole, 4        0.7 / 7 / 1/100 -> kWhole, 10
//   1 / 8 / 3/100 -> kNotWhole       40000 / 1 / 1 -> kNotWhole
//   -1 / 8 / 1/32 -> kWhole, -4      10^20 / 1 / 1 -> kUnknown
Count vernier_count(const Rational& major, std::int16_t nsub, const Rational& least,
                    std::int16_t* nvern);

// The main-scale divisions the proposed span covers, for nsub >= 1 and
// nvern >= 1: 0 when nsub - 1 of them work (the span is then major - mdiv),
// else the largest working direct span k * nvern - 1 below nsub, else the
// smallest (nvern - 1, or 1 for a single division).
//   (8, 4) -> 0   (10, 50) -> 49   (40, 25) -> 24   (15, 2) -> 13
//   (6, 4) -> 0 (5 = 4 + 1)   (1, 1) -> 1
int proposed_divisions(int nsub, int nvern);

// Whether a span, the number as stored read in its shortest decimal (0.6 is
// six tenths), is a working number of main-scale divisions of the exact
// mdiv = major / nsub, for nsub >= 1 and nvern >= 1: exactly, or up to
// rounding. A span that cannot be typed exactly (5/6 has no finite decimal)
// passes when W, the working span m * mdiv for the working m nearest
// span / mdiv, is met by either of
//   (a) the span as a 64-bit real within 4 units in the last place of W as
//       one (and 8 such units short of |mdiv|): the proposal typed in full;
//   (b) the shortest decimal of d >= 4 places being W rounded to d places,
//       |span - W| <= 10^-d / 2 exactly, with 10^-d < |mdiv|.
// When major is not known within 2^63 there is nothing exact to hold it to,
// and the answer is true.
//   1 / 40, 25 divisions: 0.6 -> true   0.975 -> false   0.65 -> true
//   1 / 6, 4 divisions (W = 5/6): 0.8333333333333334, 0.833333333 and
//   0.8333 -> true   0.833333333333334 (6 units off) -> false
//   1 / 3, 60 divisions (W = 59/3): 19.6667 -> true   19.67 (two places) -> false
bool span_works(double vspan, const Rational& major, int nsub, int nvern);

// The span of the whole number of main divisions of mdiv nearest span (the
// lower at a tie): the working span a span typed to its places stands for.
// span itself when the quotient's floor does not fit 64 bits.
//   0.8333, 1/6 -> 5/6     19.6667, 1/3 -> 59/3
Rational nearest_working_span(const Rational& span, const Rational& mdiv);

}  // namespace design

#endif  // DESIGN_VERNIER_H
